#pragma once
#include "core/game.hpp"

namespace bolanova {

// Asks whether to load and, on yes, asks for a saved game until one is found
// in the current directory or along the search path, and replaces the stored
// fields of the game by it. A file the game cannot run with ends the program
// through the quit screen with its warning, the game in memory untouched.
// The answer to the question is left in menuKey. True when a saved game was
// loaded.
//
// With the extras a refused file ends nothing: its reason is shown and,
// from the menu, the game in progress goes on untouched; at the start, the
// prompt comes again. Esc leaves the prompt as an empty name does.
enum class LoadCall : std::uint8_t { AtStart, FromMenu };
bool LoadGame(Game& game, LoadCall call = LoadCall::AtStart);

}  // namespace bolanova
