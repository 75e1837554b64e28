#pragma once
#include "core/game.hpp"

namespace bolanova {

// Asks whether to save and, on yes, writes the game to "<name>.sav" in the
// current directory under a name of up to 8 characters, replacing a file of
// that name. The answer is left in menuKey. Returns false only when the file
// could not be written: the player has been shown why, and the game in
// memory and any earlier file of that name are as they were.
bool SaveGame(Game& game);

// The save after the player has said yes: the name prompt and the file.
// With the extras Esc, or an empty name, leaves the prompt without saving.
SaveOutcome SaveUnderName(Game& game);

// A name the game saves under: not empty nor blanks alone, and one that
// keeps the file in the current directory (no path separator, not "." or
// "..").
bool IsSaveName(std::string_view name);

}  // namespace bolanova
