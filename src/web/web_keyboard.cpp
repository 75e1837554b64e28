/*
 * Takes key codes from the page's queue, waiting for one or polling, after telling the page which
 * keys the game would accept. ReadKey tells it on every call, PollKey only when the keys differ
 * from those last offered.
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
  return 1;
}

}  // namespace

int WebKeyboard::ReadKey(const Awaited& awaited) {
  // Forgotten so that the next PollKey offers its keys again, since this read replaces what the
  // page was told.
  offered_.clear();
  bolanova_awaited(PageKind(awaited.kind), awaited.keys.data(), static_cast<int>(awaited.keys.size()), awaited.foldCase,
                   static_cast<int>(awaited.maxLength));
  progress_.Look(true);
  return bolanova_wait_for_key();
}

int WebKeyboard::PollKey(const Awaited& offered) {
  // The key bar offers what the game takes meanwhile, told once.
  if (offered.keys != offered_) {
    offered_ = std::string(offered.keys);
    bolanova_awaited(PageKind(offered.kind), offered.keys.data(), static_cast<int>(offered.keys.size()),
                     offered.foldCase, static_cast<int>(offered.maxLength));
  }
  return bolanova_take_key();
}

void WebKeyboard::DropTypeahead() {
  offered_.clear();
  while (bolanova_take_key() != key::kNone) {
  }
}

}  // namespace bolanova
