/*
 * Feeds key codes one at a time to a LineEditor and checks the text, the cursor and whether the
 * line has ended. Feed returns true for Enter and false for the other keys tried here, including
 * those it ignores. Text is code page 850, so a character, a cursor step and a unit of the length
 * limit are each one byte.
 */
#include "platform/line_editor.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {
namespace {

using namespace key;

struct EditCase {
  const char* name;
  std::size_t maxLength;
  std::vector<int> keys;
  std::string text;
  // Counted from 0 as the characters to the left of the cursor, so it equals the text's size at
  // the end of the line.
  std::size_t cursor;
};

// In "insert in the middle" two Lefts take the cursor from 3 to 1, X goes in there and the cursor
// moves past it to 2. A full line drops the new character and leaves the cursor alone, wherever it
// stands. Backspace removes the character before the cursor and Delete the one at it, so each does
// nothing at its own end of the line.
const EditCase kEditCases[] = {
    {"typing", 10, {'a', 'b', 'c'}, "abc", 3},
    {"insert in the middle", 10, {'a', 'b', 'c', kLeft, kLeft, 'X'}, "aXbc", 2},
    {"Backspace at the start", 10, {'a', 'b', kHome, kBackspace}, "ab", 0},
    {"Backspace in the middle", 10, {'a', 'b', 'c', kLeft, kBackspace}, "ac", 1},
    {"Backspace at the end", 10, {'a', 'b', 'c', kBackspace, kBackspace}, "a", 1},
    {"DEL byte is Backspace", 10, {'a', 'b', 127}, "a", 1},
    {"Backspace on nothing", 10, {kBackspace, kBackspace}, "", 0},
    {"caps at the length", 3, {'a', 'b', 'c', 'd', 'e'}, "abc", 3},
    {"full line refuses an insert", 3, {'a', 'b', 'c', kHome, 'X'}, "abc", 0},
    {"room again after Backspace", 3, {'a', 'b', 'c', kBackspace, 'Z', 'Y'}, "abZ", 3},
    {"no room at all", 0, {'a', kLeft, kRight}, "", 0},
    {"accented code page 850 bytes", 10, {'S', 0x82, 0x87, 0xC6, 0xA6, 0xFF}, "S\x82\x87\xC6\xA6\xFF", 6},
    {"Left stops at the start", 10, {'a', kLeft, kLeft, kLeft, 'b'}, "ba", 1},
    {"Right stops at the end", 10, {'a', kRight, kRight, 'b'}, "ab", 2},
    {"Home then End", 10, {'a', 'b', kHome, 'X', kEnd, 'Y'}, "XabY", 4},
    {"Delete in the middle", 10, {'a', 'b', 'c', kHome, kRight, kDelete}, "ac", 1},
    {"Delete at the end", 10, {'a', 'b', kDelete}, "ab", 2},
    {"special keys ignored", 10, {'a', kUp, kDown, kOther, kEscape, kCtrlR, 9, 0, 1000, -1, 'b'}, "ab", 2},
    {"blank is a character", 10, {'a', ' ', 'b'}, "a b", 3},
};

class LineEditorEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorEdits, GiveTextAndCursor) {
  const EditCase& c = GetParam();
  LineEditor editor(c.maxLength);
  for (int k : c.keys) EXPECT_FALSE(editor.Feed(k)) << "key " << k << " ended the line";
  EXPECT_EQ(editor.Text(), c.text) << Cp850ToUtf8(editor.Text());
  EXPECT_EQ(editor.Cursor(), c.cursor);
  EXPECT_LE(editor.Text().size(), c.maxLength);
}

// GoogleTest takes only letters, digits and underscores in a test's name, so "DEL byte is
// Backspace" becomes "DEL_byte_is_Backspace". Two case names must still differ after this.
std::string CaseName(const ::testing::TestParamInfo<EditCase>& info) {
  std::string out;
  for (const char* p = info.param.name; *p != '\0'; ++p)
    out.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
  return out;
}

INSTANTIATE_TEST_SUITE_P(Keys, LineEditorEdits, ::testing::ValuesIn(kEditCases), CaseName);

TEST(LineEditor, EnterEndsTheLineAndKeepsTheText) {
  LineEditor editor(8);
  for (int k : {'j', 'o', 'g', 'o', '1'}) ASSERT_FALSE(editor.Feed(k));
  EXPECT_TRUE(editor.Feed(kEnter));
  EXPECT_EQ(editor.Text(), "jogo1");
  EXPECT_EQ(editor.MaxLength(), 8u);
}

TEST(LineEditor, EnterOnAnEmptyLineGivesAnEmptyText) {
  LineEditor editor(3);
  EXPECT_TRUE(editor.Feed(kEnter));
  EXPECT_EQ(editor.Text(), "");
  EXPECT_EQ(editor.Cursor(), 0u);
}

}  // namespace
}  // namespace bolanova
