/*
 * Checks the list from which the player picks a club to see its squad: the rows and colours it
 * draws, the keys it takes or ignores, and that the user's own club leads to the same screen as
 * ShowSquad. The list keeps reading keys until one names a club, so a test of the list lets the
 * script run out and catches ScriptExhausted. A test that goes on to a squad gives a club key,
 * then Enter to leave it.
 */
#include "lineup/club_squads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineup/squad_screen.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::ScriptExhausted;
using test::TestGame;

constexpr int kWhite = 15;
constexpr int kYellow = 14;

// Draws the list and stops at its key read.
void DrawListOnly(TestGame& t) {
  // Running out of keys is the expected end here, so it must not count as a failure; the screen
  // stays in t for the caller to examine.
  t.keys.exhaustionFails = false;
  try {
    ChooseClubSquad(t.game);
    ADD_FAILURE() << "the list returned without a key";
  } catch (const ScriptExhausted&) {
  }
}

TEST(ChooseClubSquadTest, ListsTheClubsWithTheirKeys) {
  TestGame t;
  FillLeague(t.game.state);
  t.game.state.userTeam = 11;
  // Names are stored in CP850, one byte for each character, while Row gives UTF-8.
  t.game.state.teams[3].name = Utf8ToCp850("Académica");
  DrawListOnly(t);

  EXPECT_EQ(t.Row(1), "Plantéis");
  EXPECT_EQ(t.ColourAt(1, 1), kYellow);
  EXPECT_EQ(t.ColourAt(8, 1), kYellow);
  EXPECT_EQ(t.Row(2), "");
  const std::string keys = "123456789ABCDE";
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const int row = i + 2;
    const std::string name = i == 3 ? "Académica" : "Clube " + std::to_string(i);
    EXPECT_EQ(t.Row(row), std::string(1, keys[static_cast<std::size_t>(i - 1)]) + " - " + name);
    EXPECT_EQ(t.ColourAt(1, row), kWhite) << "the key is always white, row " << row;
    const int colour = i == 11 ? kYellow : kWhite;
    // The separator fills columns 2 to 4 and the name starts at 5. Its width is taken in CP850:
    // "Académica" has 9 columns but 10 bytes in UTF-8, so it ends at column 13.
    for (int c = 2; c <= 4 + static_cast<int>(Utf8ToCp850(name).size()); ++c)
      EXPECT_EQ(t.ColourAt(c, row), colour) << "row " << row << ", column " << c;
  }
  EXPECT_EQ(t.Row(17), "");
  EXPECT_EQ(t.Row(24), "Escolha :");
  EXPECT_EQ(t.TextAt(1, 24, 10), "Escolha : ");
}

struct KeyCase {
  int key;
  int club;
};

class ClubKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ClubKeyTest, OpensTheSquadOfTheClubPicked) {
  const KeyCase& c = GetParam();
  TestGame t;
  FillLeague(t.game.state);
  t.game.state.menuKey = '3';
  t.keys.Keys({c.key}).Enter();
  t.Run(ChooseClubSquad);
  EXPECT_EQ(t.Row(1), "Clube " + std::to_string(c.club));
  const std::string first = "Jogador " + std::to_string(c.club) + "-1";
  // The space after the name tells player 1-1 from 1-10.
  EXPECT_EQ(t.TextAt(4, 5, static_cast<int>(first.size()) + 1), first + " ");
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.game.state.menuKey, '3') << "the list keeps its key to itself";
}

// Nine digits and five letters in both cases give 19 keys.
std::vector<KeyCase> AllClubKeys() {
  std::vector<KeyCase> cases;
  for (int i = 1; i <= 9; ++i) cases.push_back({'0' + i, i});
  for (int i = 10; i <= 14; ++i) {
    cases.push_back({'A' + i - 10, i});
    cases.push_back({'a' + i - 10, i});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BothCases, ClubKeyTest, ::testing::ValuesIn(AllClubKeys()),
                         [](const ::testing::TestParamInfo<KeyCase>& p) {
                           // The key code keeps the names distinct where two keys pick the same
                           // club: Key65Club10 and Key97Club10.
                           return "Key" + std::to_string(p.param.key) + "Club" + std::to_string(p.param.club);
                         });

TEST(ChooseClubSquadTest, IgnoresEveryOtherKeyAndAsksAgain) {
  const std::vector<int> ignored = {'F',         'f',         '0',      'Z',         '*',          ' ', key::kEscape,
                                    key::kEnter, key::kCtrlR, key::kUp, key::kOther, 0xA6 /* ª */, 0xA0 /* á */};
  TestGame t;
  FillLeague(t.game.state);
  for (int k : ignored) {
    t.keys.Keys({k});
  }
  DrawListOnly(t);
  // Each ignored key costs one read, and the last read finds the script empty.
  EXPECT_EQ(t.keys.reads, static_cast<int>(ignored.size()) + 1);
  EXPECT_EQ(t.Row(1), "Plantéis") << "still on the list";
  EXPECT_EQ(t.Row(24), "Escolha :");

  // The same keys followed by a valid one show that the list still answers after ignoring them.
  TestGame u;
  FillLeague(u.game.state);
  for (int k : ignored) u.keys.Keys({k});
  u.keys.Keys({'e'}).Enter();
  u.Run(ChooseClubSquad);
  EXPECT_EQ(u.Row(1), "Clube 14");
  EXPECT_EQ(u.keys.Remaining(), 0u);
}

TEST(ChooseClubSquadTest, TheUsersOwnClubShowsTheSameScreenAsTheSquadKey) {
  TestGame fromList;
  FillLeague(fromList.game.state, 72);
  fromList.game.state.userTeam = 6;
  fromList.keys.Keys({'6'}).Enter();
  // The main menu leaves the colour white before it runs an action.
  fromList.screen.SetColour(15);
  fromList.Run(ChooseClubSquad);

  TestGame direct;
  FillLeague(direct.game.state, 72);
  direct.game.state.userTeam = 6;
  direct.keys.Enter();
  direct.screen.SetColour(15);
  direct.Run([](Game& g) { ShowSquad(g, g.state.userTeam); });

  // Both games start from the same league and colour, so the whole screens can be compared, not
  // just their text rows.
  EXPECT_EQ(fromList.screen, direct.screen) << fromList.screen.Dump() << "\n---\n" << direct.screen.Dump();
  EXPECT_EQ(fromList.game.state, direct.game.state);
}

}  // namespace
}  // namespace bolanova
