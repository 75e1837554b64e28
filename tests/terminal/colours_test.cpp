/*
 * Checks how the sixteen PC colours become curses colours, bold and colour pairs, and how the
 * colour depth is chosen. One table holds the expected results for both sixteen and eight colours,
 * so a change to the mapping must be made there for both depths. The case without colours and the
 * choice of depth have expectations of their own.
 */
#include "terminal/colours.hpp"

#include <curses.h>
#include <gtest/gtest.h>

namespace bolanova {
namespace {

// One PC colour with its expected results at both depths. PC colour 9 is COLOR_BLUE + 8, or 4 + 8
// = 12, with sixteen colours, and COLOR_BLUE with bold when there are only eight.
struct ColourCase {
  int pc;
  short sixteen;   // curses colour with 16 colours
  short eight;     // curses colour with 8 colours
  bool eightBold;  // bold with 8 colours
};

// The PC palette against curses' numbering: blue, cyan, red and brown are
// where the two disagree.
constexpr ColourCase kColours[] = {
    {0, COLOR_BLACK, COLOR_BLACK, false},       {1, COLOR_BLUE, COLOR_BLUE, false},
    {2, COLOR_GREEN, COLOR_GREEN, false},       {3, COLOR_CYAN, COLOR_CYAN, false},
    {4, COLOR_RED, COLOR_RED, false},           {5, COLOR_MAGENTA, COLOR_MAGENTA, false},
    {6, COLOR_YELLOW, COLOR_YELLOW, false},     {7, COLOR_WHITE, COLOR_WHITE, false},
    {8, COLOR_BLACK + 8, COLOR_BLACK, true},    {9, COLOR_BLUE + 8, COLOR_BLUE, true},
    {10, COLOR_GREEN + 8, COLOR_GREEN, true},   {11, COLOR_CYAN + 8, COLOR_CYAN, true},
    {12, COLOR_RED + 8, COLOR_RED, true},       {13, COLOR_MAGENTA + 8, COLOR_MAGENTA, true},
    {14, COLOR_YELLOW + 8, COLOR_YELLOW, true}, {15, COLOR_WHITE + 8, COLOR_WHITE, true},
};

TEST(Colours, SixteenColourTerminalUsesTheBrightColoursWithoutBold) {
  for (const auto& c : kColours) {
    const ColourPlan plan = PlanColour(c.pc, ColourDepth::Sixteen);
    EXPECT_TRUE(plan.coloured) << c.pc;
    EXPECT_EQ(plan.cursesColour, c.sixteen) << "PC colour " << c.pc;
    EXPECT_FALSE(plan.bold) << c.pc;
  }
}

TEST(Colours, EightColourTerminalShowsBrightAsBaseColourPlusBold) {
  for (const auto& c : kColours) {
    const ColourPlan plan = PlanColour(c.pc, ColourDepth::Eight);
    EXPECT_TRUE(plan.coloured) << c.pc;
    EXPECT_EQ(plan.cursesColour, c.eight) << "PC colour " << c.pc;
    EXPECT_EQ(plan.bold, c.eightBold) << "PC colour " << c.pc;
  }
}

// PC colour 14, bright yellow, is the only one expected in bold; the other bright colours must
// look plain here.
TEST(Colours, WithoutColoursOnlyTheHighlightStandsOutInBold) {
  for (int c = 0; c < 16; ++c) {
    const ColourPlan plan = PlanColour(c, ColourDepth::None);
    EXPECT_FALSE(plan.coloured) << c;
    EXPECT_EQ(plan.bold, c == 14) << c;
  }
}

// Curses keeps pair 0 for the terminal's default colours, so PC colours 0 to 15 take pairs 1 to
// 16.
TEST(Colours, EveryColourHasItsOwnPairAfterCursesOwnPairZero) {
  for (int c = 0; c < 16; ++c) EXPECT_EQ(PairOf(c), c + 1);
}

// The request for no colour wins even with 256 colours. Eight colours with 16 pairs also give
// None: those pairs are numbered 0 to 15, and PC colour 15 needs pair 16.
TEST(Colours, DepthFollowsTheTerminalAndNoColour) {
  struct Case {
    bool hasColours;
    int colours, pairs;
    bool noColour;
    ColourDepth expected;
  } cases[] = {
      {true, 256, 65536, false, ColourDepth::Sixteen}, {true, 16, 256, false, ColourDepth::Sixteen},
      {true, 8, 64, false, ColourDepth::Eight},        {true, 256, 65536, true, ColourDepth::None},
      {false, 0, 0, false, ColourDepth::None},         {true, 8, 16, false, ColourDepth::None},
      {true, 2, 64, false, ColourDepth::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DepthFor(c.hasColours, c.colours, c.pairs, c.noColour), c.expected)
        << c.hasColours << " " << c.colours << " " << c.pairs << " " << c.noColour;
}

}  // namespace
}  // namespace bolanova
