/*
 * Checks the text form of a key list in both directions: ParseKeyScript turns lines into key codes
 * and perhaps a seed, KeyScriptEntry turns one key back into a line. A refused script gives no
 * keys at all and leaves the 1-based line number in the error. ScriptedKeys then plays a list as a
 * keyboard and, once it is used up, passes reads on to the next keyboard.
 */
#include "platform/key_script.hpp"

#include <gtest/gtest.h>

namespace bolanova {
namespace {

// Comments and blank lines give no keys. "line Zé" ends in 13 and "text ab" does not, while a bare
// "line" is just the 13. "key #18" is a code, but "key #" is the character itself.
TEST(KeyScript, ParsesKeysLinesAndTexts) {
  KeyScriptError error;
  auto keys = ParseKeyScript(
      {"# a game", "key 6", "key enter", "key ctrl-r", "line Zé", "", "text ab", "key #18", "key #", "line", "key ç"},
      error);
  ASSERT_TRUE(keys.has_value()) << error.message;
  std::deque<int> expected{'6', 13, 18, 'Z', 0x82, 13, 'a', 'b', 18, '#', 13, 0x87};
  EXPECT_EQ(*keys, expected);
}

TEST(KeyScript, ReportsTheLineOfABadEntry) {
  struct Case {
    std::vector<std::string> lines;
    int line;
  } cases[] = {{{"key 1", "press 2"}, 2}, {{"key"}, 1}, {{"key ab"}, 1}, {{"key #x"}, 1}, {{"key \xe2\x82\xac"}, 1}};
  for (const auto& c : cases) {
    KeyScriptError error;
    EXPECT_FALSE(ParseKeyScript(c.lines, error).has_value());
    EXPECT_EQ(error.line, c.line) << c.lines.back();
  }
}

TEST(KeyScript, TheSeedLineGivesTheSeedAndNoKey) {
  KeyScriptError error;
  std::optional<std::uint64_t> seed;
  auto keys = ParseKeyScript({"seed 18446744073709551615", "key 6", "line a"}, error, &seed);
  ASSERT_TRUE(keys.has_value()) << error.message;
  EXPECT_EQ(seed, 18446744073709551615u);
  EXPECT_EQ(*keys, (std::deque<int>{'6', 'a', 13}));
  // Without a seed line the seed stays unset; without a place for it, the
  // line is only checked.
  seed.reset();
  ASSERT_TRUE(ParseKeyScript({"key 1"}, error, &seed).has_value());
  EXPECT_FALSE(seed.has_value());
  EXPECT_TRUE(ParseKeyScript({"seed 7", "key 1"}, error).has_value());
}

// The seed must fit 64 unsigned bits: 18446744073709551616 is one more than the largest. A sign,
// trailing letters or a second blank are refused, and so is a repeated seed, even with the same
// value.
TEST(KeyScript, ABadOrSecondSeedLineIsRefusedAtItsLine) {
  struct Case {
    std::vector<std::string> lines;
    int line;
  } cases[] = {{{"seed"}, 1},     {{"seed -1"}, 1},
               {{"seed 12x"}, 1}, {{"seed 18446744073709551616"}, 1},
               {{"seed  7"}, 1},  {{"seed 1", "key 2", "seed 1"}, 3}};
  for (const auto& c : cases) {
    KeyScriptError error;
    std::optional<std::uint64_t> seed;
    EXPECT_FALSE(ParseKeyScript(c.lines, error, &seed).has_value()) << c.lines.back();
    EXPECT_EQ(error.line, c.line) << c.lines.back();
  }
}

TEST(KeyScript, EntriesReadBackAsTheirKeys) {
  for (int k : std::initializer_list<int>{'1', '*', 'e', 13, 27, 18, 8, 0x87, 0xA6, key::kUp, key::kOther, ' ', 3}) {
    KeyScriptError error;
    auto keys = ParseKeyScript({KeyScriptEntry(k)}, error);
    ASSERT_TRUE(keys.has_value()) << KeyScriptEntry(k);
    ASSERT_EQ(keys->size(), 1u);
    EXPECT_EQ(keys->front(), k) << KeyScriptEntry(k);
  }
}

TEST(KeyScript, HandsOverToTheKeyboardOrEnds) {
  struct Fixed : Keyboard {
    int ReadKey(const Awaited&) override { return 'x'; }
  } keyboard;
  ScriptedKeys withKeyboard({'a'}, &keyboard);
  EXPECT_EQ(withKeyboard.ReadKey(Awaited::EnterAlone()), 'a');
  EXPECT_EQ(withKeyboard.ReadKey(Awaited::EnterAlone()), 'x');
  // With no keys and no keyboard to pass on to, a read has nothing to return, so it throws instead
  // of waiting.
  ScriptedKeys alone({}, nullptr);
  EXPECT_THROW(alone.ReadKey(Awaited::EnterAlone()), Interrupted);
}

}  // namespace
}  // namespace bolanova
