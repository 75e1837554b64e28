#pragma once
// The ten formations: applying one is the only way a line-up is made.
#include "core/game.hpp"

namespace bolanova {

inline constexpr int kFormations = 10;

// Marks 11 starters and 5 substitutes of teams[team] by formation 1..10 and
// sets its forwards.
void ApplyFormation(Game& game, int team, int formation);

// The starters' strengths summed and divided by 11 (always 11).
int StartersAverage(const Team& team);
// All 16 strengths summed and divided by 16.
int SquadAverage(const Team& team);

}  // namespace bolanova
