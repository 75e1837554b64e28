#pragma once
#include "core/game.hpp"

namespace bolanova {
// Binds this subsystem's screens to their keys of the main menu.
void BindSavegame(Actions& actions);
}  // namespace bolanova
