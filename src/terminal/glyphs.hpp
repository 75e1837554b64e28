#pragma once
// What each code page 850 byte of a screen cell looks like on the terminal:
// its Unicode character where the terminal's character set has it, else a
// plain ASCII stand-in ('á' as 'a'), so that a column never shifts.

#include <array>
#include <functional>

#include "platform/cp850.hpp"  // GlyphOf

namespace bolanova {

// The ASCII stand-in of a byte: the letter without its accent, a line
// drawing as '-', '|' or '+', and '?' where nothing is close.
char AsciiFallback(unsigned char byte);

// The wide character to draw for each byte, given which characters the
// terminal's character set can show.
using GlyphTable = std::array<wchar_t, 256>;
GlyphTable BuildGlyphTable(const std::function<bool(char32_t)>& canShow);

// True when the current locale (LC_CTYPE) can encode the character as one
// printable, single-width character.
bool LocaleCanShow(char32_t character);

}  // namespace bolanova
