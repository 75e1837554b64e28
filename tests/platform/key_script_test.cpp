#include "platform/key_script.hpp"

#include <gtest/gtest.h>

namespace bolanova {
namespace {

TEST(KeyScript, ParsesKeysLinesAndTexts) {
  KeyScriptError error;
  auto keys = ParseKeyScript({"# a game", "key 6", "key enter", "key ctrl-r", "line Zé", "", "text ab", "key #18",
                              "key #", "line", "key ç"},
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
    int ReadKey() override { return 'x'; }
  } keyboard;
  ScriptedKeys withKeyboard({'a'}, &keyboard);
  EXPECT_EQ(withKeyboard.ReadKey(), 'a');
  EXPECT_EQ(withKeyboard.ReadKey(), 'x');
  ScriptedKeys alone({}, nullptr);
  EXPECT_THROW(alone.ReadKey(), Interrupted);
}

}  // namespace
}  // namespace bolanova
