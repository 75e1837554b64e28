#pragma once
#include <span>

#include "core/game.hpp"

namespace bolanova {
// The main menu's rows: every line it may show and every key it takes, with
// what each runs.
std::span<const MenuItem> MainMenu();
// The main menu and every screen of every subsystem the game calls itself.
Actions AllActions();
}  // namespace bolanova
