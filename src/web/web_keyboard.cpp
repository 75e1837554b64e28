/*
 * Tells the page what the coming read takes, then waits for its next key code; the order matters
 * because the wait yields to the browser.
 */
#include "web/web_keyboard.hpp"

#include "web/page_bridge.hpp"

namespace bolanova {

namespace {

// The page's numbers for the kinds (library_bolanova.js).
int PageKind(Awaited::Kind kind) {
  switch (kind) {
    case Awaited::Kind::Keys: return 0;
    case Awaited::Kind::Enter: return 1;
    case Awaited::Kind::Line: return 2;
  }
  // Only a value outside the enumeration gets here; it counts as Enter.
  return 1;
}

}  // namespace

int WebKeyboard::ReadKey(const Awaited& awaited) {
  bolanova_awaited(PageKind(awaited.kind), awaited.keys.data(), static_cast<int>(awaited.keys.size()), awaited.foldCase,
                   static_cast<int>(awaited.maxLength));
  return bolanova_wait_for_key();
}

}  // namespace bolanova
