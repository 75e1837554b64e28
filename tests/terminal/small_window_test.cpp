/*
 * Checks how the terminal decides that its window can't show the game, and what it says then. A
 * window needs 80 columns and as many rows as the screen in view uses, 25 if something shows on
 * the last row and 24 otherwise. The tests take the size check, the row count drawn from a
 * Screen's contents, and the wording and fit of the notice in turn.
 */
#include "terminal/small_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.hpp"

namespace bolanova {
namespace {

TEST(SmallWindow, AWindowIsTooSmallBelow80ColumnsOrTheRowsTheScreenNeeds) {
  struct Case {
    // The row limit moves with rowsNeeded while the column limit stays: 80x24 is too small for 25
    // rows but enough for 24, and 79 columns fail for both.
    int columns, rows, rowsNeeded;
    bool tooSmall;
  } cases[] = {
      {80, 25, 25, false}, {200, 60, 25, false}, {79, 25, 25, true}, {80, 24, 25, true}, {40, 10, 25, true},
      {1, 1, 25, true},    {80, 24, 24, false},  {79, 24, 24, true}, {80, 23, 24, true}, {120, 24, 24, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowTooSmall(c.columns, c.rows, c.rowsNeeded), c.tooSmall)
        << c.columns << "x" << c.rows << " for " << c.rowsNeeded << " rows";
}

TEST(SmallWindow, AScreenNeedsRow25OnlyForWhatShowsThere) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can't capture anything; each draws only on
    // the Screen it is given.
    void (*draw)(Screen&);
    bool usesLastRow;
  } cases[] = {
      {"a blank screen", [](Screen&) {}, false},
      {"text down to row 24",
       [](Screen& s) {
         s.GotoXY(1, 24);
         s.Write("ENTER -> continuar");
       },
       false},
      {"the hidden cursor on row 25 after the Enter prompt",
       [](Screen& s) {
         s.GotoXY(1, 24);
         s.Write("ENTER -> continuar");
         // Moves the cursor from row 24 to row 25, where it doesn't count as long as it is hidden.
         s.NewLine();
       },
       false},
      {"blanks of another colour on row 25",
       [](Screen& s) {
         s.SetColour(4);
         s.GotoXY(1, 25);
         s.Write("     ");
       },
       false},
      {"a character in the last cell",
       [](Screen& s) {
         s.GotoXY(80, 25);
         s.Write("x");
       },
       true},
      {"text scrolled up from row 25",
       [](Screen& s) {
         s.GotoXY(1, 25);
         s.Write("fim");
         // On the last row this scrolls: "fim" goes up to row 24 and leaves row 25 blank, so 24
         // rows are enough again.
         s.NewLine();
       },
       false},
      {"a line typed on row 25, its cursor shown",
       [](Screen& s) {
         s.GotoXY(1, 25);
         // Row 25 has no text here; the visible cursor alone makes the row needed.
         s.ShowCursor(true);
       },
       true},
  };
  for (const auto& c : cases) {
    Screen screen;
    c.draw(screen);
    EXPECT_EQ(UsesLastRow(screen), c.usesLastRow) << c.what;
    EXPECT_EQ(RowsNeeded(screen), c.usesLastRow ? 25 : 24) << c.what;
  }
}

// Joins with spaces so that a phrase wrapped over two lines can still be found whole.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + " ";
  return all;
}

TEST(SmallWindow, TheNoticeFitsTheWindowAndSaysWhatIsNeeded) {
  struct Case {
    int columns, rows;
  } cases[] = {{79, 25}, {60, 20}, {40, 10}, {20, 8}, {12, 4}, {5, 2}};
  for (const auto& c : cases) {
    const auto lines = SmallWindowNotice(c.columns, c.rows);
    // ASSERT leaves the test on failure, since front() below is undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), static_cast<std::size_t>(c.rows)) << c.columns << "x" << c.rows;
    // Bytes stand for columns here because CP850 holds each character in one byte.
    for (const auto& l : lines) EXPECT_LE(l.size(), static_cast<std::size_t>(c.columns)) << "\"" << l << "\"";
    EXPECT_FALSE(lines.front().empty());
  }
}

TEST(SmallWindow, AWindowWithRoomShowsTheWholeNoticeWithTheSizes) {
  // With no third argument the notice asks for 25 rows, as the "80 x 25" below expects.
  const std::string all = Joined(SmallWindowNotice(40, 12));
  EXPECT_NE(all.find("pequena demais"), std::string::npos) << all;
  EXPECT_NE(all.find("80 x 25"), std::string::npos) << all;
  EXPECT_NE(all.find("40 x 12"), std::string::npos) << all;
  EXPECT_NE(all.find(std::string("Aumente a janela para continuar."_cp)), std::string::npos) << all;
  EXPECT_NE(all.find(std::string("A janela é"_cp)), std::string::npos) << all;
}

// The size asked for is what the screen in view needs: most screens leave
// row 25 blank, and 24 rows show them whole.
TEST(SmallWindow, TheNoticeAsksForTheRowsTheScreenNeeds) {
  // At 70 columns the window is too narrow even where its 24 rows suffice.
  for (int needed : {24, 25}) {
    const std::string all = Joined(SmallWindowNotice(70, 24, needed));
    const std::string asked = "O jogo precisa de 80 x " + std::to_string(needed) + " (colunas x linhas)";
    EXPECT_NE(all.find(asked), std::string::npos) << all;
    EXPECT_NE(all.find("70 x 24."), std::string::npos) << all;
  }
}

TEST(SmallWindow, NoRoomAtAllShowsNothing) {
  EXPECT_TRUE(SmallWindowNotice(0, 25).empty());
  EXPECT_TRUE(SmallWindowNotice(80, 0).empty());
}

}  // namespace
}  // namespace bolanova
