/*
 * Checks the ring of twenty season slots and the table that displays it. HistorySlot turns a
 * season count into a slot; ShowHistory prints a row for each club and a column for each slot,
 * with yellow for the user's present club and for the places reached with the clubs coached at the
 * time. The screen tests fill the state, queue the one Enter that closes the screen and read
 * single cells back by column and row.
 */
#include "season/history.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// The slot is (season - 1) % 20 + 1, so season 21 reuses slot 1. Season 0 must give 20; the same
// formula in plain int would give 0, outside the ring.
TEST(HistorySlot, RingOfTwentySlots) {
  const std::pair<int, int> cases[] = {{1, 1},   {2, 2},  {19, 19},  {20, 20},  {21, 1},     {22, 2},
                                       {40, 20}, {41, 1}, {255, 15}, {256, 16}, {65535, 15}, {0, 20}};
  for (auto [season, slot] : cases) EXPECT_EQ(HistorySlot(static_cast<std::uint16_t>(season)), slot) << season;
  for (int season = 0; season <= 65535; ++season) {
    const int slot = HistorySlot(static_cast<std::uint16_t>(season));
    ASSERT_GE(slot, 1) << season;
    ASSERT_LE(slot, 20) << season;
  }
}

struct HistoryScreen : ::testing::Test {
  HistoryScreen() {
    test::FillLeague(t.game.state);
    t.game.state.userTeam = 4;
  }
  void Show() {
    t.keys.Enter();
    t.Run([](Game& g) { ShowHistory(g); });
  }
  TestGame t;
};

TEST_F(HistoryScreen, FirstSeasonAllDashesOnlyTheUsersNameYellow) {
  Show();
  EXPECT_EQ(t.Row(1), "Histórico das classificações nas últimas 20 épocas");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(2), "");
  EXPECT_EQ(t.Row(3), "Equipa           1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18 19 20");
  // Slot k starts at column 3 * k + 15, from 18 to 75: two columns for the place and one for the
  // gap.
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(t.TextAt(3 * k + 15, 3, k < 10 ? 1 : 2), std::to_string(k)) << k;
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const int row = i + 4;
    EXPECT_EQ(t.TextAt(1, row, 8).substr(0, std::string("Clube " + std::to_string(i)).size()),
              "Clube " + std::to_string(i));
    EXPECT_EQ(t.ColourAt(1, row), i == 4 ? 14 : 15) << i;
    for (int k = 1; k <= 20; ++k) {
      EXPECT_EQ(t.TextAt(3 * k + 15, row, 1), "-") << i << "," << k;
      // Dashes stay white even in the row of the user's club.
      EXPECT_EQ(t.ColourAt(3 * k + 15, row), 15) << i << "," << k;
    }
  }
  EXPECT_EQ(t.Row(19), "");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
}

TEST_F(HistoryScreen, PlacesWithTheCoachedClubsPlaceYellow) {
  GameState& s = t.game.state;
  // Slot 1: club i finished 15 - i; the user coached club 4 (11th).
  for (int i = 1; i <= kLeagueClubs; ++i) s.teams[i].history[1] = static_cast<std::uint8_t>(15 - i);
  s.managerPlaces[1] = 11;
  // Slot 2: the user had moved on and coached club 9, which finished 1st.
  for (int i = 1; i <= kLeagueClubs; ++i)
    s.teams[i].history[2] = static_cast<std::uint8_t>(i == 9 ? 1 : i < 9 ? i + 1 : i);
  // In slot 2 clubs 1 to 8 hold places 2 to 9 and clubs 10 to 14 their own index, so place 1 picks
  // out club 9 alone.
  s.managerPlaces[2] = 1;
  // The user coaches club 12 now.
  s.userTeam = 12;
  Show();
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const int row = i + 4;
    EXPECT_EQ(t.TextAt(18, row, 2), std::to_string(15 - i) + (15 - i < 10 ? " " : "")) << i;
    EXPECT_EQ(t.ColourAt(18, row), i == 4 ? 14 : 15) << i;
    // The colour of a place depends on the slot's own managerPlaces entry and not on userTeam,
    // which colours the name alone.
    EXPECT_EQ(t.ColourAt(21, row), i == 9 ? 14 : 15) << i;
    EXPECT_EQ(t.ColourAt(1, row), i == 12 ? 14 : 15) << i;
    EXPECT_EQ(t.TextAt(24, row, 1), "-");
  }
  EXPECT_EQ(t.Row(5), "Clube 1          14 2  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -");
}

TEST_F(HistoryScreen, TwoDigitPlacesInTheLastColumns) {
  GameState& s = t.game.state;
  s.teams[14].history[20] = 14;
  s.teams[13].history[20] = 13;
  s.managerPlaces[20] = 13;
  Show();
  EXPECT_EQ(t.TextAt(75, 18, 2), "14");
  EXPECT_EQ(t.TextAt(75, 17, 2), "13");
  EXPECT_EQ(t.ColourAt(75, 17), 14);
  // Both digits of the place must be yellow, not just the first.
  EXPECT_EQ(t.ColourAt(76, 17), 14);
  EXPECT_EQ(t.ColourAt(75, 18), 15);
}

TEST_F(HistoryScreen, ChangesNothing) {
  t.game.state.teams[3].history[5] = 2;
  const GameState before = t.game.state;
  Show();
  EXPECT_EQ(t.game.state, before);
}

}  // namespace
}  // namespace bolanova
