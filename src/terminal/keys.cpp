#include "terminal/keys.hpp"

#include <curses.h>

#include <array>
#include <utility>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {

namespace {

constexpr unsigned long kSpace = 0x20;
constexpr unsigned long kAsciiDelete = 0x7F;
constexpr unsigned long kFirstOutOfRange = 0x110000;

// Special keys the line editor uses; every other one is kOther, which the
// menus ignore. The keypad's corner keys count as Home and End.
constexpr std::array<std::pair<int, int>, 11> kSpecialKeys = {{
    {KEY_BACKSPACE, key::kBackspace},
    {KEY_ENTER, key::kEnter},
    {KEY_DC, key::kDelete},
    {KEY_LEFT, key::kLeft},
    {KEY_RIGHT, key::kRight},
    {KEY_UP, key::kUp},
    {KEY_DOWN, key::kDown},
    {KEY_HOME, key::kHome},
    {KEY_END, key::kEnd},
    {KEY_A1, key::kHome},
    {KEY_C1, key::kEnd},
}};

}  // namespace

KeyEvent ConvertCharacter(unsigned long character) {
  if (character == '\n' || character == '\r') return {KeyEvent::Key, key::kEnter};
  if (character == kAsciiDelete || character == '\b') return {KeyEvent::Key, key::kBackspace};
  if (character == 0 || character >= kFirstOutOfRange) return {};
  // Control keys (Escape, Ctrl+R, Tab) keep their code; menus ignore those
  // they do not know.
  if (character < kSpace) return {KeyEvent::Key, static_cast<int>(character)};
  const int byte = UnicodeToCp850(static_cast<char32_t>(character));
  if (byte < 0) return {};
  return {KeyEvent::Key, byte};
}

KeyEvent ConvertKeyCode(int keyCode) {
  if (keyCode == KEY_RESIZE) return {KeyEvent::Resize, 0};
  for (const auto& [curses, game] : kSpecialKeys)
    if (curses == keyCode) return {KeyEvent::Key, game};
  return {KeyEvent::Key, key::kOther};
}

}  // namespace bolanova
