/*
 * Checks the league table at two levels: the ranking by itself, and the screen that draws it. The
 * sort cases fill a league, overwrite a few clubs' tallies and compare the resulting order with a
 * list worked out by hand. The screen tests queue their keys first, then run ShowLeagueTable in a
 * TestGame and read text and colours back by column and row. Filling the league comes before
 * setting tallies, and place p is drawn in row p + 5.
 */
#include "season/league_table.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// One club's record in a case. The club index counts from 1, and the brace lists below follow the
// field order: {4, 1, 0, 0, 1, 0} is club 4 with one win, one goal scored and none conceded.
struct Tally {
  int club;
  int wins, draws, losses, goalsFor, goalsAgainst;
};

// Overwrites the tallies of the listed clubs and leaves the other clubs as they were. Each count
// narrows to a byte, so a case must stay within 0 to 255; 256 would be stored as 0.
void Apply(GameState& s, const std::vector<Tally>& tallies) {
  for (const Tally& t : tallies) {
    Team& c = s.teams[t.club];
    c.wins = static_cast<std::uint8_t>(t.wins);
    c.draws = static_cast<std::uint8_t>(t.draws);
    c.losses = static_cast<std::uint8_t>(t.losses);
    c.goalsFor = static_cast<std::uint8_t>(t.goalsFor);
    c.goalsAgainst = static_cast<std::uint8_t>(t.goalsAgainst);
  }
}

// A vector can be compared directly with a case's expected list; element 0 is place 1.
std::vector<int> Order(const TableOrder& o) { return std::vector<int>(o.begin(), o.end()); }

struct SortCase {
  const char* name;
  std::vector<Tally> tallies;  // clubs not listed have all tallies 0
  std::vector<int> expected;   // club index at places 1..14
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, RanksByPointsGoalDifferenceGoalsScoredWithItsSwaps) {
  GameState s;
  test::FillLeague(s);
  Apply(s, GetParam().tallies);
  EXPECT_EQ(Order(SortLeagueTable(s)), GetParam().expected);
}

// The lists also pin where overtaken clubs land. For each place the best remaining club, the first
// among equals, swaps with the club standing there. Clubs 3 and 7 have three points and goal
// differences of +2 and +3: 7 swaps with 1, then 3 with 2, giving 7, 3, 2, 4, 5, 6, 1. A stable
// sort would give 7, 3, 1, 2 and fail. The full tallies make 3 * 255 + 255 = 1020 points against
// 1019.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(
        SortCase{"AllLevelKeepTeamsOrder", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        // Clubs 1, 2, 3 level, club 4 ahead: pass 1 swaps 4 and 1, so the
        // level clubs read B, C, A.
        SortCase{"SwapMovesALevelClubBack", {{4, 1, 0, 0, 1, 0}}, {4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        SortCase{"LevelOnPointsBetterGoalDifference",
                 {{3, 1, 0, 0, 2, 0}, {7, 1, 0, 0, 5, 2}},
                 {7, 3, 2, 4, 5, 6, 1, 8, 9, 10, 11, 12, 13, 14}},
        SortCase{"LevelOnGoalDifferenceMoreGoalsScored",
                 {{4, 1, 0, 0, 2, 1}, {9, 1, 0, 0, 3, 2}},
                 {9, 4, 3, 2, 5, 6, 7, 8, 1, 10, 11, 12, 13, 14}},
        SortCase{"LevelOnAllThreeFirstInWorkingOrder",
                 {{6, 1, 0, 0, 1, 0}, {11, 1, 0, 0, 1, 0}},
                 {6, 11, 3, 4, 5, 1, 7, 8, 9, 10, 2, 12, 13, 14}},
        SortCase{"NegativeGoalDifferenceBelowZero",
                 {{2, 0, 1, 0, 1, 3}, {3, 0, 1, 0, 0, 0}},
                 {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        // Three draws are worth one win; two draws are not.
        SortCase{"PointsAreThreePerWinOnePerDraw",
                 {{12, 0, 2, 0, 9, 0}, {13, 1, 0, 0, 1, 0}, {14, 0, 3, 0, 2, 0}},
                 {14, 13, 12, 4, 5, 6, 7, 8, 9, 10, 11, 3, 2, 1}},
        SortCase{"FullTalliesDoNotOverflow",
                 {{14, 255, 255, 0, 255, 0}, {1, 255, 254, 0, 255, 0}},
                 {14, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2}}),
    [](const auto& param) { return std::string(param.param.name); });

// The title names the round before matchday, so 14 shows the 13th. Matchdays 0 and 1 both read as
// the start of the championship, and 28 as its end.
struct PhaseCase {
  int matchday;
  const char* row1;
};

class PhaseTest : public ::testing::TestWithParam<PhaseCase> {};

// The title's 19 characters fill columns 1 to 19 and column 20 is blank, so the dash in column 21
// is the first visible character of the phase.
TEST_P(PhaseTest, TitleYellowThenPhaseInWhite) {
  TestGame t;
  test::FillLeague(t.game.state);
  t.game.state.matchday = static_cast<std::uint8_t>(GetParam().matchday);
  t.keys.Enter();
  t.Run([](Game& g) { ShowLeagueTable(g); });
  EXPECT_EQ(t.Row(1), GetParam().row1);
  for (int c = 1; c <= 19; ++c) EXPECT_EQ(t.ColourAt(c, 1), 14) << c;
  EXPECT_EQ(t.ColourAt(21, 1), 15);
  EXPECT_EQ(t.Row(2), "");
}

INSTANTIATE_TEST_SUITE_P(Matchdays, PhaseTest,
                         ::testing::Values(PhaseCase{1, "Classificação Geral - Início de Campeonato - Época 2026/2027"},
                                           PhaseCase{2, "Classificação Geral - 1ª Jornada - Época 2026/2027"},
                                           PhaseCase{14, "Classificação Geral - 13ª Jornada - Época 2026/2027"},
                                           PhaseCase{27, "Classificação Geral - 26ª Jornada - Época 2026/2027"},
                                           PhaseCase{28, "Classificação Geral - Fim de Campeonato - Época 2026/2027"},
                                           PhaseCase{0,
                                                     "Classificação Geral - Início de Campeonato - Época 2026/2027"}),
                         [](const auto& param) { return "Matchday" + std::to_string(param.param.matchday); });

// The second year is one more than a 32-bit int can hold, so the addition needs a wider type.
TEST(LeagueTablePhase, YearAtTheTopOfItsRangeDoesNotOverflow) {
  GameState s;
  s.matchday = 1;
  s.seasonYear = 2147483647;
  EXPECT_EQ(Cp850ToUtf8(LeagueTablePhase(s)), " - Início de Campeonato - Época 2147483647/2147483648");
}

// Show keeps the order that ShowLeagueTable returns, so that a test can compare it with the rows
// drawn. It queues no key itself: a test must do that first.
struct TableScreen : ::testing::Test {
  TableScreen() {
    test::FillLeague(t.game.state);
    t.game.state.matchday = 27;
  }
  void Show() {
    t.Run([this](Game& g) { order = ShowLeagueTable(g); });
  }
  TestGame t;
  TableOrder order;
};

// Club 9 alone has points, so it takes place 1 in row 6, with 12 * 3 + 5 = 41 points. The blanks
// at the end of the expected texts show that each number starts at the left edge of its column.
TEST_F(TableScreen, HeadingsAndEveryColumnOfARow) {
  Apply(t.game.state, {{9, 12, 5, 9, 40, 31}});
  t.game.state.teams[9].name = "Académica"_cp;
  t.keys.Enter();
  Show();
  EXPECT_EQ(t.Row(3), "L   Equipa         P    V    E    D    GM   GS");
  EXPECT_EQ(t.TextAt(1, 6, 4), "1º  ");
  // The place mark is byte 0xA7 of code page 850.
  EXPECT_EQ(t.screen.At(2, 6).ch, 0xA7);
  EXPECT_EQ(t.TextAt(5, 6, 9), "Académica");
  EXPECT_EQ(t.TextAt(20, 6, 3), "41 ");
  EXPECT_EQ(t.TextAt(25, 6, 3), "12 ");
  EXPECT_EQ(t.TextAt(30, 6, 2), "5 ");
  EXPECT_EQ(t.TextAt(35, 6, 2), "9 ");
  EXPECT_EQ(t.TextAt(40, 6, 3), "40 ");
  EXPECT_EQ(t.TextAt(45, 6, 3), "31 ");
  // Place 14 is the last club of the teams order (all others level at 0).
  EXPECT_EQ(t.Row(19), "14º Clube 14       0    0    0    0    0    0");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
}

TEST_F(TableScreen, RowColoursByPlaceWithTheUserYellow) {
  // Club i finishes i-th: 20 - i wins each.
  for (int i = 1; i <= kLeagueClubs; ++i) t.game.state.teams[i].wins = static_cast<std::uint8_t>(20 - i);
  t.game.state.userTeam = 7;
  t.keys.Enter();
  Show();
  // Indexed by place - 1. Place 7 would have colour 15 like its neighbours, but the user's club
  // stands there and its 14 takes precedence.
  const int expected[] = {2, 3, 3, 15, 15, 15, 14, 15, 15, 15, 15, 15, 4, 4};
  for (int p = 1; p <= kLeagueClubs; ++p) {
    for (int c : {1, 5, 20, 25, 30, 35, 40, 45}) EXPECT_EQ(t.ColourAt(c, p + 5), expected[p - 1]) << p << "," << c;
  }
  EXPECT_EQ(t.ColourAt(1, 3), 15);
}

// With all tallies level the order stays 1 to 14, so the user's index is also the place. Yellow
// must win over the band colour at both ends of the table.
TEST_F(TableScreen, UserYellowAtFirstAndLastPlace) {
  for (int user : {1, 14}) {
    TestGame u;
    test::FillLeague(u.game.state);
    u.game.state.userTeam = static_cast<std::uint8_t>(user);
    u.keys.Enter();
    u.Run([](Game& g) { ShowLeagueTable(g); });
    const int row = user + 5;
    EXPECT_EQ(u.ColourAt(1, row), 14) << user;
    EXPECT_EQ(u.ColourAt(45, row), 14) << user;
    // The neighbour in the coloured band keeps its colour.
    EXPECT_EQ(u.ColourAt(1, user == 1 ? 7 : 18), user == 1 ? 3 : 4);
  }
}

TEST_F(TableScreen, UserRecognisedByNameWhereverItStands) {
  // Two records of one name: both rows are the user's club by name.
  t.game.state.userTeam = 2;
  t.game.state.teams[5].name = t.game.state.teams[2].name.view();
  t.keys.Enter();
  Show();
  EXPECT_EQ(t.ColourAt(1, 7), 14);
  EXPECT_EQ(t.ColourAt(1, 10), 14);
  EXPECT_EQ(t.ColourAt(1, 8), 3);
}

// Club 5 has 9 points and club 2 has 7, which puts them in rows 6 and 7.
TEST_F(TableScreen, ChangesNothingAndYieldsTheOrderShown) {
  Apply(t.game.state, {{5, 3, 0, 0, 4, 1}, {2, 2, 1, 0, 3, 3}});
  t.game.state.userTeam = 4;
  const GameState before = t.game.state;
  // The screen has to read past the first two keys and leave on ENTER; the check that no key
  // remains shows it took all three.
  t.keys.Keys({'x', 27}).Enter();
  Show();
  EXPECT_EQ(t.game.state, before);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(Order(order), Order(SortLeagueTable(before)));
  EXPECT_EQ(t.TextAt(5, 6, 7), "Clube 5");
  EXPECT_EQ(t.TextAt(5, 7, 7), "Clube 2");
}

// Club indices start at 1, so userTeam 0 picks none of the clubs in the table.
TEST_F(TableScreen, NoUserClubNoYellowRow) {
  t.game.state.userTeam = 0;
  t.keys.Enter();
  Show();
  for (int p = 1; p <= kLeagueClubs; ++p) EXPECT_NE(t.ColourAt(1, p + 5), 14) << p;
}

}  // namespace
}  // namespace bolanova
