/*
 * Checks EchoEdit, which gives the characters and backspaces that turn the line already on a
 * terminal into the edited one. Each key goes to a LineEditor, the echo for that edit goes to
 * TerminalLine, a small model of the terminal, and the model's cells and cursor are then compared
 * with the editor. EchoEdit gets the old text and cursor as arguments, so the loop must carry both
 * forward.
 */
#include "terminal/line_terminal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"
#include "platform/line_editor.hpp"

namespace bolanova {
namespace {

// A plain terminal's line: a character overwrites the cell under the
// cursor and moves on, a backspace moves back.
struct TerminalLine {
  std::string cells;
  std::size_t cursor = 0;
  void Apply(const std::string& bytes) {
    for (const char c : bytes) {
      if (c == '\b') {
        // A failed ASSERT returns from Apply, so the unsigned cursor is not decremented below
        // zero.
        ASSERT_GT(cursor, 0u) << "a backspace before the line's start";
        --cursor;
        continue;
      }
      // At the end the row first grows by a blank, so that writing is an overwrite everywhere.
      if (cursor == cells.size()) cells += ' ';
      cells[cursor++] = c;
    }
  }
  // The line as far as the text goes, and blanks after it.
  std::string Visible(std::size_t length) const {
    // A shorter text must have had its old tail blanked: after "Zx" loses its x, the row has to be
    // "Z " and not "Zx".
    EXPECT_EQ(cells.find_first_not_of(' ', length), std::string::npos) << "left over: " << cells;
    return cells.substr(0, length);
  }
};

TEST(LineTerminal, TheEchoShowsTheLineAsTheGameEditsIt) {
  using namespace key;
  // Keys are code page 850: 0x82 "é", 0xC6 "ã".
  const struct {
    const char* name;
    std::vector<int> keys;
    std::size_t maxLength;
    const char* text;
  } cases[] = {
      {"typed", {'Z', 0x82, ' ', 'M'}, 20, "Zé M"},
      {"Backspace at the end", {'Z', 'x', kBackspace, 0x82}, 20, "Zé"},
      {"Backspace to nothing and past it", {'a', kBackspace, kBackspace, 'b'}, 20, "b"},
      {"inserted after the arrows", {'J', 'o', 'x', 'o', kLeft, kBackspace, 0xC6}, 20, "João"},
      {"Delete at Home", {'x', 'J', 'o', kHome, kDelete, kEnd, '!'}, 20, "Jo!"},
      {"Backspace in the middle", {'a', 'b', 'c', kLeft, kLeft, kBackspace}, 20, "bc"},
      {"the field's length", {'1', '2', '3', '4'}, 3, "123"},
  };
  for (const auto& c : cases) {
    LineEditor editor(c.maxLength);
    TerminalLine line;
    std::string shown;
    std::size_t shownCursor = 0;
    for (const int k : c.keys) {
      editor.Feed(k);
      // Must run before shown and shownCursor are updated, as they describe what the terminal
      // displays before this key.
      line.Apply(EchoEdit(shown, shownCursor, editor.Text(), editor.Cursor()));
      shown = editor.Text();
      shownCursor = editor.Cursor();
      EXPECT_EQ(line.Visible(editor.Text().size()), editor.Text()) << c.name << ", after key " << k;
      EXPECT_EQ(line.cursor, editor.Cursor()) << c.name << ", after key " << k;
    }
    // The comparisons above would also hold if the editor itself were wrong, so the final text is
    // checked against a fixed one: "Joxo" after Left, Backspace and ã is "João".
    EXPECT_EQ(Cp850ToUtf8(line.Visible(editor.Text().size())), c.text) << c.name;
  }
}

}  // namespace
}  // namespace bolanova
