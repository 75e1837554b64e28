#pragma once
// One league match, minute by minute, on one screen.

#include "core/game.hpp"

namespace bolanova {

// Plays teams[home] against teams[away]; leaves the score in homeScore and
// awayScore and credits the scorers. watched 1 paces the match with waits,
// commentary and tones; either way the final score waits for Enter.
void PlayMatch(Game& game, int home, int away, int watched);

}  // namespace bolanova
