/*
 * Compares the watched game with its last kept state and calls the page only when the answer
 * flips; until Watch has run, Saved and Look do nothing.
 */
#include "web/web_progress.hpp"

#include "web/page_bridge.hpp"

namespace bolanova {

void WebProgress::Watch(const GameState& state) { kept_.emplace(state); }

void WebProgress::Saved() {
  if (kept_) kept_->Keep();
}

void WebProgress::Loaded() { loading_ = true; }

void WebProgress::Look(bool keyRead) {
  if (!kept_ || (unsaved_ && !keyRead && !loading_)) return;
  if (loading_) {
    kept_->Keep();
    loading_ = false;
  }
  const bool unsaved = kept_->Unsaved();
  if (unsaved == unsaved_) return;
  unsaved_ = unsaved;
  bolanova_progress(unsaved ? 1 : 0);
}

}  // namespace bolanova
