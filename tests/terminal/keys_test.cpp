/*
 * Checks two ways to arrive at a key. ConvertCharacter maps one Unicode code point to a KeyEvent
 * and keeps no state, so tables and a round trip suffice. AddDescribedKeys asks a lookup function
 * for named entries of the terminal description and adds their sequences to a KeyDecoder, which is
 * tested by feeding that decoder the bytes.
 */
#include "terminal/keys.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"
#include "terminal/key_decoder.hpp"

namespace bolanova {
namespace {

KeyEvent Key(int code) { return {KeyEvent::Key, code}; }
// The answer for characters without a code page 850 byte, for C1 controls, for 0 and for values
// beyond U+10FFFF.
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
  // The upper half must map back without loss, which would fail if two bytes shared one character.
  // For example, 0xFF becomes U+00A0 and returns as 0xFF.
  for (int byte = 0x80; byte <= 0xFF; ++byte)
    EXPECT_EQ(ConvertCharacter(Cp850ToUnicode(static_cast<unsigned char>(byte))), Key(byte)) << byte;
}

TEST(Keys, KeysOfTheTerminalDescriptionAreRead) {
  // A terminal of its own kind: sequences no common terminal sends.
  const std::map<std::string, const char*> described = {
      {"kcuu1", "\x1b[300u"}, {"khome", "\x1bO7~"}, {"kc1", "\x1b[301u"}, {"kbs", "\x7f"}, {"kf1", "\x1b[302u"}};
  KeyDecoder decoder;
  AddDescribedKeys(decoder, [&](const char* name) {
    const auto it = described.find(name);
    // Names missing from the map get a null pointer, so AddDescribedKeys has to cope with keys the
    // terminal does not describe.
    return it == described.end() ? nullptr : it->second;
  });
  std::vector<int> keys;
  for (char c : std::string("\x1b[300u\x1bO7~\x1b[301u\x1b[302u\x7f"))
    decoder.Feed(static_cast<unsigned char>(c), keys);
  // kc1 is the lower left key of the keypad, hence End. The sequences follow each other without a
  // timeout, so each must be complete at its own last byte.
  EXPECT_EQ(keys, (std::vector<int>{key::kUp, key::kHome, key::kEnd, key::kOther, key::kBackspace}));
}

}  // namespace
}  // namespace bolanova
