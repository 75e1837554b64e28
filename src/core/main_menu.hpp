#pragma once
#include "core/game.hpp"

namespace bolanova {

// Draws "MENU PRINCIPAL", reads keys until an accepted one comes and leaves
// it in menuKey.
void ShowMainMenu(Game& game);
// Runs the action of menuKey (one pass of the main loop after the menu).
void RunMenuAction(Game& game);
// The main loop: returns only by exception (GameExit, FatalError,
// Interrupted).
[[noreturn]] void MainLoop(Game& game);
// The whole program after the command line: title, seeding, load offer or
// new game, main loop.
[[noreturn]] void StartUp(Game& game);

}  // namespace bolanova
