#pragma once
// The week's training after a played round: any player of the league may be
// injured and lose some strength for good.

#include "core/game.hpp"

namespace bolanova {

void TrainingInjuries(Game& game);

}  // namespace bolanova
