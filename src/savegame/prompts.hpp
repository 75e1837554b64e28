#pragma once
// What saving and loading share: the yes/no question that opens both, and
// the listing of the saved games with the name prompt under it.

#include <string>
#include <string_view>

#include "core/game.hpp"

namespace bolanova {

inline constexpr std::string_view kSaveExtension = ".sav";

// Clears the screen, shows the title in yellow on row 1 and the question in
// white on row 3, then reads "s", "S", "n" or "N" into menuKey. True for yes.
bool AskSavedGameQuestion(Game& game, std::string_view title, std::string_view question);

// Clears the screen, lists the "*.sav" files of the current directory in
// columns from the top, writes the prompt at (1, 18) and reads a line of up
// to 255 characters.
std::string AskSavedGameName(Game& game, std::string_view prompt);

}  // namespace bolanova
