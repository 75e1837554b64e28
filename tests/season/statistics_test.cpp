/*
 * Checks the statistics screen and the searches behind it: best and worst attack and defence, the
 * leading scorers, and the all-time scoring record. Most tests set goals in a filled league, run
 * ShowStatistics and read the rows back; the club searches are also tested directly through
 * ComputeStatistics. Showing the screen has a side effect, because it writes a beaten record into
 * the game state. Several tests therefore show it more than once on the same state and check what
 * carried over.
 */
#include "season/statistics.hpp"

#include <gtest/gtest.h>

#include <array>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// Starts with a record of 0 goals under the name of club 1's first player, so a single career goal
// is enough to beat it.
struct StatisticsScreen : ::testing::Test {
  StatisticsScreen() {
    test::FillLeague(t.game.state);
    t.game.state.topScorerName = "Jogador 1-1";
    t.game.state.topScorerGoals = 0;
  }
  // Queues one ENTER for each run, so a test can call it repeatedly; the state, including the
  // record, lives on in t between calls.
  void Show() {
    t.keys.Enter();
    t.Run([](Game& g) { ShowStatistics(g); });
  }
  // Club and slot both count from 1, matching the "Jogador club-slot" names that the tests expect.
  // The reference lets a test change the player in place.
  Player& At(int club, int slot) { return t.game.state.teams[club].players[slot]; }
  TestGame t;
};

// With every count at 0, nothing is strictly better than the first candidate, so club 1 is named
// as both best and worst. The record also stays, since 0 does not beat 0.
TEST_F(StatisticsScreen, BeforeTheFirstRoundEveryLineNamesTheFirstCandidate) {
  Show();
  const char* rows[] = {"Estatísticas",
                        "",
                        "Melhor ataque:",
                        "Clube 1 -> 0 golos marcados",
                        "Melhor defesa:",
                        "Clube 1 -> 0 golos sofridos",
                        "",
                        "Pior ataque:",
                        "Clube 1, com 0 golos marcados",
                        "Pior defesa:",
                        "Clube 1, com 0 golos sofridos",
                        "",
                        "Melhor goleador:",
                        "Jogador 1-1 (Clube 1), -> 0 golos",
                        "Melhor goleador de sempre (activo):",
                        "Jogador 1-1 (Clube 1), -> 0 golos",
                        "Melhor goleador de sempre:",
                        "Jogador 1-1 -> 0 golos"};
  for (int r = 1; r <= 18; ++r) EXPECT_EQ(t.Row(r), rows[r - 1]) << r;
  for (int r : {1, 3, 5, 8, 10, 13, 15, 17}) EXPECT_EQ(t.ColourAt(1, r), 14) << r;
  for (int r : {4, 6, 9, 11, 14, 16, 18}) EXPECT_EQ(t.ColourAt(1, r), 15) << r;
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
}

// The arrays count from 0 and the clubs from 1, so element i - 1 belongs to club i. The four
// results are club indices.
struct ClubCase {
  const char* name;
  std::array<int, 14> goalsFor, goalsAgainst;
  int bestAttack, bestDefence, worstAttack, worstDefence;
};

class ClubSearch : public ::testing::TestWithParam<ClubCase> {};

// Each search starts from club 1 and changes its choice on a strictly better value, which for
// defence means fewer goals conceded.
TEST_P(ClubSearch, StrictlyBetterReplacesSoTiesGoToTheLowerIndex) {
  GameState s;
  test::FillLeague(s);
  const ClubCase& c = GetParam();
  for (int i = 1; i <= kLeagueClubs; ++i) {
    s.teams[i].goalsFor = static_cast<std::uint8_t>(c.goalsFor[static_cast<std::size_t>(i - 1)]);
    s.teams[i].goalsAgainst = static_cast<std::uint8_t>(c.goalsAgainst[static_cast<std::size_t>(i - 1)]);
  }
  const LeagueStatistics st = ComputeStatistics(s);
  EXPECT_EQ(st.bestAttack, c.bestAttack);
  EXPECT_EQ(st.bestDefence, c.bestDefence);
  EXPECT_EQ(st.worstAttack, c.worstAttack);
  EXPECT_EQ(st.worstDefence, c.worstDefence);
}

// In the first case clubs 3 and 8 both scored 30, and 3 is expected. In the second, club 6 leads
// both scoring and conceding with 40, and the level rest give club 1 the other two answers. The
// last case puts the extremes at clubs 1 and 14, so a scan that stopped one club short would miss
// the best attack and defence.
INSTANTIATE_TEST_SUITE_P(Cases, ClubSearch,
                         ::testing::Values(ClubCase{"TiesEverywhere",
                                                    {10, 10, 30, 10, 10, 10, 10, 30, 10, 10, 5, 10, 5, 10},
                                                    {10, 10, 10, 10, 2, 10, 10, 10, 2, 10, 10, 25, 10, 25},
                                                    3,
                                                    5,
                                                    11,
                                                    12},
                                           ClubCase{"OneClubBestAttackAndWorstDefence",
                                                    {10, 10, 10, 10, 10, 40, 10, 10, 10, 10, 10, 10, 10, 10},
                                                    {10, 10, 10, 10, 10, 40, 10, 10, 10, 10, 10, 10, 10, 10},
                                                    6,
                                                    1,
                                                    1,
                                                    6},
                                           ClubCase{"ExtremesAtTheEnds",
                                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255},
                                                    {255, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                                    14,
                                                    14,
                                                    1,
                                                    1}),
                         [](const auto& param) { return std::string(param.param.name); });

// Club order counts before slot order: 300 goals in club 2's slot 16 beat the same total in club
// 13's slot 1. The 299 in club 1 is met earlier, so it must give way to a later, greater total.
TEST_F(StatisticsScreen, ScorerTiesGoToTheLowerClubThenTheLowerSlot) {
  At(4, 9).seasonGoals = 7;
  At(4, 3).seasonGoals = 7;
  At(10, 1).seasonGoals = 7;
  At(13, 1).totalGoals = 300;
  At(2, 16).totalGoals = 300;
  At(1, 5).totalGoals = 299;
  Show();
  EXPECT_EQ(t.Row(14), "Jogador 4-3 (Clube 4), -> 7 golos");
  EXPECT_EQ(t.Row(16), "Jogador 2-16 (Clube 2), -> 300 golos");
}

// Equalling the record is not enough. At 12 against 12 the old name stays; at 13 club 9's player
// takes it, and club 11's, also on 13, comes too late.
TEST_F(StatisticsScreen, EqualledRecordStaysOneMoreTakesIt) {
  t.game.state.topScorerName = "Eusébio Velho"_cp;
  t.game.state.topScorerGoals = 12;
  At(3, 4).totalGoals = 12;
  Show();
  EXPECT_EQ(t.Row(18), "Eusébio Velho -> 12 golos");
  // The state holds the name in the game's code page, hence _cp here, while Row is compared with
  // plain text.
  EXPECT_EQ(t.game.state.topScorerName, "Eusébio Velho"_cp.view());

  At(9, 2).totalGoals = 13;
  At(11, 1).totalGoals = 13;
  Show();
  EXPECT_EQ(t.Row(18), "Jogador 9-2 -> 13 golos");
  EXPECT_EQ(t.game.state.topScorerName, "Jogador 9-2");
  EXPECT_EQ(t.game.state.topScorerGoals, 13);
}

// The 5 already beats the starting record of 0, but 20 must replace it, and the later 9 must not
// replace the 20.
TEST_F(StatisticsScreen, RecordTakesTheGreatestTotalOfTheScan) {
  At(2, 1).totalGoals = 5;
  At(6, 8).totalGoals = 20;
  At(12, 3).totalGoals = 9;
  Show();
  EXPECT_EQ(t.Row(18), "Jogador 6-8 -> 20 golos");
}

// Cut to a byte, 300 would be stored as 44. The second player's 300 would then beat it, and the
// record would change hands although nobody had scored more.
TEST_F(StatisticsScreen, RecordAboveTwoHundredFiftyFiveKeptWholeAndNotPassedOn) {
  At(5, 13).totalGoals = 300;
  Show();
  EXPECT_EQ(t.Row(18), "Jogador 5-13 -> 300 golos");
  EXPECT_EQ(t.game.state.topScorerGoals, 300);
  // A later player level with him, visit after visit: the record stays.
  At(8, 14).totalGoals = 300;
  for (int visit = 0; visit < 3; ++visit) {
    Show();
    EXPECT_EQ(t.Row(18), "Jogador 5-13 -> 300 golos");
  }
  // The largest value an unsigned 16-bit count can hold must still be compared and shown whole.
  At(8, 14).totalGoals = 65535;
  Show();
  EXPECT_EQ(t.Row(18), "Jogador 8-14 -> 65535 golos");
}

// The record holder need not be in any squad: "Antigo" keeps row 18 with 40 while the best active
// player shows 39 in row 16. At 41 that player takes both rows.
TEST_F(StatisticsScreen, RecordNeverBelowTheActiveBestOnceShown) {
  t.game.state.topScorerName = "Antigo";
  t.game.state.topScorerGoals = 40;
  At(7, 7).totalGoals = 39;
  Show();
  EXPECT_EQ(t.Row(16), "Jogador 7-7 (Clube 7), -> 39 golos");
  EXPECT_EQ(t.Row(18), "Antigo -> 40 golos");
  At(7, 7).totalGoals = 41;
  Show();
  EXPECT_EQ(t.Row(16), "Jogador 7-7 (Clube 7), -> 41 golos");
  EXPECT_EQ(t.Row(18), "Jogador 7-7 -> 41 golos");
}

TEST_F(StatisticsScreen, ChangesNothingButTheRecord) {
  At(3, 3).totalGoals = 4;
  At(3, 3).seasonGoals = 2;
  t.game.state.teams[6].goalsFor = 9;
  // Copied before the run, then given just the two fields that may change. The record must take
  // the career total of 4, not the 2 goals of this season.
  GameState expected = t.game.state;
  expected.topScorerName = "Jogador 3-3";
  expected.topScorerGoals = 4;
  Show();
  EXPECT_EQ(t.game.state, expected);
}

// Clubs 2 and 7 hold opposite extremes while the others sit at 20, so each of the four lines has
// one possible answer and a swapped count would show.
TEST_F(StatisticsScreen, ClubLinesShowTheirCounts) {
  t.game.state.teams[2].goalsFor = 51;
  t.game.state.teams[2].goalsAgainst = 3;
  t.game.state.teams[7].goalsFor = 1;
  t.game.state.teams[7].goalsAgainst = 60;
  for (int i = 1; i <= kLeagueClubs; ++i)
    if (i != 2 && i != 7) {
      t.game.state.teams[i].goalsFor = 20;
      t.game.state.teams[i].goalsAgainst = 20;
    }
  Show();
  EXPECT_EQ(t.Row(4), "Clube 2 -> 51 golos marcados");
  EXPECT_EQ(t.Row(6), "Clube 2 -> 3 golos sofridos");
  EXPECT_EQ(t.Row(9), "Clube 7, com 1 golos marcados");
  EXPECT_EQ(t.Row(11), "Clube 7, com 60 golos sofridos");
}

}  // namespace
}  // namespace bolanova
