#include "squad/national_selection.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

struct SelectionTest : ::testing::Test {
  SelectionTest() { test::FillLeague(t.game.state, 50, 15); }
  GameState& state() { return t.game.state; }
  Player& At(int club, int slot) { return state().teams[club].players[slot]; }
  void Set(int club, int slot, int age, int strength, std::string_view name = {}) {
    Player& p = At(club, slot);
    p.age = static_cast<std::uint8_t>(age);
    p.strength = static_cast<std::uint8_t>(strength);
    if (!name.empty()) p.name = Utf8ToCp850(name);
  }
  // Shows the side picked from the menu with `key`, then Enter.
  void Show(char key) {
    t.keys.Keys({key, 13});
    t.Run(NationalSelectionsMenu);
  }
  TestGame t;
};

struct Band {
  char key;
  int lower;
  int upper;
  std::set<int> ages;
};
const Band kBands[] = {{'1', 16, 17, {17}}, {'2', 14, 16, {15, 16}}, {'3', 12, 14, {13, 14}}};

// The side as the rule means it when no two players share a name: per group,
// the strongest of the band, ties to the lower club, then the lower slot.
std::vector<std::tuple<int, int>> ExpectedSide(const GameState& s, int lower, int upper) {
  const int groups[][2] = {{1, 2}, {3, 7}, {8, 12}, {13, 16}};
  std::vector<std::tuple<int, int>> side;  // (club, slot) per entry; (0, 0) empty
  for (auto [first, last] : groups) {
    std::vector<std::tuple<int, int, int>> pool;  // (-strength, club, slot)
    for (int c = 1; c <= 14; ++c)
      for (int j = first; j <= last; ++j) {
        const Player& p = s.teams[c].players[j];
        if (p.age > lower && p.age <= upper && p.strength > 0) pool.emplace_back(-p.strength, c, j);
      }
    std::sort(pool.begin(), pool.end());
    for (int e = first; e <= last; ++e) {
      const std::size_t k = static_cast<std::size_t>(e - first);
      side.emplace_back(k < pool.size() ? std::tuple(std::get<1>(pool[k]), std::get<2>(pool[k])) : std::tuple(0, 0));
    }
  }
  return side;
}

TEST_F(SelectionTest, EachBandTakesOnlyItsAgesAndTheStrongestOfEachGroup) {
  // Ages 13..17 and strengths spread over every club and slot, names all
  // different; ties in strength occur across clubs.
  for (int c = 1; c <= 14; ++c)
    for (int j = 1; j <= 16; ++j) Set(c, j, 13 + (c * 3 + j) % 5, 40 + (c * 7 + j * 11) % 57);
  for (const Band& band : kBands) {
    SCOPED_TRACE(band.key);
    const Selection side = BuildSelection(state(), band.lower, band.upper);
    const auto expected = ExpectedSide(state(), band.lower, band.upper);
    for (int e = 1; e <= 16; ++e) {
      const SelectionEntry& entry = side[static_cast<std::size_t>(e)];
      auto [club, slot] = expected[static_cast<std::size_t>(e - 1)];
      ASSERT_NE(club, 0) << "entry " << e;
      const Player& p = At(club, slot);
      EXPECT_EQ(entry.name, p.name.view()) << "entry " << e;
      EXPECT_EQ(entry.clubName, state().teams[club].name.view()) << "entry " << e;
      EXPECT_EQ(entry.strength, p.strength);
      EXPECT_EQ(entry.position, PositionOfSlot(e));
      EXPECT_TRUE(band.ages.count(entry.age)) << "entry " << e << " age " << int{entry.age};
    }
  }
}

TEST_F(SelectionTest, BoundsLowerExcludedUpperIncluded) {
  for (const Band& band : kBands) {
    SCOPED_TRACE(band.key);
    // The ages just outside the band are the strongest goalkeepers of all.
    for (int c = 1; c <= 14; ++c) {
      Set(c, 1, c % 2 == 0 ? band.lower : band.upper + 1, 90);
      Set(c, 2, c <= 2 ? band.upper : 13 + (band.upper + 1 - 13) % 5, 40 + c);
    }
    const Selection side = BuildSelection(state(), band.lower, band.upper);
    // Only the two keepers of the upper age qualify: clubs 2 (42) and 1 (41).
    EXPECT_EQ(side[1].strength, 42);
    EXPECT_EQ(side[1].age, band.upper);
    EXPECT_EQ(side[2].strength, 41);
    EXPECT_EQ(side[2].clubName, std::string_view("Clube 1"));
  }
}

TEST_F(SelectionTest, EqualGoalkeepersGoByClubOrder) {
  for (int c = 1; c <= 14; ++c) Set(c, 1, 16, 99);  // strong but too young
  Set(9, 2, 17, 80, "Segundo Guarda");
  Set(3, 2, 17, 80, "Primeiro Guarda");
  Set(5, 1, 17, 79);
  const Selection side = BuildSelection(state(), 16, 17);
  EXPECT_EQ(side[1].name, std::string_view("Primeiro Guarda"));
  EXPECT_EQ(side[1].clubName, std::string_view("Clube 3"));
  EXPECT_EQ(side[2].name, std::string_view("Segundo Guarda"));
  EXPECT_EQ(side[2].clubName, std::string_view("Clube 9"));
}

TEST_F(SelectionTest, StrongerDefenderAtALaterClubComesFirst) {
  Set(14, 7, 15, 95, "Forte");
  Set(1, 3, 16, 90, "Menos Forte");
  const Selection side = BuildSelection(state(), 14, 16);
  EXPECT_EQ(side[3].name, std::string_view("Forte"));
  EXPECT_EQ(side[3].strength, 95);
  EXPECT_EQ(side[4].name, std::string_view("Menos Forte"));
  EXPECT_EQ(side[4].strength, 90);
  EXPECT_EQ(side[5].strength, 50);
  EXPECT_EQ(side[5].clubName, std::string_view("Clube 1"));
}

TEST_F(SelectionTest, NamesakesAreNeverBothChosen) {
  for (int c = 1; c <= 14; ++c) Set(c, 13, 17, 40);
  Set(2, 14, 17, 90, "Rui Costa");
  Set(6, 15, 17, 90, "Rui Costa");
  Set(4, 16, 17, 70, "Outro");
  const Selection side = BuildSelection(state(), 16, 17);
  EXPECT_EQ(side[13].name, std::string_view("Rui Costa"));
  EXPECT_EQ(side[13].clubName, std::string_view("Clube 2"));
  EXPECT_EQ(side[14].name, std::string_view("Outro"));
  int count = 0;
  for (const SelectionEntry& e : side) count += e.name == std::string_view("Rui Costa");
  EXPECT_EQ(count, 1);
}

TEST_F(SelectionTest, StrongerNamesakeOfTheHolderIsPassedOver) {
  // The weaker "Ana" is met first and holds the entry; the stronger one is
  // then a namesake of the holder and never gets in.
  Set(1, 1, 17, 60, "Ana");
  Set(2, 1, 17, 90, "Ana");
  Set(3, 2, 17, 55, "Bia");
  const Selection side = BuildSelection(state(), 16, 17);
  EXPECT_EQ(side[1].name, std::string_view("Ana"));
  EXPECT_EQ(side[1].strength, 60);
  EXPECT_EQ(side[1].clubName, std::string_view("Clube 1"));
  EXPECT_EQ(side[2].name, std::string_view("Bia"));
}

TEST_F(SelectionTest, PlayerWithoutANameMatchesTheEmptyEntries) {
  Set(1, 1, 17, 99, "");
  At(1, 1).name = "";
  Set(2, 2, 17, 60, "Guarda");
  const Selection side = BuildSelection(state(), 16, 17);
  EXPECT_EQ(side[1].name, std::string_view("Guarda"));
  EXPECT_EQ(side[2].strength, 0);
}

TEST_F(SelectionTest, ScreenShowsTheSideWithItsColours) {
  state().userTeam = 4;
  Set(4, 1, 17, 88, "Guarda da Casa");
  At(4, 1).seasonGoals = 1;
  At(4, 1).totalGoals = 40000;
  Set(7, 8, 17, 100, "Médio");
  Set(7, 9, 17, 35, "Fraco");
  const GameState before = state();
  Show('1');
  EXPECT_EQ(t.Row(1), "Selecção Nacional de Sub-17");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.ColourAt(26, 1), 14);
  struct Head {
    int column;
    const char* text;
  };
  const Head heads[] = {{1, "P"}, {4, "Nome"}, {30, "Equipa"}, {50, "Id"}, {55, "For"}, {60, "Gol"}, {65, "TGl"}};
  for (const Head& h : heads) {
    EXPECT_EQ(t.TextAt(h.column, 3, static_cast<int>(std::string(h.text).size())), h.text);
    EXPECT_EQ(t.ColourAt(h.column, 3), 15);
  }
  // Entry 1: the user's club's goalkeeper, club in yellow.
  EXPECT_EQ(t.TextAt(1, 5, 1), "G");
  EXPECT_EQ(t.ColourAt(1, 5), 14);
  EXPECT_EQ(t.TextAt(4, 5, 15), "Guarda da Casa ");
  EXPECT_EQ(t.ColourAt(4, 5), 15);
  EXPECT_EQ(t.TextAt(30, 5, 8), "Clube 4 ");
  EXPECT_EQ(t.ColourAt(30, 5), 14);
  EXPECT_EQ(t.TextAt(50, 5, 3), "17 ");
  EXPECT_EQ(t.ColourAt(50, 5), 13);
  EXPECT_EQ(t.TextAt(55, 5, 3), "88 ");
  EXPECT_EQ(t.ColourAt(55, 5), 9);
  EXPECT_EQ(t.TextAt(60, 5, 2), "1 ");
  EXPECT_EQ(t.ColourAt(60, 5), 2);
  EXPECT_EQ(t.TextAt(65, 5, 5), "40000");
  EXPECT_EQ(t.ColourAt(65, 5), 10);
  // Entry 8: another club in light cyan, strength 100 in light cyan too.
  EXPECT_EQ(t.TextAt(4, 12, 6), "Médio ");
  EXPECT_EQ(t.TextAt(30, 12, 8), "Clube 7 ");
  EXPECT_EQ(t.ColourAt(30, 12), 11);
  EXPECT_EQ(t.TextAt(55, 12, 3), "100");
  EXPECT_EQ(t.ColourAt(55, 12), 11);
  EXPECT_EQ(t.TextAt(55, 13, 3), "35 ");
  EXPECT_EQ(t.ColourAt(55, 13), 4);
  // Only the band's three players: every other entry shows its group letter
  // alone.
  const std::string letters = "GGDDDDDMMMMMAAAA";
  for (int e = 1; e <= 16; ++e) {
    if (e == 1 || e == 8 || e == 9) continue;
    EXPECT_EQ(t.Row(e + 4), letters.substr(static_cast<std::size_t>(e - 1), 1)) << "entry " << e;
    EXPECT_EQ(t.ColourAt(1, e + 4), 14);
  }
  // (88 + 100 + 35) / 16 = 13, the empty entries counting 0.
  EXPECT_EQ(t.Row(22), "Força média dos jogadores: 13");
  EXPECT_EQ(t.ColourAt(1, 22), 15);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  GameState after = state();
  EXPECT_EQ(after.menuKey, '1');
  after.menuKey = before.menuKey;
  EXPECT_EQ(after, before);
}

// A saved game may hold any position letter in any slot; the side shows the
// letter the player carries, as his squad screen does, and an empty entry
// its group's letter.
TEST_F(SelectionTest, FilledEntryShowsThePlayersOwnLetter) {
  Set(3, 13, 17, 90, "Avançado");
  At(3, 13).position = 'M';
  Show('1');
  EXPECT_EQ(t.TextAt(1, 17, 12), "M  Avançado ");
  EXPECT_EQ(t.ColourAt(1, 17), 14);
  EXPECT_EQ(t.Row(18), "A");
}

// A 40-character name is cut one cell before the club's column, as on the
// squad screen: "Alvoradense FC" stays whole after it.
TEST_F(SelectionTest, ALongNameIsCutBeforeTheClub) {
  const std::string forty = "Bartolomeu Fernandes Albuquerque Pereira";
  Set(3, 1, 17, 99, forty);
  state().teams[3].name = "Alvoradense FC";
  Show('1');
  EXPECT_EQ(t.TextAt(4, 5, 26), forty.substr(0, 25) + " ");
  EXPECT_EQ(t.TextAt(30, 5, 15), "Alvoradense FC ");
  EXPECT_EQ(t.TextAt(50, 5, 2), "17");
}

TEST_F(SelectionTest, SingleGoalkeeperLeavesTheSecondEntryEmpty) {
  for (int c = 1; c <= 14; ++c)
    for (int j = 1; j <= 16; ++j) Set(c, j, j <= 2 ? 15 : 13, 60);
  Set(12, 2, 14, 77, "Único");
  Show('3');
  EXPECT_EQ(t.Row(1), "Selecção Nacional de Sub-14");
  EXPECT_EQ(t.TextAt(4, 5, 6), "Único ");
  EXPECT_EQ(t.TextAt(30, 5, 8), "Clube 12");
  EXPECT_EQ(t.Row(6), "G");
  // (77 + 14 x 60) / 16 = 917 / 16 = 57.
  EXPECT_EQ(t.Row(22), "Força média dos jogadores: 57");
}

TEST_F(SelectionTest, MenuWaitsForOneOfItsKeys) {
  for (int c = 1; c <= 14; ++c) Set(c, 3, 16, 70 + c);
  t.keys.Keys({'0', '4', 'a', 27, 13, key::kDown, '2', 13});
  t.Run(NationalSelectionsMenu);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(state().menuKey, '2');
  EXPECT_EQ(t.Row(1), "Selecção Nacional de Sub-16");
  EXPECT_EQ(t.TextAt(4, 7, 13), "Jogador 14-3 ");
}

TEST_F(SelectionTest, MenuScreen) {
  // The script ends while the menu still waits, so its screen can be read.
  t.keys.Keys({'x', '4'});
  EXPECT_NONFATAL_FAILURE(
      {
        try {
          NationalSelectionsMenu(t.game);
        } catch (const test::ScriptExhausted&) {
        }
      },
      "does not hold");
  EXPECT_EQ(t.Row(1), "Selecções Nacionais");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(2), "");
  EXPECT_EQ(t.Row(3), "1 - Sub-17");
  EXPECT_EQ(t.Row(4), "2 - Sub-16");
  EXPECT_EQ(t.Row(5), "3 - Sub-14");
  EXPECT_EQ(t.ColourAt(1, 3), 15);
  EXPECT_EQ(t.Row(24), "Escolha:");
}

}  // namespace
}  // namespace bolanova
