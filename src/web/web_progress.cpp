/*
 * Tells the page only when the state flips: many draws in a row send one message until the next
 * Kept.
 */
#include "web/web_progress.hpp"

#include "web/page_bridge.hpp"

namespace bolanova {

void WebProgress::MovedOn() {
  if (unsaved_) return;
  unsaved_ = true;
  bolanova_progress(1);
}

void WebProgress::Kept() {
  if (!unsaved_) return;
  unsaved_ = false;
  bolanova_progress(0);
}

int WebRandom::Draw(int n) {
  progress_.MovedOn();
  return random_.Draw(n);
}

}  // namespace bolanova
