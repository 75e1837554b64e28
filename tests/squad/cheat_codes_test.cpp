/*
 * Tests the cheat code screen by typing whole lines into it and comparing the game state before
 * and after. The first line is the code; two of the codes then ask for a player slot and a new
 * value, and they act on the user's club, here club 5. Comparing whole states catches stray
 * changes elsewhere. The number parser behind the slot and strength questions has a table of its
 * own.
 */
#include "squad/cheat_codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

struct CheatTest : ::testing::Test {
  CheatTest() {
    test::FillLeague(t.game.state);
    t.game.state.userTeam = 5;
    t.game.state.menuKey = static_cast<char>(18);
  }
  GameState& state() { return t.game.state; }
  Team& club() { return state().teams[5]; }
  // Types the lines, runs the screen and checks every line was asked for.
  void Enter(const std::vector<std::string>& lines) {
    for (const auto& l : lines) t.keys.Line(l);
    t.Run(EnterCheatCode);
    EXPECT_EQ(t.keys.Remaining(), 0u);
  }
  TestGame t;
};

// The code must match exactly: case, blanks, missing letters and repeats all count. Passing one
// line shows that a miss leads to no further question.
TEST_F(CheatTest, NearMissesChangeAndShowNothing) {
  const char* lines[] = {"Goldfish", "GOLDFISH", "goldfish ", " goldfish",  "goldfis", "goldfishgoldfish",
                         "Lantern",  "lantern ", "Pineapple", "pineapple.", "truque",  ""};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const GameState before = state();
    Enter({line});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(t.Row(1), "Truques");
    EXPECT_EQ(t.ColourAt(1, 1), 14);
    // The label takes 8 columns, and one more is read to see the blank after the typed text.
    // TextAt keeps the blanks at the end that Row drops, which matters for "goldfish ".
    EXPECT_EQ(t.TextAt(1, 3, 8 + static_cast<int>(std::string(line).size()) + 1), "Código: " + std::string(line) + " ");
    EXPECT_EQ(t.ColourAt(1, 3), 15);
    EXPECT_EQ(t.Row(4), "");
  }
}

// Three runs take wins from 4 to 7. Club 1's wins and the menu key must stay as they were.
TEST_F(CheatTest, GoldfishAddsAWinEachTime) {
  club().wins = 4;
  for (int n = 1; n <= 3; ++n) {
    Enter({"goldfish"});
    EXPECT_EQ(t.Row(4), "?Código Activado? - Pontos da equipa");
    EXPECT_EQ(t.ColourAt(1, 4), 15);
  }
  EXPECT_EQ(club().wins, 7);
  EXPECT_EQ(state().teams[1].wins, 0);
  EXPECT_EQ(state().menuKey, 18);
}

// Wins are kept in a byte, so one more than 255 would wrap to 0; the count has to stop instead.
TEST_F(CheatTest, GoldfishStopsAt255) {
  club().wins = 254;
  Enter({"goldfish"});
  EXPECT_EQ(club().wins, 255);
  Enter({"goldfish"});
  EXPECT_EQ(club().wins, 255);
}

struct StrengthCase {
  const char* slot;
  const char* strength;
  int changedSlot;
  int expected;
};

// Strength is held within 35 to 100 before it is narrowed to a byte; narrowed first, 256 would
// become 0 and end up as 35 instead of 100.
TEST_F(CheatTest, LanternSetsTheStrengthWithinItsBounds) {
  const StrengthCase cases[] = {
      {"1", "250", 1, 100},
      {"1", "0", 1, 35},
      {"1", "-5", 1, 35},
      {"2", "70", 2, 70},
      {"16", "35", 16, 35},
      {"16", "100", 16, 100},
      {"3", "34", 3, 35},
      {"3", "101", 3, 100},
      {"4", "99999999999999999999999999", 4, 100},
      {"4", "-99999999999999999999999999", 4, 35},
      {"5", "256", 5, 100},
      {" 6 ", " +71 ", 6, 71},
  };
  for (const StrengthCase& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " / " + c.strength);
    // Refilling the league undoes the strength set by the previous case.
    test::FillLeague(state());
    state().userTeam = 5;
    GameState expected = state();
    expected.teams[5].players[c.changedSlot].strength = static_cast<std::uint8_t>(c.expected);
    Enter({"lantern", c.slot, c.strength});
    EXPECT_EQ(state(), expected);
  }
  // These rows come from the last case, " 6 " and " +71 ": the answers are shown as typed, blanks
  // and sign included, though they are read as 6 and 71.
  EXPECT_EQ(t.Row(4), "?Código Activado? - Alteração da força do jogador");
  EXPECT_EQ(t.Row(5), "Nº:  6");
  EXPECT_EQ(t.Row(6), "Força:  +71");
}

// A wrong slot is not reported at once: the strength is still asked for, and then nothing changes.
// Slots run from 1 to 16. Text that is not a whole number is refused, unlike a strength out of
// range, which is moved to the nearest bound.
TEST_F(CheatTest, LanternWithAWrongSlotOrNumberChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "70"},   {"17", "70"}, {"-1", "70"},  {"99999999999999999999", "70"},
      {"abc", "70"}, {"", "70"},   {"1.5", "70"}, {"1", "abc"},
      {"1", ""},     {"1", "7 0"}, {"1", "70x"},  {"1", "-"},
      {"+", "70"},
  };
  for (auto [slot, strength] : cases) {
    SCOPED_TRACE(std::string(slot) + " / " + strength);
    const GameState before = state();
    Enter({"lantern", slot, strength});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(t.TextAt(1, 6, 7 + static_cast<int>(std::string(strength).size())), "Força: " + std::string(strength));
  }
}

// Of the 50 letters, the first 40 are kept. An empty answer is accepted and clears the name. Club
// 1's slot 1 shows that the same slot elsewhere is left alone.
TEST_F(CheatTest, PineappleRenamesOnePlayer) {
  const std::string fifty =
      "Abcdefghij"
      "Klmnopqrst"
      "Uvwxyzabcd"
      "Efghijklmn"
      "Opqrstuvwx";
  Enter({"pineapple", "16", fifty});
  EXPECT_EQ(t.Row(4), "?Código Activado? - Alteração do nome do jogador");
  EXPECT_EQ(t.Row(5), "Nº: 16");
  EXPECT_EQ(t.TextAt(1, 6, 11), "Novo nome: ");
  EXPECT_EQ(club().players[16].name, std::string_view(fifty).substr(0, 40));

  Enter({"pineapple", "1", "João Pinto"});
  EXPECT_EQ(club().players[1].name, std::string_view(Utf8ToCp850("João Pinto")));
  Enter({"pineapple", "2", ""});
  EXPECT_TRUE(club().players[2].name.empty());
  EXPECT_EQ(state().teams[1].players[1].name, std::string_view("Jogador 1-1"));
}

// The new name is still asked for after a wrong slot, then dropped.
TEST_F(CheatTest, PineappleWithAWrongSlotChangesNothing) {
  for (const char* slot : {"0", "17", "x", "", "1 6", "-16"}) {
    SCOPED_TRACE(slot);
    const GameState before = state();
    Enter({"pineapple", slot, "Novo Nome"});
    EXPECT_EQ(state(), before);
  }
}

// An empty value means the line is refused. Blanks and tabs around the number are ignored, but not
// inside it, and one sign is allowed. Numbers too long for an int stop at plus or minus
// 1,000,000,000, so callers can still compare them with their own bounds.
TEST(WholeNumbers, ParseTable) {
  struct Case {
    const char* line;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"16", 16},
      {"-7", -7},
      {"+7", 7},
      {"  42  ", 42},
      {"007", 7},
      {"", {}},
      {" ", {}},
      {"-", {}},
      {"4 2", {}},
      {"4x", {}},
      {"x4", {}},
      {"--4", {}},
      {"1e3", {}},
      {"\t9", 9},
      {"99999999999999999999999", 1'000'000'000},
      {"-99999999999999999999999", -1'000'000'000},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.line), c.value) << '"' << c.line << '"';
}

}  // namespace
}  // namespace bolanova
