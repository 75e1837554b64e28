#pragma once
// Messages outside the game's screen (--help, --version, errors on standard
// error) are written in UTF-8 in the code. A terminal whose locale is not
// UTF-8 gets them with the stand-ins the screen uses ('ç' as 'c'), so that
// it never shows stray bytes.

#include <string>
#include <string_view>

namespace bolanova {

// The message as it is for a UTF-8 locale; else every character that is not
// ASCII as its ASCII stand-in ('?' for one that code page 850 lacks, and
// for a byte that is no UTF-8).
std::string ForLocale(std::string_view utf8, bool localeIsUtf8);

// True when the current locale's character set (LC_CTYPE) is UTF-8.
bool LocaleIsUtf8();

}  // namespace bolanova
