#pragma once
// The hidden "Truques" screen (Ctrl+R on the main menu): code words that
// change the user's own club outside the rules.

#include <optional>
#include <string_view>

#include "core/game.hpp"

namespace bolanova {

void EnterCheatCode(Game& game);

// The whole number a typed line holds (blanks around it and a sign
// allowed), brought into -1e9..1e9 however many digits it has; nothing when
// the line holds anything else.
std::optional<int> ParseWholeNumber(std::string_view line);

}  // namespace bolanova
