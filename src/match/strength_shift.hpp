#pragma once
// After a match the players of one club gain strength and those of the other
// lose it, by the result and the two starters' averages before the match.

#include "core/game.hpp"

namespace bolanova {

// homeAverage and awayAverage are the starters' averages taken before the
// match; the scores are the match's.
void ShiftStrengths(Game& game, int home, int away, int homeAverage, int awayAverage, int homeScore, int awayScore);

}  // namespace bolanova
