/*
 * Rewrites the program's own messages for terminals that are not UTF-8, one character at a time by
 * way of code page 850.
 */
#include "terminal/messages.hpp"

#include <langinfo.h>

#include <cstring>

#include "platform/cp850.hpp"
#include "terminal/glyphs.hpp"

namespace bolanova {

std::string ForLocale(std::string_view utf8, bool localeIsUtf8) {
  if (localeIsUtf8) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Moves `i` past what it read, so the loop header has no step.
    const char32_t cp = DecodeUtf8(utf8, i);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const int byte = cp == 0xFFFFFFFF ? -1 : UnicodeToCp850(cp);
    out += byte < 0 ? '?' : AsciiFallback(static_cast<unsigned char>(byte));
  }
  return out;
}

// Reads the locale in force, so setlocale must have run first.
bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace bolanova
