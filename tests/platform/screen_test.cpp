/*
 * Pins down how text lands on a grid of 80 columns by 25 rows counted from 1: wrapping, scrolling,
 * clearing, clipping, and the colour and role stored with each cell. The tests move the cursor,
 * write, then read back through RowText, which leaves off trailing blanks, or TextAt, which keeps
 * them. The cursor is often checked along with the text, since the wrap at column 80 is held back
 * until the next character. Colour and role are current settings of the screen, so they are set
 * before the Write they apply to.
 */
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.hpp"

namespace bolanova {
namespace {

// Every row holds its own number ("01".."25") at column 1, in colour 3.
Screen NumberedRows() {
  Screen s;
  s.SetColour(3);
  for (int r = 1; r <= kScreenRows; ++r) {
    s.GotoXY(1, r);
    s.Write((r < 10 ? "0" : "") + std::to_string(r));
  }
  return s;
}

// Holds after exactly one scroll of NumberedRows: row 1 shows "02" and row 24 shows "25". The last
// row is left to the caller, since its content depends on what caused the scroll.
void ExpectRowsMovedUpByOne(const Screen& s) {
  for (int r = 1; r < kScreenRows; ++r) {
    std::string number = std::to_string(r + 1);
    EXPECT_EQ(s.TextAt(1, r, 2), (r + 1 < 10 ? "0" : "") + number) << "row " << r << "\n" << s.Dump();
  }
}

TEST(Screen, StartsBlankWithTheCursorAtTheTopLeft) {
  Screen s;
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(s.TextAt(1, r, kScreenColumns), std::string(kScreenColumns, ' '));
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(Screen, WriteWrapsAtColumnEighty) {
  Screen s;
  s.GotoXY(78, 3);
  // a, b and c take columns 78 to 80, d and e columns 1 and 2 of row 4, which leaves the cursor at
  // 3.
  s.Write("abcde");
  EXPECT_EQ(s.TextAt(78, 3, 3), "abc");
  EXPECT_EQ(s.TextAt(1, 4, 2), "de");
  EXPECT_EQ(s.CursorColumn(), 3);
  EXPECT_EQ(s.CursorRow(), 4);
}

// Writing column 80 leaves the cursor waiting on it, as a terminal does:
// what comes next decides. A character (a carriage return too) wraps to the
// next row; a line end or a move only does its own work.
TEST(Screen, FillingColumnEightyLeavesTheWrapPending) {
  struct Case {
    const char* name;
    void (*then)(Screen&);
    std::string row5, row6, row7;
    int column, row;
  };
  const std::string full(kScreenColumns, 'x');
  const Case cases[] = {
      {"nothing", [](Screen&) {}, full, "", "", kScreenColumns, 5},
      {"a line end", [](Screen& s) { s.NewLine(); }, full, "", "", 1, 6},
      {"a line end and text",
       [](Screen& s) {
         s.NewLine();
         s.Write("ab");
       },
       full, "ab", "", 3, 6},
      {"two line ends",
       [](Screen& s) {
         s.NewLine();
         s.NewLine();
       },
       full, "", "", 1, 7},
      {"a character", [](Screen& s) { s.Write("ab"); }, full, "ab", "", 3, 6},
      {"a carriage return", [](Screen& s) { s.Write("\rab"); }, full, "\rab", "", 4, 6},
      {"a move",
       [](Screen& s) {
         s.GotoXY(10, 7);
         s.Write("ab");
       },
       full, "", "         ab", 12, 7},
      {"a clear to the end", [](Screen& s) { s.ClearToEndOfLine(); }, full, "", "", kScreenColumns, 5},
      {"a clear",
       [](Screen& s) {
         s.Clear();
         s.Write("ab");
       },
       "", "", "", 3, 1},
  };
  for (const Case& c : cases) {
    Screen s;
    s.GotoXY(1, 5);
    // 80 characters from column 1 fill row 5 exactly and leave the wrap pending, the state each
    // case starts from. A clear to the end must then spare the x in column 80, although the cursor
    // still stands on it. "\rab" takes three cells of row 6, so its cursor ends at 4.
    s.Write(full);
    c.then(s);
    EXPECT_EQ(s.RowText(5), c.row5) << c.name;
    EXPECT_EQ(s.RowText(6), c.row6) << c.name;
    EXPECT_EQ(s.RowText(7), c.row7) << c.name;
    EXPECT_EQ(s.CursorColumn(), c.column) << c.name;
    EXPECT_EQ(s.CursorRow(), c.row) << c.name;
  }
}

TEST(Screen, AnEightyCharacterLineTakesOneRow) {
  Screen s;
  s.GotoXY(1, 2);
  s.Write(std::string(kScreenColumns, 'a'));
  s.NewLine();
  s.Write("b");
  EXPECT_EQ(s.RowText(2), std::string(kScreenColumns, 'a'));
  EXPECT_EQ(s.RowText(3), "b") << s.Dump();
}

TEST(Screen, WritingTheLastCellWaitsAndTheNextCharacterScrolls) {
  Screen s = NumberedRows();
  s.SetColour(12);
  s.GotoXY(kScreenColumns, kScreenRows);
  s.Write("Z");
  EXPECT_EQ(s.TextAt(1, 1, 2), "01") << "the last cell alone does not scroll";
  EXPECT_EQ(s.At(kScreenColumns, kScreenRows).ch, 'Z');
  EXPECT_EQ(s.CursorColumn(), kScreenColumns);
  EXPECT_EQ(s.CursorRow(), kScreenRows);
  // The pending wrap on the last row now scrolls: Z goes up to row 24 and Y lands in column 1 of
  // the emptied row 25.
  s.Write("Y");
  ExpectRowsMovedUpByOne(s);
  EXPECT_EQ(s.At(kScreenColumns, kScreenRows - 1).ch, 'Z');
  EXPECT_EQ(s.At(kScreenColumns, kScreenRows - 1).colour, 12);
  EXPECT_EQ(s.At(1, kScreenRows - 1).colour, 3) << "a scrolled row keeps its colours";
  EXPECT_EQ(s.RowText(kScreenRows), "Y");
  EXPECT_EQ(s.CursorColumn(), 2);
  EXPECT_EQ(s.CursorRow(), kScreenRows);
}

TEST(Screen, NewLineOnTheLastRowScrolls) {
  Screen s = NumberedRows();
  s.GotoXY(10, kScreenRows);
  s.NewLine();
  ExpectRowsMovedUpByOne(s);
  EXPECT_EQ(s.RowText(kScreenRows), "");
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), kScreenRows);
}

TEST(Screen, NewLineAboveTheLastRowOnlyMovesTheCursor) {
  Screen s = NumberedRows();
  const Screen before = s;
  s.GotoXY(10, 7);
  s.NewLine();
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 8);
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(s.RowText(r), before.RowText(r));
}

// A text is drawn byte by byte, control bytes as their symbols (the cell
// holds the byte): a line end read from a data file with CR CR LF line ends
// must not send the rest of its row back to column 1 or down a row.
TEST(Screen, ControlBytesInATextAreDrawnAndNeverMoveTheCursor) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"a carriage return", "ab\rX"},
      {"a line feed", "ab\ncd"},
      {"a DOS line end", "ab\r\n"},
      {"a listing with stray line ends", "cc - Duplo\r (Liga Dupla\r)"},
      {"a tab, a backspace, a bell, an escape", "a\tb\bc\ad\x1b"},
      {"every control byte",
       [] {
         std::string all;
         // Built in a loop because the set begins with a zero byte, which would end a C string
         // early. The 32 bytes from column 5 end at column 36, short of a wrap.
         for (int b = 0; b < 0x20; ++b) all.push_back(static_cast<char>(b));
         return all;
       }()},
  };
  for (const Case& c : cases) {
    Screen s;
    s.GotoXY(1, 3);
    // With text already on the row below, a line feed that moved the cursor down would show, as
    // what follows it would write over this.
    s.Write("row below");
    s.GotoXY(5, 2);
    s.Write(c.text);
    EXPECT_EQ(s.TextAt(5, 2, static_cast<int>(c.text.size())), c.text) << c.name;
    // A carriage return that was obeyed would put the X of "ab\rX" in column 1.
    EXPECT_EQ(s.TextAt(1, 2, 4), "    ") << c.name << ": nothing before the text";
    EXPECT_EQ(s.RowText(3), "row below") << c.name;
    EXPECT_EQ(s.CursorColumn(), 5 + static_cast<int>(c.text.size())) << c.name;
    EXPECT_EQ(s.CursorRow(), 2) << c.name;
  }
}

// A text with control bytes wraps at column 80 like any other: each byte is
// one cell.
TEST(Screen, ControlBytesTakeOneCellEachAtTheRowEnd) {
  Screen s;
  s.GotoXY(78, 4);
  // a, CR and LF fill columns 78 to 80; b is the fourth cell and wraps.
  s.Write("a\r\nb");
  EXPECT_EQ(s.TextAt(78, 4, 3), "a\r\n");
  EXPECT_EQ(s.RowText(5), "b");
  EXPECT_EQ(s.CursorColumn(), 2);
  EXPECT_EQ(s.CursorRow(), 5);
}

TEST(Screen, ClearToEndOfLineBlanksFromTheCursorOnly) {
  Screen s;
  for (int r = 4; r <= 6; ++r) {
    s.GotoXY(1, r);
    s.Write(std::string(kScreenColumns, '#'));
  }
  s.GotoXY(30, 5);
  s.ClearToEndOfLine();
  // Columns 1 to 29 stay; the cell under the cursor, column 30, is blanked too.
  EXPECT_EQ(s.RowText(5), std::string(29, '#'));
  EXPECT_EQ(s.RowText(4), std::string(kScreenColumns, '#'));
  EXPECT_EQ(s.RowText(6), std::string(kScreenColumns, '#'));
  EXPECT_EQ(s.CursorColumn(), 30);
  EXPECT_EQ(s.CursorRow(), 5);
}

TEST(Screen, GotoXYIgnoresPositionsOffTheScreen) {
  const struct { int column, row; } cases[] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-5, -5}, {100, 100}, {0, 0}};
  for (const auto& c : cases) {
    Screen s;
    s.GotoXY(12, 7);
    // A bad position is dropped whole, neither clamped nor taken by halves: {81, 1} leaves row 7
    // as well as column 12.
    s.GotoXY(c.column, c.row);
    EXPECT_EQ(s.CursorColumn(), 12) << c.column << "," << c.row;
    EXPECT_EQ(s.CursorRow(), 7) << c.column << "," << c.row;
  }
  Screen corner;
  corner.GotoXY(kScreenColumns, kScreenRows);
  EXPECT_EQ(corner.CursorColumn(), kScreenColumns);
  EXPECT_EQ(corner.CursorRow(), kScreenRows);
}

TEST(Screen, EachCellKeepsTheColourItWasWrittenIn) {
  Screen s;
  s.GotoXY(1, 1);
  s.SetColour(14);
  s.Write("Ti");
  s.SetColour(15);
  s.Write("tu");
  s.SetColour(2);
  s.Write("lo");
  const std::uint8_t expected[] = {14, 14, 15, 15, 2, 2};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(s.At(c, 1).colour, expected[c - 1]) << "column " << c;
  EXPECT_EQ(s.TextAt(1, 1, 6), "Titulo");
  s.SetColour(0x1E);  // only the foreground is kept: the background is always black
  // 0x1E is 1 in the high half and 14 in the low half; only the low half stays.
  EXPECT_EQ(s.Colour(), 14);
}

TEST(Screen, CodePage850BytesTakeOneCellEach) {
  Screen s;
  s.GotoXY(1, 1);
  s.Write("Selecção"_cp);
  EXPECT_EQ(s.RowText(1), "Selecção"_cp.view());
  // Eight letters take eight cells: ç is the sixth, byte 0x87, and the cursor stops at 9. In UTF-8
  // the word would be ten bytes.
  EXPECT_EQ(s.At(6, 1).ch, 0x87);
  EXPECT_EQ(s.CursorColumn(), 9);
}

TEST(Screen, ClearBlanksEverythingAndHomesTheCursor) {
  Screen s = NumberedRows();
  s.Clear();
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(s.RowText(r), "");
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(Screen, TextAtStopsAtTheScreenEdge) {
  Screen s = NumberedRows();
  EXPECT_EQ(s.TextAt(79, 1, 10), "  ");
  EXPECT_EQ(s.TextAt(1, 0, 2), "");
  EXPECT_EQ(s.TextAt(1, 26, 2), "");
  // Columns 0 to 2 are asked for; column 0 is cut off and the other two remain.
  EXPECT_EQ(s.TextAt(0, 3, 3), "03");
  EXPECT_EQ(s.TextAt(1, 3, 0), "");
}

}  // namespace
TEST(Screen, EachCellKeepsWhatItWasWrittenAsUntilItIsBlankedOrScrolled) {
  Screen s;
  s.SetKind(ScreenKind::Match);
  s.GotoXY(1, 5);
  s.SetRole(ScreenRole::HomeShots);
  s.Write("Remates: 3");
  s.SetRole(ScreenRole::Text);
  // "Remates: 3" takes columns 1 to 10 and this text 11 to 13, so the role changes between 10 and
  // 11.
  s.Write("  x");
  EXPECT_EQ(s.RoleAt(1, 5), ScreenRole::HomeShots);
  EXPECT_EQ(s.RoleAt(10, 5), ScreenRole::HomeShots);
  EXPECT_EQ(s.RoleAt(13, 5), ScreenRole::Text);
  // Written over, a cell is what wrote it last.
  s.GotoXY(5, 5);
  s.SetRole(ScreenRole::HomeScorer);
  s.Write("Rui");
  EXPECT_EQ(s.RoleAt(4, 5), ScreenRole::HomeShots);
  EXPECT_EQ(s.RoleAt(5, 5), ScreenRole::HomeScorer);
  // Roles show nothing: a screen that shows the same is the same.
  Screen plain;
  plain.GotoXY(1, 5);
  plain.Write("Remates: 3  x");
  plain.GotoXY(5, 5);
  plain.Write("Rui");
  // s has had a kind and roles set and plain has not, so equality must pass over both.
  EXPECT_EQ(s, plain);
  // Blanked from the cursor, the cells are plain text again.
  s.SetRole(ScreenRole::Text);
  s.GotoXY(3, 5);
  // Columns 3 to 80 lose their roles, HomeScorer at 5 among them; columns 1 and 2 keep HomeShots.
  s.ClearToEndOfLine();
  EXPECT_EQ(s.RoleAt(2, 5), ScreenRole::HomeShots);
  EXPECT_EQ(s.RoleAt(5, 5), ScreenRole::Text);
  // A scroll carries them up with their cells.
  s.GotoXY(1, kScreenRows);
  // Row 5 moves to row 4 with the HomeShots left in its first columns, and the unwritten row 6
  // becomes row 5.
  s.NewLine();
  EXPECT_EQ(s.RoleAt(1, 4), ScreenRole::HomeShots);
  EXPECT_EQ(s.RoleAt(1, 5), ScreenRole::Text);
  EXPECT_EQ(s.RoleAt(1, kScreenRows), ScreenRole::Text);
  // A clear makes the screen plain, cells and kind.
  s.Clear();
  EXPECT_EQ(s.RoleAt(1, 4), ScreenRole::Text);
  EXPECT_EQ(s.Kind(), ScreenKind::Plain);
}

}  // namespace bolanova
