#pragma once
// What saving and loading share: the yes/no question that opens both, and
// the listing of the saved games with the name prompt under it.

#include <optional>
#include <string>
#include <string_view>

#include "core/game.hpp"

namespace bolanova {

inline constexpr std::string_view kSaveExtension = ".sav";
// A game is saved under the first 8 characters of the name typed.
inline constexpr std::size_t kSaveNameLength = 8;

// Clears the screen, shows the title in yellow on row 1 and the question in
// white on row 3, then reads "s", "S", "n" or "N" into menuKey. True for yes.
bool AskSavedGameQuestion(Game& game, std::string_view title, std::string_view question);

// Clears the screen, lists the "*.sav" files of the current directory,
// sorted by name (ListedBefore), in columns from the top, writes the prompt at (1, 18) and reads a line of up
// to 255 characters. A reason (code page 850), when given, says in red on
// row 20 why the name typed before could not be used. With the extras Esc
// leaves the prompt: nullopt.
std::optional<std::string> AskSavedGameName(Game& game, std::string_view prompt, std::string_view reason = {});

// The saved game of the current directory that the listing shows as
// `shownName` (code page 850, with its extension): a name on disk with
// characters that code page 850 lacks is shown, and typed, with '?' for
// them. "" when no file, or more than one, is shown so.
std::string ListedSaveShownAs(Game& game, std::string_view shownName, bool* several = nullptr);

}  // namespace bolanova
