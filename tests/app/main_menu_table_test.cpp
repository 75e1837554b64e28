#include <gtest/gtest.h>

#include "app/actions.hpp"
#include "core/main_menu.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// The game's own main menu, drawn while the season runs (every line that
// can show, shows): each row's line is on the screen, in the table's order
// from row 5 with nothing after the last, each row runs a screen, and the
// keys the menu waits for are exactly its rows' keys, a capital with its
// small letter.
struct TableCase {
  bool extras;
  const char* keys;
  int lastLineRow;
};

class MainMenuTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(MainMenuTableTest, EveryLineShownIsBoundAndEveryKeyTakenIsShown) {
  Settings settings;
  settings.extras = GetParam().extras;
  TestGame t(settings, AllActions());
  test::FillLeague(t.game.state);
  t.game.state.userTeam = 3;
  t.game.state.matchday = 7;
  t.RunUntilWaiting([](Game& g) { ShowMainMenu(g); });

  int row = 5;
  for (const MenuItem& item : MainMenu()) {
    EXPECT_NE(item.run, nullptr) << "key " << static_cast<int>(item.key) << " runs nothing";
    if (item.extrasOnly && !GetParam().extras) continue;
    if (item.line == nullptr) {
      // The cheat screen's key is the one no line tells of.
      EXPECT_EQ(item.key, key::kCtrlR);
      continue;
    }
    EXPECT_EQ(t.Row(row), Cp850ToUtf8(item.line(t.game.state))) << "row " << row;
    ++row;
  }
  EXPECT_EQ(row - 1, GetParam().lastLineRow);
  EXPECT_EQ(t.Row(row), "");
  EXPECT_EQ(t.Row(24), "Escolha:");
  ASSERT_FALSE(t.keys.awaits.empty());
  EXPECT_EQ(t.keys.awaits.back().keys, GetParam().keys);
  EXPECT_FALSE(t.keys.awaits.back().foldCase);
}

INSTANTIATE_TEST_SUITE_P(Editions, MainMenuTableTest,
                         ::testing::Values(TableCase{false, "123456789PpAaGgCcSs*\x12", 19},
                                           TableCase{true, "123456789PpAaGgCcSs*\x12JjKk", 21}));

}  // namespace
}  // namespace bolanova
