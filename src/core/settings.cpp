#include "core/game.hpp"

#ifndef BOLANOVA_AUTHOR
#define BOLANOVA_AUTHOR "Equipa Bolanova"
#endif
#ifndef BOLANOVA_WEBSITE
#define BOLANOVA_WEBSITE ""
#endif
#ifndef BOLANOVA_EMAIL
#define BOLANOVA_EMAIL ""
#endif

#include "platform/cp850.hpp"

namespace bolanova {

Settings DefaultSettings() {
  Settings s;
  // Build settings are written in UTF-8; the screens want code page 850.
  s.author = Utf8ToCp850(BOLANOVA_AUTHOR);
  s.website = Utf8ToCp850(BOLANOVA_WEBSITE);
  s.email = Utf8ToCp850(BOLANOVA_EMAIL);
  return s;
}

}  // namespace bolanova
