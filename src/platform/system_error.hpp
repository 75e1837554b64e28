#pragma once
// The reason a file operation failed, as the player is told it.

#include <string_view>

#include "platform/encoded_string.hpp"

namespace bolanova {

// The game's own words for the errors a player can meet (a missing file,
// a refused permission, a full or read-only disk, ...); for any other,
// "erro do sistema" and its number (and the C library's name for it, where
// it has one): never a text in another language.
Cp850String SystemError(int errorNumber);

// Text in the given character set (as nl_langinfo names it) in code page
// 850: UTF-8 and anything iconv knows; failing that, ASCII is kept and
// every other byte becomes '?'.
Cp850String FromCharacterSet(std::string_view text, const char* characterSet);

}  // namespace bolanova
