#pragma once
#include "core/game.hpp"

namespace bolanova {

// The squad of teams[team] (1..14) with its two averages; waits for Enter.
// Changes nothing.
void ShowSquad(Game& game, int team);

}  // namespace bolanova
