#pragma once
#include "core/game.hpp"

namespace bolanova {
// Binds the screens of this subsystem the game calls itself.
void BindSeason(Actions& actions);
}  // namespace bolanova
