#pragma once
#include "core/game.hpp"

namespace bolanova {

// At start-up: when no file can be written in the current directory, one
// screen says so before anything is played (saved games and the season end
// write there), with the directory and the system's error, and waits for
// Enter. So does one that can be written but not listed (its saved games
// cannot be listed, nor a save synced). A directory that can be written and
// read shows nothing.
void CheckCurrentDirectory(Game& game);

}  // namespace bolanova
