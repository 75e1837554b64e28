#include "match/strength_shift.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::TestGame;

constexpr int kHome = 3;
constexpr int kAway = 4;

struct ShiftCase {
  const char* name;
  int homeScore;
  int awayScore;
  int homeAverage;
  int awayAverage;
  char gainer;  // 'H', 'A' or 0 for none
  int gainRange;
  int lossRange;
};

class StrengthShiftTest : public ::testing::TestWithParam<ShiftCase> {};

// Every player of the gaining side gains random(L div k), then every player
// of the other side loses random(G div k): 32 draws in slot order.
TEST_P(StrengthShiftTest, GainsThenLossesInSlotOrder) {
  const ShiftCase& c = GetParam();
  TestGame t;
  FillLeague(t.game.state);
  GameState& s = t.game.state;
  const int gainingClub = c.gainer == 'H' ? kHome : kAway;
  const int losingClub = c.gainer == 'H' ? kAway : kHome;
  for (int j = 1; j <= kSquadSize; ++j) t.random.Expect(c.gainRange, c.gainRange == 0 ? 0 : (j - 1) % c.gainRange);
  for (int j = 1; j <= kSquadSize; ++j) t.random.Expect(c.lossRange, c.lossRange == 0 ? 0 : j % c.lossRange);
  if (c.gainer == 0) t.random.Values({});
  const GameState before = s;
  ShiftStrengths(t.game, kHome, kAway, c.homeAverage, c.awayAverage, c.homeScore, c.awayScore);
  if (c.gainer == 0) {
    EXPECT_TRUE(t.random.draws.empty());
    EXPECT_EQ(s, before);
    return;
  }
  EXPECT_EQ(t.random.Remaining(), 0u);
  for (int j = 1; j <= kSquadSize; ++j) {
    EXPECT_EQ(s.teams[gainingClub].players[j].strength, 60 + (c.gainRange == 0 ? 0 : (j - 1) % c.gainRange)) << j;
    EXPECT_EQ(s.teams[losingClub].players[j].strength, 60 - (c.lossRange == 0 ? 0 : j % c.lossRange)) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthShiftTest,
    ::testing::Values(
        // random(50 div 40) and random(70 div 40): both random(1).
        ShiftCase{"HomeWinStrongerSmall", 1, 0, 70, 50, 'H', 1, 1},
        ShiftCase{"HomeWinStronger", 2, 0, 90, 80, 'H', 2, 2}, ShiftCase{"HomeWinWeaker", 1, 0, 50, 90, 'H', 4, 2},
        ShiftCase{"AwayWinStronger", 0, 1, 50, 90, 'A', 1, 2}, ShiftCase{"AwayWinWeaker", 1, 3, 90, 60, 'A', 4, 3},
        ShiftCase{"DrawHomeStronger", 1, 1, 90, 60, 'A', 2, 1}, ShiftCase{"DrawAwayStronger", 0, 0, 60, 90, 'H', 2, 1},
        ShiftCase{"EqualAveragesWin", 3, 0, 70, 70, 0, 0, 0}, ShiftCase{"EqualAveragesDraw", 0, 0, 70, 70, 0, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// The gaining side is held at 100 after all its gains, the losing side at
// 35 after all its losses; a player below 35 on the gaining side stays there.
TEST(StrengthShift, ClampsAfterEachStep) {
  TestGame t;
  FillLeague(t.game.state);
  GameState& s = t.game.state;
  Team& home = s.teams[kHome];
  Team& away = s.teams[kAway];
  home.players[1].strength = 100;
  home.players[2].strength = 99;
  home.players[3].strength = 20;
  away.players[1].strength = 36;
  away.players[2].strength = 20;
  away.players[3].strength = 3;
  away.players[4].strength = 37;
  // The home side wins while weaker: it gains random(90 div 20), the away
  // side loses random(50 div 20).
  const std::array<int, 16> gains = {3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::array<int, 16> losses = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int g : gains) t.random.Expect(4, g);
  for (int l : losses) t.random.Expect(2, l);
  ShiftStrengths(t.game, kHome, kAway, 50, 90, 2, 1);
  EXPECT_EQ(home.players[1].strength, 100);
  EXPECT_EQ(home.players[2].strength, 100);
  EXPECT_EQ(home.players[3].strength, 21);
  EXPECT_EQ(away.players[1].strength, 35);
  EXPECT_EQ(away.players[2].strength, 35);
  EXPECT_EQ(away.players[3].strength, 35) << "a loss below 0 must not wrap round";
  EXPECT_EQ(away.players[4].strength, 36);
  EXPECT_EQ(away.players[5].strength, 60);
}

TEST(StrengthShift, NoShiftLeavesAWeakPlayerBelow35) {
  TestGame t;
  FillLeague(t.game.state);
  t.game.state.teams[kAway].players[5].strength = 20;
  ShiftStrengths(t.game, kHome, kAway, 60, 60, 0, 4);
  EXPECT_EQ(t.game.state.teams[kAway].players[5].strength, 20);
  EXPECT_TRUE(t.random.draws.empty());
}

}  // namespace
}  // namespace bolanova
