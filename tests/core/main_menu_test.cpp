/*
 * Drives the main menu with scripted keys and checks the fake screen's rows and colours, and the
 * order in which the game called the replaced actions. A pass has two steps that must run in this
 * order: ShowMainMenu draws the menu and leaves the accepted key in state.menuKey, then
 * RunMenuAction acts on that key. Recording stubs append to one global string, which the fixture
 * empties before each test. The remaining tests cover quitting, which ends in a GameExit
 * exception, the title screen, and the lines that the extras add.
 */
#include "core/main_menu.hpp"

#include <gtest/gtest.h>

#include "app/actions.hpp"
#include "core/console.hpp"
#include "core/title.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// Records the calls the core makes itself; the main menu's rows are the
// game's own.
std::string g_ran;  // test-only record, reset by every test
// Besides logging, it makes player 1 of the user's team a starter. The first round asks for
// tactics while the team has no formation, so without this change the second "6" in
// FirstRoundWithoutFormationAsksForTacticsFirst would ask again.
void RecordTactics(Game& g) {
  g_ran += "tactics;";
  g.state.teams[g.state.userTeam].players[1].status = SelectionStatus::Starter;
}
// The flag goes into the log as a digit: "round1;" for a round that is played ("6") and "round0;"
// for one that is only shown ("P").
void RecordRound(Game&, bool play) { g_ran += "round" + std::to_string(play ? 1 : 0) + ";"; }
void RecordEnd(Game&) { g_ran += "end;"; }
// Overwrites menuKey with 'n' before it reports success. The quit test relies on this to show that
// the exit still follows, after a single save, when saving has replaced the answer the player
// gave.
bool RecordSave(Game& g) {
  g_ran += "save;";
  g.state.menuKey = 'n';
  return true;
}
// Reports failure and leaves 's' in menuKey, the same key that asked for the save. The quit screen
// has to go by the returned false: the test expects one attempt and then a return to the game.
bool FailingSave(Game& g) {
  g_ran += "save-failed;";
  g.state.menuKey = 's';
  return false;
}
void RecordLoad(Game&) { g_ran += "load;"; }

// Starts from the real action table and replaces just five entries, so the other keys open the
// game's real screens and EachKeyRunsItsAction can check their titles.
Actions Recording() {
  Actions a = AllActions();
  a.chooseTactics = RecordTactics;
  a.playRound = RecordRound;
  a.endSeason = RecordEnd;
  a.saveGame = RecordSave;
  // The hook returns a bool while RecordLoad returns nothing, so the lambda logs the call and
  // answers false.
  a.loadGame = [](Game& g) {
    RecordLoad(g);
    return false;
  };
  return a;
}

// The log is global and outlives a test, so the constructor clears it. User team 3 and this
// manager give the "Zé Manel - Clube 3" line; the name is stored in code page 850, as the game's
// text is.
struct MenuTest : ::testing::Test {
  MenuTest() : t(Settings{}, Recording()) {
    g_ran.clear();
    test::FillLeague(t.game.state);
    t.game.state.userTeam = 3;
    t.game.state.managerName = "Zé Manel"_cp;
  }
  // One pass of the main loop for each key.
  void Press(std::initializer_list<int> keys) {
    // Each key gets a run of its own, so this suits keys whose action reads no further input. A
    // screen that waits for Enter needs its keys queued together, as in AboutScreen.
    for (int k : keys) {
      t.keys.Keys({k});
      t.Run([](Game& g) {
        ShowMainMenu(g);
        RunMenuAction(g);
      });
    }
  }
  // The menu as it waits for a key.
  void ShowMenu() {
    // Stops at the first read the script cannot answer. No key is accepted and no action runs, so
    // the screen stays exactly as the player would see it.
    t.RunUntilWaiting([](Game& g) { ShowMainMenu(g); });
  }
  TestGame t;
};

TEST_F(MenuTest, ShowsEveryItemOnItsRowDuringASeason) {
  t.game.state.matchday = 7;
  ShowMenu();
  // Screen rows count from 1 and the array from 0, hence rows[r - 1]. The empty strings are
  // checked too, so a line that slips into a gap fails. Matchday 7 supplies the "7ª" on row 10.
  const char* rows[] = {"MENU PRINCIPAL",
                        "",
                        "Zé Manel - Clube 3",
                        "",
                        "1 - Ver plantel",
                        "2 - Tácticas",
                        "3 - Ver outras equipas",
                        "4 - Classificação",
                        "5 - Estatísticas",
                        "6 - 7ª Jornada",
                        "7 - Histórico",
                        "8 - Selecção Nacional",
                        "9 - Captações",
                        "P - Ver Próxima Jornada",
                        "A - Acerca do jogo",
                        "G - Gravar jogo",
                        "C - Carregar jogo",
                        "S - Ligar Som",
                        "* - Sair"};
  for (int r = 1; r <= 19; ++r) EXPECT_EQ(t.Row(r), rows[r - 1]) << "row " << r;
  EXPECT_EQ(t.Row(24), "Escolha:");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.ColourAt(1, 5), 15);
}

TEST_F(MenuTest, AfterTheLastMatchdayOffersTheSeasonEndAndNoNextRound) {
  // Matchday 27 is past the last round. The "P" line disappears and what follows moves up one row,
  // so "A" goes from 15 to 14 and "*" from 19 to 18. The log must hold "end;" alone, which shows
  // that neither 'p' nor 'P' reached playRound.
  t.game.state.matchday = 27;
  t.game.state.soundOn = 1;
  Press({'p', 'P', '6'});
  EXPECT_EQ(t.Row(10), "6 - Fim do Campeonato");
  EXPECT_EQ(t.Row(14), "A - Acerca do jogo");
  EXPECT_EQ(t.Row(17), "S - Desligar Som");
  EXPECT_EQ(t.Row(18), "* - Sair");
  EXPECT_EQ(g_ran, "end;");
}

// Each key opens its screen (the first row the player sees there), or,
// for "6" and "P", plays or shows the round; a small letter does what its
// capital does.
TEST_F(MenuTest, EachKeyRunsItsAction) {
  struct KeyCase {
    char key;
    bool extras;
    const char* title;
    const char* ran;
  };
  // The keys for "6" and "P" open no screen, so the menu's own title is still on row 1 and the log
  // tells what happened. For the others the log stays empty, since the screen is still waiting for
  // its first key.
  const KeyCase cases[] = {
      {'1', false, "Clube 3", ""},
      {'2', false, "Tácticas de jogo", ""},
      {'3', false, "Plantéis", ""},
      {'4', false, "Classificação Geral - Início de Campeonato - Época 2026/2027", ""},
      {'5', false, "Estatísticas", ""},
      {'6', false, "MENU PRINCIPAL", "round1;"},
      {'7', false, "Histórico das classificações nas últimas 20 épocas", ""},
      {'8', false, "Selecções Nacionais", ""},
      {'9', false, "Captações", ""},
      {'P', false, "MENU PRINCIPAL", "round0;"},
      {'p', false, "MENU PRINCIPAL", "round0;"},
      {'G', false, "Gravar o jogo", ""},
      {'g', false, "Gravar o jogo", ""},
      {'C', false, "Carregar um jogo", ""},
      {'c', false, "Carregar um jogo", ""},
      {key::kCtrlR, false, "Truques", ""},
      {'K', true, "Carreira de Zé Manel", ""},
      {'k', true, "Carreira de Zé Manel", ""},
  };
  // One substitute is enough to count as a formation here. Without it "6" would first show the
  // tactics prompt and log "tactics;round1;" instead of "round1;".
  t.game.state.teams[3].players[1].status = SelectionStatus::Substitute;
  for (const KeyCase& c : cases) {
    g_ran.clear();
    t.game.settings.extras = c.extras;
    t.keys.Keys({c.key});
    // The screen opened waits for a key the script does not hold.
    t.keys.exhaustionFails = false;
    // A screen that waits leaves through ScriptExhausted with its rows intact, and the checks
    // below read them. The round keys return normally, so both ways out are accepted.
    try {
      ShowMainMenu(t.game);
      RunMenuAction(t.game);
    } catch (const test::ScriptExhausted&) {
    }
    // The key is printed as a number because Ctrl-R is not a printable character.
    EXPECT_EQ(t.Row(1), c.title) << "key " << static_cast<int>(c.key);
    EXPECT_EQ(g_ran, c.ran) << "key " << static_cast<int>(c.key);
  }
}

TEST_F(MenuTest, IgnoredKeysOnlyRewriteThePrompt) {
  // Only the final 's' is accepted; everything before it, Enter, Escape and an arrow included,
  // must be consumed without effect. Row 19 still in place and row 25 empty show that the rejected
  // keys neither scrolled the menu nor ran on below the prompt.
  t.keys.Keys({'0', 'x', 'Q', 13, 27, key::kDown, '#', 's'});
  t.Run([](Game& g) { ShowMainMenu(g); });
  EXPECT_EQ(t.game.state.menuKey, 's');
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.Row(19), "* - Sair");
  EXPECT_EQ(t.Row(25), "");
}

TEST_F(MenuTest, SoundKeyTogglesInBothCases) {
  Press({'S'});
  EXPECT_EQ(t.game.state.soundOn, 1);
  Press({'s'});
  EXPECT_EQ(t.game.state.soundOn, 0);
  EXPECT_EQ(g_ran, "");
}

TEST_F(MenuTest, FirstRoundWithoutFormationAsksForTacticsFirst) {
  // '6' picks the round, 'x' is ignored by the tactics prompt and Enter (13) moves on to the
  // tactics and then the round. The later Press goes straight to the round because RecordTactics
  // has left a starter in the team.
  t.keys.Keys({'6', 'x', 13});
  t.Run([](Game& g) {
    ShowMainMenu(g);
    RunMenuAction(g);
  });
  EXPECT_EQ(t.Row(1), "Escolha a táctica da sua equipa!");
  EXPECT_EQ(t.ColourAt(1, 1), 15);
  EXPECT_EQ(g_ran, "tactics;round1;");
  g_ran.clear();
  Press({'6'});
  EXPECT_EQ(g_ran, "round1;");
}

TEST_F(MenuTest, AboutScreen) {
  t.keys.Keys({'a', 13});
  t.Run([](Game& g) {
    ShowMainMenu(g);
    RunMenuAction(g);
  });
  EXPECT_EQ(t.Row(1), "Acerca do jogo:");
  EXPECT_EQ(t.Row(3), "Bolanova");
  EXPECT_EQ(t.Row(5), "Versão 1.1");
  EXPECT_EQ(t.Row(7), "Programado por Autor");
  EXPECT_EQ(t.Row(9), "Website: site.example");
  EXPECT_EQ(t.Row(11), "E-Mail: autor@site.example");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.ColourAt(1, 3), 14);
  EXPECT_EQ(t.ColourAt(1, 5), 13);
  EXPECT_EQ(t.ColourAt(1, 7), 13);
  EXPECT_EQ(t.ColourAt(1, 9), 12);
  EXPECT_EQ(t.ColourAt(1, 11), 12);
  EXPECT_EQ(t.ColourAt(1, 24), 15);
}

// A build without a website or an e-mail address shows none: their rows
// stay empty, and every other line keeps its row and colour.
TEST_F(MenuTest, AboutAndFarewellWithoutWebsiteOrEmailKeepTheirRows) {
  t.game.settings.website.clear();
  t.game.settings.email.clear();
  // The script serves two passes: 'a' and Enter for the about screen, then '*' and 'n' for
  // quitting without a save.
  t.keys.Keys({'a', 13, '*', 'n'});
  t.Run([](Game& g) {
    ShowMainMenu(g);
    RunMenuAction(g);
  });
  const std::vector<std::pair<int, std::string>> about = {
      {1, "Acerca do jogo:"},      {2, ""}, {3, "Bolanova"}, {4, ""},  {5, "Versão 1.1"}, {6, ""},
      {7, "Programado por Autor"}, {8, ""}, {9, ""},         {10, ""}, {11, ""},          {12, ""},
      {24, "ENTER -> continuar"}};
  for (const auto& [row, text] : about) EXPECT_EQ(t.Row(row), text) << "about, row " << row;
  EXPECT_EQ(t.ColourAt(1, 5), 13);
  EXPECT_EQ(t.ColourAt(1, 7), 13);
  try {
    ShowMainMenu(t.game);
    RunMenuAction(t.game);
  } catch (const GameExit&) {
  }
  const std::vector<std::pair<int, std::string>> farewell = {
      {1, "Obrigado por jogar Bolanova v1.1"}, {2, ""}, {3, ""}, {4, ""}, {5, "Programado por Autor"}, {6, ""}};
  for (const auto& [row, text] : farewell) EXPECT_EQ(t.Row(row), text) << "farewell, row " << row;
}

TEST_F(MenuTest, QuitWithoutSavingEndsWithStatusZero) {
  t.keys.Keys({'*', 'x', 'n'});
  // Starts at -1 so that a return without GameExit cannot pass for an exit with status 0. The 'x'
  // in the script must leave the quit question open.
  int status = -1;
  try {
    ShowMainMenu(t.game);
    RunMenuAction(t.game);
  } catch (const GameExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_ran, "");
  EXPECT_EQ(t.Row(1), "Obrigado por jogar Bolanova v1.1");
  EXPECT_EQ(t.Row(3), "Visite o website site.example para actualizações");
  EXPECT_EQ(t.Row(5), "Programado por Autor");
  EXPECT_EQ(t.Row(7), "");
}

TEST_F(MenuTest, QuitSavesOnYesAndStopsOnTheSaveAnswer) {
  t.keys.Keys({'*', 's'});
  EXPECT_THROW(
      {
        ShowMainMenu(t.game);
        RunMenuAction(t.game);
      },
      GameExit);
  EXPECT_EQ(g_ran, "save;");
}

TEST_F(MenuTest, AFailedSaveFromTheQuitScreenGoesBackToTheGame) {
  t.game.actions.saveGame = FailingSave;
  t.keys.Keys({'*', 'S'});
  t.Run([](Game& g) {
    ShowMainMenu(g);
    RunMenuAction(g);
  });
  EXPECT_EQ(g_ran, "save-failed;");
  EXPECT_NE(t.Row(1), "Obrigado por jogar Bolanova v1.1");
}

TEST_F(MenuTest, RejectedSavedGameShowsTheRedWarningWithoutAsking) {
  // The clock starts at 10 seconds and counts in hundredths, so a pause of 2 seconds leaves 1200,
  // and 1200 / 100 % 60 is 12.
  t.clock.SetTime(0, 0, 10, 0);
  // QuitGame is called here without the menu before it, so the colour is set by hand first.
  SetNormalColour(t.game);
  EXPECT_THROW(QuitGame(t.game, true), GameExit);
  EXPECT_EQ(t.keys.reads, 0);
  EXPECT_EQ(t.Row(7), "Não brinque com os jogos gravados...");
  EXPECT_EQ(t.ColourAt(1, 7), 4);
  EXPECT_EQ(t.ColourAt(1, 5), 15);
  EXPECT_EQ(t.clock.now / 100 % 60, 12);  // the 2-second pause
}

TEST(Title, CentredLinesAndEnter) {
  TestGame t;
  t.keys.Keys({' ', 13});
  t.Run(ShowTitle);
  // A centred text of n characters starts at column 40 - n / 2: 8 characters at 36, 10 at 35 and
  // 20 at 30. The space in the script is ignored; Enter ends the screen.
  EXPECT_EQ(t.TextAt(36, 10, 8), "Bolanova");
  EXPECT_EQ(t.TextAt(35, 12, 10), "Versão 1.1");
  EXPECT_EQ(t.TextAt(30, 14, 20), "Programado por Autor");
  EXPECT_EQ(t.ColourAt(36, 10), 14);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.ColourAt(1, 24), 15);
}

}  // namespace
}  // namespace bolanova

namespace bolanova {
namespace {

// With the extras, one more line after the last: every other line keeps its
// row, and without the extras "J" is a key the menu ignores.
TEST_F(MenuTest, TheExtrasAddTheSeasonToItsEndBelowTheLastLine) {
  t.game.settings.extras = true;
  t.game.state.matchday = 7;
  ShowMenu();
  EXPECT_EQ(t.Row(5), "1 - Ver plantel");
  EXPECT_EQ(t.Row(19), "* - Sair");
  EXPECT_EQ(t.Row(20), "J - Jogar até ao fim da época");
  EXPECT_EQ(t.Row(21), "K - Carreira");
  // Looks at the set of keys the menu accepted at its latest wait, so a line that is drawn but
  // whose key is not taken would still fail.
  EXPECT_EQ(t.keys.awaits.back().keys.find('J') != std::string::npos, true);
  EXPECT_EQ(t.keys.awaits.back().keys.find('K') != std::string::npos, true);
  // After the last matchday both the "P" and the "J" lines go, so "K" moves up two rows, from 21
  // to 19.
  t.game.state.matchday = 27;
  ShowMenu();
  EXPECT_EQ(t.Row(18), "* - Sair");
  EXPECT_EQ(t.Row(19), "K - Carreira");
  EXPECT_EQ(t.Row(20), "");
}

TEST_F(MenuTest, WithoutTheExtrasTheMenuIgnoresK) {
  t.game.settings.extras = false;
  // Both letters are read and the menu is still waiting afterwards, so neither was accepted as a
  // choice.
  t.keys.Keys({'k', 'K'});
  t.RunUntilWaiting([](Game& g) { ShowMainMenu(g); });
  EXPECT_EQ(t.Row(19), "* - Sair");
  EXPECT_EQ(t.Row(21), "");
  EXPECT_EQ(t.keys.awaits.back().keys.find('K'), std::string::npos);
  EXPECT_EQ(t.keys.awaits.back().keys.find('k'), std::string::npos);
}

TEST_F(MenuTest, WithoutTheExtrasTheMenuIgnoresJ) {
  t.game.state.matchday = 7;
  ShowMenu();
  EXPECT_EQ(t.Row(20), "");
  EXPECT_EQ(t.keys.awaits.back().keys.find('J'), std::string::npos);
  EXPECT_EQ(t.keys.awaits.back().keys.find('j'), std::string::npos);
}

}  // namespace
}  // namespace bolanova
