#pragma once
// One league match, minute by minute, on one screen.

#include "core/game.hpp"

namespace bolanova {

// Plays teams[home] against teams[away]; leaves the score in homeScore and
// awayScore and credits the scorers. A watched match is paced with waits,
// commentary and tones; either way the final score waits for Enter, unless
// the match is played without a stop (an extra: a fixture not watched runs
// straight on to the next, and is never shown).
void PlayMatch(Game& game, int home, int away, bool watched, bool stopAtEnd = true);

}  // namespace bolanova
