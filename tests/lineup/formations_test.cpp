/*
 * Checks how a club's 16 players are ranked by strength, how a formation turns that ranking into
 * starters and substitutes, and how the two strength averages are rounded. A test fills a league
 * with players, overwrites the strengths of one club, calls the function and inspects the marks in
 * the club and the work areas sortedSlots and sortKeys in the game state. Slots and positions
 * count from 1, and a slot's number decides its group: goalkeepers 1-2, defenders 3-7, midfielders
 * 8-12, forwards 13-16. The order among equal strengths is part of the expected result, because it
 * decides who starts.
 */
#include "lineup/formations.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::TestGame;

constexpr int kTeam = 3;

// Gives strengths[0] to slot `first`, strengths[1] to the next slot and so on, leaving the other
// slots as they were. There is no range check, so first + strengths.size() - 1 must not exceed 16,
// and a value must fit in 8 bits.
void SetStrengths(Team& team, int first, const std::vector<int>& strengths) {
  for (std::size_t i = 0; i < strengths.size(); ++i)
    team.players[first + static_cast<int>(i)].strength = static_cast<std::uint8_t>(strengths[i]);
}

// A squad of 16 different strengths in no particular order, so that every
// group must really be sorted.
constexpr std::array<int, kSquadSize> kMixedStrengths = {47, 52, 66, 38, 91, 70, 55, 83,
                                                         41, 77, 60, 99, 35, 88, 64, 72};

// Slots count from 1 and the array from 0, hence j - 1: slot 1 gets 47 and slot 16 gets 72.
void SetMixed(Team& team) {
  for (int j = 1; j <= kSquadSize; ++j) team.players[j].strength = static_cast<std::uint8_t>(kMixedStrengths[j - 1]);
}

// ---------------------------------------------------------------------------
// The sort among equal strengths.

struct SortCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters,
  // digits or underscores.
  const char* name;
  int first;  // first slot of the group
  std::vector<int> strengths;
  // Entry i is the slot expected at position first + i after the sort, not the position where slot
  // first + i ends up.
  std::vector<int> expectedSlots;
};

class GroupSortTest : public ::testing::TestWithParam<SortCase> {};

// Only the positions of the case's own group are compared. The other groups keep the strengths
// from FillLeague and are sorted too, but nothing is asserted about them here.
TEST_P(GroupSortTest, LeavesTheOrderOfTheExchanges) {
  const SortCase& c = GetParam();
  TestGame t;
  FillLeague(t.game.state);
  Team& team = t.game.state.teams[kTeam];
  SetStrengths(team, c.first, c.strengths);
  // A copy, not a reference: `team` refers to the live club, so comparing it with another
  // reference would prove nothing.
  const Team before = team;

  SortLineUp(t.game, kTeam);

  for (std::size_t i = 0; i < c.expectedSlots.size(); ++i) {
    const int k = c.first + static_cast<int>(i);
    // Positions use the same numbering as slots, so the midfielders' ranking stands at 8 to 12 and
    // the strongest of them at 8.
    EXPECT_EQ(t.game.state.sortedSlots[k], c.expectedSlots[i]) << "position " << k;
    // The keys travel with their slots.
    EXPECT_EQ(t.game.state.sortKeys[k], team.players[c.expectedSlots[i]].strength) << "position " << k;
  }
  EXPECT_EQ(team, before) << "sorting must not change the club";
}

// The expected orders are those of a sort that compares a position with the later ones in turn and
// exchanges only when the later key is strictly greater. DefendersWithTies: 55 80 55 80 30 in
// slots 3-7. Pass 3 exchanges slots 3 and 4, giving 4 3 5 6 7; pass 4 holds slot 3 (55), passes
// over slot 5 (also 55) and exchanges with slot 6 (80), giving 4 6 5 3 7. A stable sort would give
// 4 6 3 5 7 and fail.
INSTANTIATE_TEST_SUITE_P(Ties, GroupSortTest,
                         ::testing::Values(
                             // Pass 8 exchanges 8 and 10, which puts slot 8 behind slot 9.
                             SortCase{"MidfieldTieAfterExchange", 8, {60, 60, 70, 40, 40}, {10, 9, 8, 11, 12}},
                             SortCase{"AllEqualKeepsSlotOrder", 8, {50, 50, 50, 50, 50}, {8, 9, 10, 11, 12}},
                             SortCase{"Ascending", 8, {40, 50, 60, 70, 80}, {12, 11, 10, 9, 8}},
                             // Slot 11 ends before slot 9 though both are 60.
                             SortCase{"AlternatingTies", 8, {70, 60, 70, 60, 70}, {8, 10, 12, 11, 9}},
                             SortCase{"EqualGoalkeepers", 1, {70, 70}, {1, 2}},
                             SortCase{"SecondGoalkeeperStronger", 1, {50, 51}, {2, 1}},
                             SortCase{"DefendersWithTies", 3, {55, 80, 55, 80, 30}, {4, 6, 5, 3, 7}},
                             SortCase{"ForwardsZeroStrength", 13, {0, 0, 0, 0}, {13, 14, 15, 16}},
                             SortCase{"ForwardsTopStrength", 13, {254, 255, 0, 255}, {14, 16, 13, 15}}),
                         [](const ::testing::TestParamInfo<SortCase>& p) { return std::string(p.param.name); });

// Formation 3 is 4-2-4 and starts two midfielders. The sorted order is 10, 9, 8, 11, 12, so slot 8
// sits out although it is as strong as slot 9 and comes before it in the squad.
TEST(ApplyFormationTest, TieInMidfieldUnderFormationThreeStartsSlotsTenAndNine) {
  TestGame t;
  FillLeague(t.game.state);
  Team& team = t.game.state.teams[kTeam];
  SetStrengths(team, 8, {60, 60, 70, 40, 40});

  ApplyFormation(t.game, kTeam, 3);

  EXPECT_EQ(team.players[10].status, SelectionStatus::Starter);
  EXPECT_EQ(team.players[9].status, SelectionStatus::Starter);
  EXPECT_EQ(team.players[8].status, SelectionStatus::Substitute);
  EXPECT_EQ(team.players[11].status, SelectionStatus::Substitute);
  EXPECT_EQ(team.players[12].status, SelectionStatus::Substitute);
}

// With all strengths at 70 nothing is exchanged, so slot 1 stays ahead of slot 2 and takes the
// single goalkeeper's place.
TEST(ApplyFormationTest, EqualGoalkeepersStartSlotOne) {
  TestGame t;
  FillLeague(t.game.state, 70);
  ApplyFormation(t.game, kTeam, 1);
  EXPECT_EQ(t.game.state.teams[kTeam].players[1].status, SelectionStatus::Starter);
  EXPECT_EQ(t.game.state.teams[kTeam].players[2].status, SelectionStatus::Substitute);
}

// ---------------------------------------------------------------------------
// The ten formations.

struct FormationCase {
  int formation;
  // Added to the substitutes of the same group this gives the group's size: 2, 5, 5 and 4. A new
  // row must keep that, and its starters must sum to 11.
  std::array<int, 4> starters;  // goalkeepers, defenders, midfielders, forwards
  std::array<int, 4> substitutes;
  // The value expected in Team::forwards, equal to the last entry of `starters`.
  int forwards;
};

// Written out from the formation table as the players know it, not taken
// from the game's own table.
const std::array<FormationCase, 10> kFormationCases = {{
    {1, {1, 4, 3, 3}, {1, 1, 2, 1}, 3},
    {2, {1, 4, 4, 2}, {1, 1, 1, 2}, 2},
    {3, {1, 4, 2, 4}, {1, 1, 3, 0}, 4},
    {4, {1, 3, 4, 3}, {1, 2, 1, 1}, 3},
    {5, {1, 3, 5, 2}, {1, 2, 0, 2}, 2},
    {6, {1, 3, 3, 4}, {1, 2, 2, 0}, 4},
    {7, {1, 5, 3, 2}, {1, 0, 2, 2}, 2},
    {8, {1, 5, 4, 1}, {1, 0, 1, 3}, 1},
    {9, {1, 4, 5, 1}, {1, 1, 0, 3}, 1},
    {10, {1, 5, 5, 0}, {1, 0, 0, 4}, 0},
}};

// Maps a slot to its index in the arrays of FormationCase. It expects 1 to 16: a 0 would count as
// a goalkeeper and a 17 as a forward.
int GroupOf(int slot) { return slot <= 2 ? 0 : slot <= 7 ? 1 : slot <= 12 ? 2 : 3; }

class FormationTest : public ::testing::TestWithParam<FormationCase> {};

// Starts from misleading marks, applies the formation, then checks the counts for each group, the
// ranking behind them, the starting list in slot order and the work areas.
TEST_P(FormationTest, MarksTheGroupsAndForwards) {
  const FormationCase& c = GetParam();
  TestGame t;
  FillLeague(t.game.state);
  Team& team = t.game.state.teams[kTeam];
  SetMixed(team);
  // Whatever the marks were before, none survives.
  for (int j = 1; j <= kSquadSize; ++j)
    team.players[j].status = j % 3 == 0   ? SelectionStatus::NotSelected
                             : j % 3 == 1 ? SelectionStatus::Starter
                                          : SelectionStatus::Substitute;
  // No formation has 99 forwards, so a count that ApplyFormation failed to write would show.
  team.forwards = 99;

  ApplyFormation(t.game, kTeam, c.formation);

  std::array<int, 4> starters{}, substitutes{};
  int totalStarters = 0;
  for (int j = 1; j <= kSquadSize; ++j) {
    const SelectionStatus st = team.players[j].status;
    // Stops here on an unmarked player, because the else branch below would otherwise count him as
    // a substitute.
    ASSERT_NE(st, SelectionStatus::NotSelected) << "slot " << j;
    if (st == SelectionStatus::Starter) {
      ++starters[static_cast<std::size_t>(GroupOf(j))];
      ++totalStarters;
    } else {
      ++substitutes[static_cast<std::size_t>(GroupOf(j))];
    }
  }
  EXPECT_EQ(starters, c.starters);
  EXPECT_EQ(substitutes, c.substitutes);
  EXPECT_EQ(totalStarters, 11);
  EXPECT_EQ(team.forwards, c.forwards);

  // In each group every starter is at least as strong as every substitute.
  for (int a = 1; a <= kSquadSize; ++a)
    for (int b = 1; b <= kSquadSize; ++b)
      if (GroupOf(a) == GroupOf(b) && team.players[a].status == SelectionStatus::Starter &&
          team.players[b].status == SelectionStatus::Substitute) {
        EXPECT_GE(team.players[a].strength, team.players[b].strength) << "slots " << a << " and " << b;
      }

  // The starting list in slot order: one goalkeeper first, and its last
  // `forwards` entries are the forwards.
  std::string positions;
  for (int j = 1; j <= kSquadSize; ++j)
    if (team.players[j].status == SelectionStatus::Starter) positions += team.players[j].position;
  // For formation 5 (3-5-2) the string must be GDDDMMMMMAA.
  EXPECT_EQ(positions, std::string("G") + std::string(static_cast<std::size_t>(c.starters[1]), 'D') +
                           std::string(static_cast<std::size_t>(c.starters[2]), 'M') +
                           std::string(static_cast<std::size_t>(c.starters[3]), 'A'));

  // The work areas hold every group sorted, keys in step with slots.
  for (int k = 1; k <= kSquadSize; ++k) {
    const int slot = t.game.state.sortedSlots[k];
    // ASSERT rather than EXPECT, since `slot` is used as an index into the players just below.
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, kSquadSize);
    EXPECT_EQ(GroupOf(slot), GroupOf(k)) << "position " << k;
    EXPECT_EQ(t.game.state.sortKeys[k], team.players[slot].strength) << "position " << k;
    // Keys fall only within a group. Positions 2 and 3, for instance, belong to different groups
    // and are not compared, as a defender may be stronger than the second goalkeeper.
    if (k > 1 && GroupOf(k - 1) == GroupOf(k)) {
      EXPECT_GE(t.game.state.sortKeys[k - 1], t.game.state.sortKeys[k]) << "position " << k;
    }
  }
}

TEST_P(FormationTest, SameFormationTwiceGivesTheSameMarks) {
  const FormationCase& c = GetParam();
  TestGame t;
  FillLeague(t.game.state);
  SetMixed(t.game.state.teams[kTeam]);
  // Must follow SetMixed, which would overwrite the ties. Slots 8 to 12 now hold equal strengths,
  // where the marks depend on how the sort treats them.
  SetStrengths(t.game.state.teams[kTeam], 8, {60, 60, 70, 40, 40});
  ApplyFormation(t.game, kTeam, c.formation);
  const Team once = t.game.state.teams[kTeam];
  ApplyFormation(t.game, kTeam, c.formation);
  // Compares the whole club, so the forwards count must be repeated as well as the marks.
  EXPECT_EQ(t.game.state.teams[kTeam], once);
}

INSTANTIATE_TEST_SUITE_P(AllTen, FormationTest, ::testing::ValuesIn(kFormationCases),
                         [](const ::testing::TestParamInfo<FormationCase>& p) {
                           return "Formation" + std::to_string(p.param.formation);
                         });

TEST(ApplyFormationTest, TouchesOnlyTheChosenClub) {
  TestGame t;
  FillLeague(t.game.state);
  // Not const, because the parts that are allowed to change are copied into it below. Whatever
  // still differs after that is a change outside the chosen club and the work areas.
  GameState before = t.game.state;
  ApplyFormation(t.game, kTeam, 2);
  // Only the chosen club and the work areas may differ.
  before.teams[kTeam] = t.game.state.teams[kTeam];
  before.sortedSlots = t.game.state.sortedSlots;
  before.sortKeys = t.game.state.sortKeys;
  EXPECT_EQ(t.game.state, before);
}

// Clubs 15 and 16 lie beyond the 14 that the squad screen will show, yet they take a formation
// like the rest. Formation 8 is 5-4-1, hence the single forward.
TEST(ApplyFormationTest, WorksOnTheTwoRecordsOutsideTheLeague) {
  for (int team : {15, 16}) {
    TestGame t;
    FillLeague(t.game.state);
    ApplyFormation(t.game, team, 8);
    int starters = 0;
    for (const Player& p : t.game.state.teams[team].players) starters += p.status == SelectionStatus::Starter;
    EXPECT_EQ(starters, 11) << "team " << team;
    EXPECT_EQ(t.game.state.teams[team].forwards, 1) << "team " << team;
  }
}

// Club 0 and 17 and formation 0 and 11 are the nearest values outside the accepted ranges 1-16 and
// 1-10.
TEST(ApplyFormationTest, AnyOtherFormationOrClubChangesNothing) {
  const std::vector<std::pair<int, int>> cases = {{kTeam, 0}, {kTeam, 11}, {kTeam, -1}, {kTeam, 255},
                                                  {0, 1},     {17, 1},     {-3, 2}};
  for (auto [team, formation] : cases) {
    TestGame t;
    FillLeague(t.game.state);
    // Fills the work areas with values that no sort leaves, so that even sorting before the
    // arguments are rejected would be noticed.
    t.game.state.sortedSlots.fill(7);
    t.game.state.sortKeys.fill(-5);
    const GameState before = t.game.state;
    ApplyFormation(t.game, team, formation);
    EXPECT_EQ(t.game.state, before) << "team " << team << ", formation " << formation;
  }
}

// ---------------------------------------------------------------------------
// The averages.

TEST(AveragesTest, StartersAverageAlwaysDividesByEleven) {
  Team team;
  EXPECT_EQ(StartersAverage(team), 0) << "no line-up yet";
  // 11 starters summing to 710: 64 remainder 6.
  const std::array<int, 11> starters = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 65};
  for (int j = 1; j <= 11; ++j) {
    team.players[j].strength = static_cast<std::uint8_t>(starters[static_cast<std::size_t>(j - 1)]);
    team.players[j].status = SelectionStatus::Starter;
  }
  for (int j = 12; j <= kSquadSize; ++j) {
    // Strong substitutes betray an average that counts them: (710 + 500) / 11 would be 110 instead
    // of 64.
    team.players[j].strength = 100;
    team.players[j].status = SelectionStatus::Substitute;
  }
  EXPECT_EQ(StartersAverage(team), 64);
  // Only 5 starters left (a line-up no formation makes): still divided by 11.
  for (int j = 6; j <= 11; ++j) team.players[j].status = SelectionStatus::NotSelected;
  // 310 / 11 gives 28, while dividing by the five starters would give 62.
  EXPECT_EQ(StartersAverage(team), (60 + 61 + 62 + 63 + 64) / 11);
}

// The sum of all 16 strengths is divided by 16 as integers, whatever the players' status. The
// third case has the largest possible remainder: 575 is 35 times 16 plus 15, and still gives 35,
// not 36.
TEST(AveragesTest, SquadAverageDropsTheRemainder) {
  struct Case {
    std::array<int, kSquadSize> strengths;
    int expected;
  };
  const std::vector<Case> cases = {
      // Sum 1015: 63 remainder 7.
      {{63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 70}, 63},
      {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 100},
      {{35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 50}, 35},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, 0},
  };
  for (const Case& c : cases) {
    Team team;
    for (int j = 1; j <= kSquadSize; ++j) team.players[j].strength = static_cast<std::uint8_t>(c.strengths[j - 1]);
    EXPECT_EQ(SquadAverage(team), c.expected);
  }
}

}  // namespace
}  // namespace bolanova
