/*
 * Tests the formation menu against a scripted keyboard and an in-memory screen. SetUpUser first
 * fills a league and gives the user's club uneven strengths; a test then either lets the key
 * script run dry, to inspect the menu as it waits, or supplies a choice and compares the resulting
 * game state. The last test goes through the main menu's dispatch instead, and its three steps
 * share one game, so their order matters.
 */
#include "lineup/tactics_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/actions.hpp"
#include "core/main_menu.hpp"
#include "lineup/formations.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::ScriptExhausted;
using test::TestGame;

constexpr int kUser = 5;

// A squad where every group must be sorted, so the formations differ.
void SetUpUser(TestGame& t) {
  FillLeague(t.game.state);
  t.game.state.userTeam = kUser;
  // The strengths stay within 40 to 89 and jump about: slots 1, 2 and 3 get 77, 64 and 51.
  for (int j = 1; j <= kSquadSize; ++j)
    t.game.state.teams[kUser].players[j].strength = static_cast<std::uint8_t>(40 + (j * 37) % 50);
  t.game.state.menuKey = '2';
}

// The menu loops until it gets a valid key, so the only expected way out is the ScriptExhausted
// thrown by a read with no keys left. The screen then still holds the waiting menu; a normal
// return is a failure.
void DrawMenuOnly(TestGame& t) {
  t.keys.exhaustionFails = false;
  try {
    ChooseTactics(t.game);
    ADD_FAILURE() << "the menu returned without a key";
  } catch (const ScriptExhausted&) {
  }
}

TEST(ChooseTacticsTest, ShowsTheTenFormations) {
  TestGame t;
  SetUpUser(t);
  DrawMenuOnly(t);
  EXPECT_EQ(t.Row(1), "Tácticas de jogo");
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(t.ColourAt(c, 1), 14) << "column " << c;
  EXPECT_EQ(t.Row(2), "");
  const std::vector<std::string> lines = {"1 - 4-3-3", "2 - 4-4-2", "3 - 4-2-4", "4 - 3-4-3", "5 - 3-5-2",
                                          "6 - 3-3-4", "7 - 5-3-2", "8 - 5-4-1", "9 - 4-5-1", "A - 5-5-0"};
  // Formation n stands on row n + 2, so the list fills rows 3 to 12, and each label is nine
  // characters wide.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(t.Row(n + 2), lines[static_cast<std::size_t>(n - 1)]);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(t.ColourAt(c, n + 2), 15) << "row " << n + 2 << ", column " << c;
  }
  for (int row = 13; row <= 23; ++row) EXPECT_EQ(t.Row(row), "") << "row " << row;
  EXPECT_EQ(t.TextAt(1, 24, 10), "Escolha : ");
  EXPECT_EQ(t.game.state.teams[kUser].players[1].status, SelectionStatus::NotSelected);
}

struct TacticsKeyCase {
  int key;
  int formation;
};

class TacticsKeyTest : public ::testing::TestWithParam<TacticsKeyCase> {};

TEST_P(TacticsKeyTest, AppliesTheFormationToTheUsersClubAndReturns) {
  const TacticsKeyCase& c = GetParam();
  TestGame t;
  SetUpUser(t);
  // A second game with the same setup gets the formation directly, so comparing whole states also
  // catches changes outside the user's club.
  TestGame expected;
  SetUpUser(expected);
  ApplyFormation(expected.game, kUser, c.formation);

  t.keys.Keys({c.key});
  t.Run(ChooseTactics);

  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.keys.reads, 1) << "no confirmation, no Enter prompt";
  EXPECT_EQ(t.game.state, expected.game.state) << "only the user's club (and the work areas) change";
  EXPECT_EQ(t.game.state.menuKey, '2') << "the menu keeps its key to itself";
}

INSTANTIATE_TEST_SUITE_P(AllKeys, TacticsKeyTest,
                         ::testing::Values(TacticsKeyCase{'1', 1}, TacticsKeyCase{'2', 2}, TacticsKeyCase{'3', 3},
                                           TacticsKeyCase{'4', 4}, TacticsKeyCase{'5', 5}, TacticsKeyCase{'6', 6},
                                           TacticsKeyCase{'7', 7}, TacticsKeyCase{'8', 8}, TacticsKeyCase{'9', 9},
                                           TacticsKeyCase{'A', 10}, TacticsKeyCase{'a', 10}),
                         [](const ::testing::TestParamInfo<TacticsKeyCase>& p) {
                           // The key goes in as its character code, which keeps names alphanumeric
                           // and distinct: 'A' gives Key65Formation10 and 'a' Key97Formation10.
                           return "Key" + std::to_string(p.param.key) + "Formation" + std::to_string(p.param.formation);
                         });

TEST(ChooseTacticsTest, IgnoresEveryOtherKeyAndAsksAgain) {
  const std::vector<int> ignored = {
      'B', 'b', '0', 'E', ' ', '*', key::kEscape, key::kEnter, key::kBackspace, key::kLeft, key::kOther, 0xB5 /* Á */};
  TestGame t;
  SetUpUser(t);
  for (int k : ignored) t.keys.Keys({k});
  DrawMenuOnly(t);
  // The extra read is the one that found the script empty.
  EXPECT_EQ(t.keys.reads, static_cast<int>(ignored.size()) + 1);
  EXPECT_EQ(t.Row(1), "Tácticas de jogo");
  EXPECT_EQ(t.TextAt(1, 24, 10), "Escolha : ");
  for (const Player& p : t.game.state.teams[kUser].players) EXPECT_EQ(p.status, SelectionStatus::NotSelected);

  TestGame u;
  SetUpUser(u);
  for (int k : ignored) u.keys.Keys({k});
  // After all the ignored keys, a valid one must still work: 'a' picks 5-5-0, hence no forwards.
  u.keys.Keys({'a'});
  u.Run(ChooseTactics);
  EXPECT_EQ(u.keys.Remaining(), 0u);
  EXPECT_EQ(u.game.state.teams[kUser].forwards, 0);
  for (int j = 13; j <= 16; ++j)
    EXPECT_EQ(u.game.state.teams[kUser].players[j].status, SelectionStatus::Substitute) << "slot " << j;
}

// The main menu's keys 2, 1 and 3 reach the screens of this folder.
TEST(BindLineupTest, MainMenuKeysOpenTheLineUpScreens) {
  Actions actions = AllActions();
  TestGame t(Settings{}, actions);
  SetUpUser(t);

  t.game.state.menuKey = '2';
  // Key 6 picks 3-3-4. The line-up screen below depends on this choice for its 11 starters.
  t.keys.Keys({'6'});
  t.Run(RunMenuAction);
  EXPECT_EQ(t.game.state.teams[kUser].forwards, 4);

  t.game.state.menuKey = '1';
  t.keys.Enter();
  t.Run(RunMenuAction);
  EXPECT_EQ(t.Row(1), "Clube 5");
  int starters = 0, substitutes = 0;
  for (int row = 5; row <= 20; ++row) {
    // Each comparison adds 0 or 1; "Titular " is padded to the eight columns read.
    starters += t.TextAt(50, row, 8) == "Titular ";
    substitutes += t.TextAt(50, row, 8) == "Suplente";
  }
  EXPECT_EQ(starters, 11);
  EXPECT_EQ(substitutes, 5);

  t.game.state.menuKey = '3';
  t.keys.Keys({'c'}).Enter();
  t.Run(RunMenuAction);
  EXPECT_EQ(t.Row(1), "Clube 12");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

}  // namespace
}  // namespace bolanova
