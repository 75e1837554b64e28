#pragma once
#include <optional>

#include "core/game_state.hpp"
#include "savegame/kept_game.hpp"

namespace bolanova {

// Whether the game in play holds progress that no saved file has, told to
// the page, which asks before a reload or a closed tab would lose it: the
// game's state, as a saved game would hold it, against the state last
// saved or loaded (savegame/kept_game.hpp). The page can only go while the
// game yields to it, so the state is looked at whenever it does: before
// every key read, and before a sleep of the clock while nothing is unsaved
// yet (once something is, only a key read can undo it, and the next one
// looks again).
class WebProgress {
 public:
  // The game's state, for the run, before the title.
  void Watch(const GameState& state);
  // A saved game was written from the state as it is now.
  void Saved();
  // A saved game was read: the state that its load makes is kept, looked
  // at before the game yields again.
  void Loaded();
  // The page is told, at a key read (`keyRead`) or a sleep.
  void Look(bool keyRead);

 private:
  std::optional<KeptGame> kept_;
  bool loading_ = false;
  bool unsaved_ = false;
};

}  // namespace bolanova
