#include "terminal/keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {
namespace {

KeyEvent Key(int code) { return {KeyEvent::Key, code}; }
const KeyEvent kIgnore{KeyEvent::Ignore, 0};

TEST(Keys, CharactersBecomeCodePage850Keys) {
  struct Case {
    unsigned long character;
    KeyEvent expected;
  } cases[] = {
      {'a', Key('a')},
      {'Z', Key('Z')},
      {'*', Key('*')},
      {' ', Key(' ')},
      {'~', Key('~')},
      {'\n', Key(key::kEnter)},
      {'\r', Key(key::kEnter)},
      {0x7F, Key(key::kBackspace)},
      {'\b', Key(key::kBackspace)},
      {0x1B, Key(key::kEscape)},
      {0x12, Key(key::kCtrlR)},
      {'\t', Key('\t')},
      {0x00E1, Key(0xA0)},  // á
      {0x00E3, Key(0xC6)},  // ã
      {0x00C7, Key(0x80)},  // Ç
      {0x00AA, Key(0xA6)},  // ª
      {0x00FC, Key(0x81)},  // ü
      {0x00A0, Key(0xFF)},  // no-break space
      {0x20AC, kIgnore},    // € is not in code page 850
      {0x4E2D, kIgnore},
      {0x1F600, kIgnore},
      {0x0085, kIgnore},  // a C1 control
      {0, kIgnore},
      {0x110000, kIgnore},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertCharacter(c.character), c.expected) << std::hex << "U+" << c.character;
}

TEST(Keys, EveryCodePage850CharacterComesBackAsItsByte) {
  for (int byte = 0x80; byte <= 0xFF; ++byte)
    EXPECT_EQ(ConvertCharacter(Cp850ToUnicode(static_cast<unsigned char>(byte))), Key(byte)) << byte;
}

TEST(Keys, SpecialKeysGetTheGameCodes) {
  struct Case {
    int keyCode;
    KeyEvent expected;
  } cases[] = {
      {KEY_BACKSPACE, Key(key::kBackspace)},
      {KEY_ENTER, Key(key::kEnter)},
      {KEY_DC, Key(key::kDelete)},
      {KEY_LEFT, Key(key::kLeft)},
      {KEY_RIGHT, Key(key::kRight)},
      {KEY_UP, Key(key::kUp)},
      {KEY_DOWN, Key(key::kDown)},
      {KEY_HOME, Key(key::kHome)},
      {KEY_END, Key(key::kEnd)},
      {KEY_A1, Key(key::kHome)},
      {KEY_C1, Key(key::kEnd)},
      {KEY_F(1), Key(key::kOther)},
      {KEY_F(12), Key(key::kOther)},
      {KEY_NPAGE, Key(key::kOther)},
      {KEY_IC, Key(key::kOther)},
      {KEY_MOUSE, Key(key::kOther)},
      {KEY_RESIZE, {KeyEvent::Resize, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertKeyCode(c.keyCode), c.expected) << c.keyCode;
}

TEST(Keys, NoSpecialKeyLooksLikeACharacter) {
  // Menus compare keys with characters: a function key must never pass for
  // one of them.
  for (int code = KEY_MIN; code <= KEY_MAX; ++code) {
    const KeyEvent e = ConvertKeyCode(code);
    if (e.kind != KeyEvent::Key) continue;
    EXPECT_TRUE(e.code >= 256 || e.code == key::kBackspace || e.code == key::kEnter) << code;
  }
}

}  // namespace
}  // namespace bolanova
