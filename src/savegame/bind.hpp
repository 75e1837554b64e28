#pragma once
#include "core/game.hpp"

namespace bolanova {
// Binds the screens of this subsystem the game calls itself.
void BindSavegame(Actions& actions);
}  // namespace bolanova
