// The extras' way back: Esc leaves the tactics menu, the club list, the
// selections, scouting and the save and load name prompts as the original's
// own way out would leave them (the same state, the same draws), quitting
// asks once whether to save, and a saved game refused from the menu leaves
// the game in progress as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/actions.hpp"
#include "core/console.hpp"
#include "core/main_menu.hpp"
#include "core/title.hpp"
#include "savegame/load_game.hpp"
#include "savegame/save_file.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

constexpr int kEsc = key::kEscape;

struct WayBackGame {
  explicit WayBackGame(bool extras) : t(WithExtras(extras), AllActions()) {
    test::FillLeague(t.game.state);
    t.game.state.userTeam = 4;
    std::vector<std::string> names;
    for (int i = 1; i <= 80; ++i) names.push_back("Nome" + std::to_string(i));
    for (int i = 1; i <= 80; ++i) names.push_back("Apelido" + std::to_string(i));
    t.files.AddLines("nomes.pt", names);
  }
  static Settings WithExtras(bool extras) {
    Settings s;
    s.extras = extras;
    return s;
  }
  // One pass of the main loop: the menu key, then the screen's keys.
  void Pass(int menuKey, const std::vector<int>& keys) {
    t.keys.Keys({menuKey});
    for (int k : keys) t.keys.Keys({k});
    t.Run([](Game& g) {
      ShowMainMenu(g);
      RunMenuAction(g);
    });
  }
  TestGame t;
};

// The stored game, as a saved game would hold it.
std::vector<std::string> Kept(const Game& game) { return SaveFileLines(game.state); }

struct WayBackCase {
  const char* name;
  int menuKey;
  // The keys up to the screen that Esc leaves, with Esc last.
  std::vector<int> withEscape;
  // The original's way out of the same place (empty where it has none).
  std::vector<int> originalWayOut;
  // The title the player sees last before the menu comes back.
  const char* lastTitle;
};

const WayBackCase kWayBackCases[] = {
    {"Tactics", '2', {kEsc}, {}, "Tácticas de jogo"},
    {"ClubList", '3', {kEsc}, {}, "Plantéis"},
    {"Selections", '8', {kEsc}, {}, "Selecções Nacionais"},
    {"ScoutingOffer", '9', {kEsc}, {'n'}, "Captações"},
    {"ScoutingSwap", '9', {'s', kEsc}, {'s', '0'}, "Clube 4"},
    {"SaveName", 'g', {'s', kEsc}, {'n'}, ""},
    {"LoadName", 'c', {'s', kEsc}, {'n'}, ""},
    {"ForcedTactics", '6', {key::kEnter, kEsc}, {}, "Tácticas de jogo"},
    {"QuitQuestion", '*', {kEsc}, {}, "Gravar o jogo"},
    {"QuitSaveName", '*', {'s', kEsc}, {}, ""},
};

class EscapeLeaves : public ::testing::TestWithParam<WayBackCase> {};

TEST_P(EscapeLeaves, BackAtTheMenuWithTheGameAndTheDrawsAsTheyWere) {
  const WayBackCase& c = GetParam();
  WayBackGame esc(true);
  const std::vector<std::string> before = Kept(esc.t.game);
  const GameState stateBefore = esc.t.game.state;
  esc.Pass(c.menuKey, c.withEscape);
  EXPECT_EQ(esc.t.keys.Remaining(), 0u);
  if (c.lastTitle[0] != 0) {
    EXPECT_EQ(esc.t.Row(1), c.lastTitle) << esc.t.screen.Dump();
  }
  EXPECT_EQ(Kept(esc.t.game), before);
  EXPECT_EQ(esc.t.game.state.teams, stateBefore.teams);
  EXPECT_TRUE(esc.t.files.List(".", "*.sav").empty());

  // The original's way out, where it has one, draws what Esc drew.
  WayBackGame original(true);
  if (!c.originalWayOut.empty()) original.Pass(c.menuKey, c.originalWayOut);
  EXPECT_EQ(esc.t.random.draws, original.t.random.draws);
  EXPECT_EQ(esc.t.game.state.scoutState, original.t.game.state.scoutState);
  EXPECT_TRUE(esc.t.game.state.candidate == original.t.game.state.candidate);

  // The menu comes back and the next round plays as it would have.
  esc.t.keys.Keys({'p', key::kEnter});
  esc.t.Run([](Game& g) {
    ShowMainMenu(g);
    RunMenuAction(g);
  });
  EXPECT_EQ(esc.t.Row(1), "Jogos de hoje");
}

INSTANTIATE_TEST_SUITE_P(Extras, EscapeLeaves, ::testing::ValuesIn(kWayBackCases),
                         [](const ::testing::TestParamInfo<WayBackCase>& p) { return std::string(p.param.name); });

// Without the extras Esc is one more key the screens ignore: they wait on.
TEST(EscapeWithoutExtras, IsIgnoredWhereTheOriginalHasNoWayBack) {
  struct Case {
    int menuKey;
    const char* title;
    const char* prompt;
  };
  for (const Case& c : {Case{'2', "Tácticas de jogo", "Escolha :"}, Case{'3', "Plantéis", "Escolha :"},
                        Case{'8', "Selecções Nacionais", "Escolha:"}}) {
    WayBackGame g(false);
    g.t.keys.Keys({c.menuKey, kEsc});
    g.t.RunUntilWaiting([](Game& game) {
      ShowMainMenu(game);
      RunMenuAction(game);
    });
    EXPECT_EQ(g.t.Row(1), c.title);
    EXPECT_EQ(g.t.Row(24), c.prompt);
    EXPECT_EQ(g.t.keys.Remaining(), 0u);
  }
}

TEST(QuitWithExtras, AsksOnceWhetherToSaveThenTheName) {
  WayBackGame g(true);
  g.t.keys.Keys({'*', 's'}).Line("liga").Enter();
  bool ended = false;
  try {
    g.t.Run([](Game& game) {
      ShowMainMenu(game);
      RunMenuAction(game);
    });
  } catch (const GameExit& e) {
    ended = true;
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_TRUE(ended);
  // After "s" the name prompt at once, no second question.
  ASSERT_GE(g.t.keys.awaits.size(), 3u);
  EXPECT_EQ(g.t.keys.awaits[2].kind, Awaited::Kind::Line);
  EXPECT_EQ(g.t.presenter.FirstWith(3, "Quer gravar o jogo (s/n) :"),
            g.t.presenter.LastWith(3, "Quer gravar o jogo (s/n) :"));
  EXPECT_NE(g.t.presenter.FirstWith(1, "Obrigado por jogar Bolanova v1.1"), nullptr);
  ASSERT_TRUE(g.t.files.Has("liga.sav"));
  EXPECT_EQ(g.t.files.Contents("liga.sav").substr(0, 4), "pt\r\n");
}

TEST(QuitWithExtras, AnsweringNoQuitsWithoutSaving) {
  WayBackGame g(true);
  g.t.keys.Keys({'*', 'n'});
  EXPECT_THROW(g.t.Run([](Game& game) {
    ShowMainMenu(game);
    RunMenuAction(game);
  }),
               GameExit);
  EXPECT_EQ(g.t.Row(1), "Obrigado por jogar Bolanova v1.1");
  EXPECT_TRUE(g.t.files.List(".", "*.sav").empty());
}

// A saved game cut short after its first 100 lines.
void AddTruncatedSave(WayBackGame& g) {
  std::vector<std::string> lines = SaveFileLines(g.t.game.state);
  lines.resize(100);
  lines[3] = "Outro Treinador";
  g.t.files.AddLines("mau.sav", lines);
}

TEST(RefusedLoadWithExtras, FromTheMenuTheGameGoesOnWithTheReasonShown) {
  WayBackGame g(true);
  AddTruncatedSave(g);
  const GameState before = g.t.game.state;
  g.t.keys.Keys({'c', 's'}).Line("mau").Enter();
  g.t.Run([](Game& game) {
    ShowMainMenu(game);
    RunMenuAction(game);
  });
  EXPECT_EQ(g.t.keys.Remaining(), 0u);
  EXPECT_EQ(g.t.Row(20), "Este jogo gravado não pode ser carregado:");
  EXPECT_NE(g.t.Row(21).find("mau.sav: linha 101: o ficheiro acaba antes, e um jogo gravado tem 1960 linhas"),
            std::string::npos)
      << g.t.Row(21);
  EXPECT_EQ(g.t.ColourAt(1, 21), 12);
  EXPECT_EQ(g.t.Row(24), "ENTER -> continuar");
  GameState after = g.t.game.state;
  after.menuKey = before.menuKey;
  EXPECT_TRUE(after == before);
  g.t.keys.Keys({'5', key::kEnter});
  g.t.RunUntilWaiting([](Game& game) { MainLoop(game); });
  EXPECT_EQ(g.t.Row(3), "Treinador - Clube 4");
}

TEST(RefusedLoadWithExtras, AtTheStartTheNameIsAskedAgain) {
  WayBackGame g(true);
  AddTruncatedSave(g);
  g.t.keys.Keys({'s'}).Line("mau").Enter();
  g.t.RunUntilWaiting([](Game& game) { LoadGame(game, LoadCall::AtStart); });
  EXPECT_NE(g.t.presenter.FirstWith(20, "Este jogo gravado não pode ser carregado:"), nullptr);
  EXPECT_EQ(g.t.Row(18), "Nome do jogo gravado:");
  EXPECT_EQ(g.t.Row(1), "mau.sav");
}

TEST(RefusedLoadWithoutExtras, TheOriginalFarewellStands) {
  WayBackGame g(false);
  AddTruncatedSave(g);
  g.t.keys.Keys({'c', 's'}).Line("mau");
  EXPECT_THROW(g.t.Run([](Game& game) {
    ShowMainMenu(game);
    RunMenuAction(game);
  }),
               GameExit);
  EXPECT_EQ(g.t.Row(1), "Obrigado por jogar Bolanova v1.1");
  EXPECT_EQ(g.t.Row(7), "Não brinque com os jogos gravados...");
}

}  // namespace
}  // namespace bolanova
