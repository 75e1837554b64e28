#pragma once
// The career kept with a saved game: NAME.car beside NAME.sav, written when
// the game is saved and read back when it is loaded.

#include <string>

#include "core/game.hpp"

namespace bolanova {

// The career file of the saved game at `savePath` (its ".sav" made ".car").
std::string CareerPathOf(const std::string& savePath);

// Writes the game's career beside the saved game just written (atomically,
// as the save was); a career that cannot be written is said under the
// save's own lines.
void SaveCareerBeside(Game& game, const std::string& savePath);

// Reads the career of the saved game just loaded. Without one, the career
// starts afresh at the loaded season; a file that cannot be read, or is
// refused, is said with its reason, and the career starts afresh too: the
// game itself is loaded all the same.
void LoadCareerBeside(Game& game, const std::string& savePath);

}  // namespace bolanova
