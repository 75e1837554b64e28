#include "core/game.hpp"

// The credits come from the build (cmake/credits.cmake holds their
// defaults), never from here.
#if !defined(BOLANOVA_AUTHOR) || !defined(BOLANOVA_WEBSITE) || !defined(BOLANOVA_EMAIL)
#error "BOLANOVA_AUTHOR, BOLANOVA_WEBSITE and BOLANOVA_EMAIL are defined by the build (cmake/credits.cmake)"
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
