#pragma once
// Whether the game in play holds progress that no saved file keeps: its
// state, as a saved game would write it, against the state last saved or
// loaded; before either, against the state the run began with, which has
// nothing to lose. What a saved game does not hold (the sound, the last
// key of a menu, the scouting of the week) is no progress, and a change
// undone is none either.

#include <string>
#include <vector>

#include "core/game_state.hpp"

namespace bolanova {

class KeptGame {
 public:
  // Watches `state`, which outlives it; as it is now, it is kept.
  explicit KeptGame(const GameState& state);
  // The state as it is now was written to a saved game, or read from one.
  void Keep();
  // The state holds something the last kept one does not.
  bool Unsaved() const;

 private:
  const GameState& state_;
  std::vector<std::string> kept_;
};

}  // namespace bolanova
