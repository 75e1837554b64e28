#include "savegame/load_game.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "app/actions.hpp"
#include "core/main_menu.hpp"
#include "platform/cp850.hpp"
#include "savegame/bind.hpp"
#include "savegame/sample_state.hpp"
#include "savegame/save_file.hpp"
#include "support/test_game.hpp"

namespace bolanova::test {
namespace {

constexpr int kYellow = 14;
constexpr int kWhite = 15;
constexpr int kRed = 4;

// The game in memory holds one state; the file on disk holds another.
struct LoadGameTest : ::testing::Test {
  LoadGameTest() {
    std::mt19937 rng(7);
    t.game.state = RandomState(rng);
    t.game.state.menuKey = 0;
    saved = SampleState();
  }
  void AddSave(const std::string& path, const GameState& s) { t.files.Add(path, JoinCrLf(SaveFileLines(s))); }
  // Runs LoadGame; true when it ended the program. `loaded` keeps what
  // LoadGame said.
  bool Load() {
    loaded.reset();
    try {
      t.Run([this](Game& g) { loaded = LoadGame(g); });
    } catch (const GameExit& e) {
      EXPECT_EQ(e.status, 0);
      report = e.report.utf8();
      return true;
    }
    return false;
  }
  // The state, with the answer to the question put back as it was.
  GameState StateWithoutAnswer(char answer) const {
    GameState s = t.game.state;
    EXPECT_EQ(s.menuKey, answer);
    s.menuKey = 0;
    return s;
  }
  TestGame t;
  GameState saved;
  std::optional<bool> loaded;
  std::string report;  // what goes to standard error after the farewell
};

TEST_F(LoadGameTest, AnsweringNoChangesNothing) {
  AddSave("liga.sav", saved);
  const GameState before = t.game.state;
  t.keys.Keys({'?', 'n'});
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.Row(1), "Carregar um jogo");
  EXPECT_EQ(t.ColourAt(1, 1), kYellow);
  EXPECT_EQ(t.Row(3), "Quer carregar um jogo gravado (s/n) :");
  EXPECT_EQ(t.ColourAt(1, 3), kWhite);
  EXPECT_TRUE(StateWithoutAnswer('n') == before);
  EXPECT_EQ(loaded, false);
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

// A game saved as "campeonato" is kept in campeona.sav: typed whole again it
// loads from there, with or without the extras; a file of the whole name
// still comes first.
TEST_F(LoadGameTest, ANameLongerThanEightLoadsTheFileItWasSavedAs) {
  for (bool extras : {false, true}) {
    t.game.settings.extras = extras;
    t.files.files.clear();
    AddSave("campeona.sav", saved);
    const GameState before = t.game.state;
    t.keys.Keys({'s'}).Line("campeonato");
    EXPECT_FALSE(Load());
    EXPECT_EQ(loaded, true) << extras;
    EXPECT_EQ(t.Row(18), "Nome do jogo gravado: campeonato");
    EXPECT_TRUE(StateWithoutAnswer('s') == AfterLoad(before, saved)) << extras;
    EXPECT_EQ(t.keys.Remaining(), 0u);

    GameState other = saved;
    other.managerName = "Outro";
    AddSave("campeonato.sav", other);
    t.keys.Keys({'s'}).Line("campeonato");
    EXPECT_FALSE(Load());
    EXPECT_EQ(t.game.state.managerName, "Outro") << extras;
    t.game.state = before;
  }
}

TEST_F(LoadGameTest, ANameLongerThanEightThatMatchesNoFileIsToldByItsCutName) {
  t.keys.Keys({'s'}).Line("campeonato");
  t.RunUntilWaiting([](Game& g) { LoadGame(g); });
  EXPECT_EQ(t.Row(20), "campeonato.sav: " + Cp850ToUtf8(NotFoundError().cp850()));
}

TEST_F(LoadGameTest, ReplacesTheStoredFieldsAndKeepsTheRest) {
  AddSave("liga.sav", saved);
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.Row(18), "Nome do jogo gravado: liga");
  EXPECT_EQ(t.Row(1), "liga.sav");
  EXPECT_TRUE(StateWithoutAnswer('s') == AfterLoad(before, saved));
  EXPECT_EQ(loaded, true);
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

// A saved game that an editor wrote back in UTF-8 (LF, maybe a byte order
// mark) loads as the code page 850 file did.
TEST_F(LoadGameTest, ASaveTurnedUtf8LoadsTheSame) {
  saved.managerName = std::string("Zé Conceição"_cp);
  saved.teams[2].name = std::string("Águias do Sul"_cp);
  saved.teams[2].players[5].name = std::string("Estêvão Guimarães"_cp);
  std::string utf8;
  for (const std::string& line : SaveFileLines(saved)) utf8 += Cp850ToUtf8(line) + "\n";
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
    t.files.Add("liga.sav", bytes);
    t.game.state.menuKey = 0;
    const GameState before = t.game.state;
    t.keys.Keys({'s'}).Line("liga");
    EXPECT_FALSE(Load());
    EXPECT_TRUE(StateWithoutAnswer('s') == AfterLoad(before, saved));
    EXPECT_EQ(t.keys.Remaining(), 0u);
  }
}

// A character that code page 850 lacks loads as '?', and the load says once
// which file held it before the game goes on.
TEST_F(LoadGameTest, ACharacterCodePage850LacksIsSaidOnce) {
  saved.managerName = "Mister Lukasz";
  std::string utf8;
  for (const std::string& line : SaveFileLines(saved)) utf8 += Cp850ToUtf8(line) + "\n";
  utf8.replace(utf8.find("Mister Lukasz"), 13, "Mister \xC5\x81ukasz");  // Łukasz
  t.files.Add("liga.sav", utf8);
  t.keys.Keys({'s'}).Line("liga").Enter();
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName.view(), "Mister ?ukasz");
  EXPECT_EQ(t.Row(20), "liga.sav: caracteres fora do código 850 trocados por ?");
  EXPECT_EQ(t.ColourAt(1, 20), kYellow);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(LoadGameTest, UnknownNamesAskAgain) {
  AddSave("liga.sav", saved);
  t.keys.Keys({'S'}).Line("nada").Line("../liga").Line("liga.sav").Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Treinador");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

// A name that cannot be loaded is asked again with the reason on row 20, in
// red, under the prompt.
TEST_F(LoadGameTest, ANameThatCannotBeLoadedSaysWhy) {
  AddSave("liga.sav", saved);
  struct Case {
    const char* typed;
    std::string reason;
  };
  for (const Case& c :
       {Case{"nada", "nada.sav: ficheiro ou directório inexistente"},
        Case{"../liga", "../liga.sav: o nome não pode ter /"}, Case{"pasta", "pasta.sav: não é um ficheiro normal"}}) {
    TestGame g;
    g.files = t.files;
    g.files.others.insert("pasta.sav");  // a directory of a saved game's name
    g.keys.Keys({'s'}).Line(c.typed);
    g.RunUntilWaiting([](Game& game) { LoadGame(game); });
    EXPECT_EQ(g.Row(1), "liga.sav");
    EXPECT_EQ(g.Row(18), "Nome do jogo gravado:");
    EXPECT_EQ(g.Row(20), c.reason) << c.typed;
    EXPECT_EQ(g.ColourAt(1, 20), 12) << c.typed;
  }
}

// A file whose name holds a character code page 850 lacks is listed with '?'
// for it, and typing the name as shown loads it; two names shown alike are
// told apart by nothing on the screen, and the reason says so.
TEST_F(LoadGameTest, ANameOutsideCodePage850LoadsAsItIsShown) {
  AddSave("\u20ACuro.sav", saved);
  t.keys.Keys({'s'}).Line("?uro");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Treinador");

  TestGame g;
  g.files.Add("\u20ACuro.sav", JoinCrLf(SaveFileLines(saved)));
  g.files.Add("\u20A4uro.sav", JoinCrLf(SaveFileLines(saved)));
  g.keys.Keys({'s'}).Line("?uro");
  g.RunUntilWaiting([](Game& game) { LoadGame(game); });
  EXPECT_EQ(g.Row(1), "?uro.sav");
  EXPECT_EQ(g.Row(2), "?uro.sav");
  EXPECT_EQ(g.Row(20), "?uro.sav: há mais de um ficheiro com este nome na lista");
}

// Lines after the layout's 1960 are not read: a file that other writers
// made longer loads, however much it holds there.
TEST_F(LoadGameTest, DataAfterTheLastLineIsNeitherReadNorRefused) {
  t.files.Add("liga.sav", JoinCrLf(SaveFileLines(saved)) + "mais uma linha\r\n" + std::string(4 << 20, 'x'));
  t.keys.Keys({'s'}).Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Treinador");
  EXPECT_LE(t.files.bytesRead, 2u * 65536u);
}

// Without a way back a player with no saved game would be held at the
// prompt for ever, and the game in progress lost.
TEST_F(LoadGameTest, AnEmptyNameGoesBackWithTheGameUntouched) {
  AddSave("liga.sav", saved);
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("nada").Line("");
  EXPECT_FALSE(Load());
  EXPECT_EQ(loaded, false) << "an empty name loads nothing";
  GameState after = t.game.state;
  after.menuKey = before.menuKey;
  EXPECT_TRUE(after == before);
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(LoadGameTest, SearchesThePathAndOpensTheFileWhereFound) {
  t.game.settings.searchPath = {"/jogos", "/outros"};
  GameState elsewhere = saved;
  elsewhere.managerName = "Do Caminho";
  AddSave("/outros/liga.sav", elsewhere);
  AddSave("/jogos/taca.sav", saved);
  t.keys.Keys({'s'}).Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Do Caminho");
}

TEST_F(LoadGameTest, CurrentDirectoryComesFirst) {
  t.game.settings.searchPath = {"/jogos"};
  GameState elsewhere = saved;
  elsewhere.managerName = "Do Caminho";
  AddSave("/jogos/liga.sav", elsewhere);
  AddSave("liga.sav", saved);
  t.keys.Keys({'s'}).Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Treinador");
}

TEST_F(LoadGameTest, AccentedNameFindsItsUtf8File) {
  AddSave("Ação.sav", saved);
  t.keys.Keys({'s'}).Line("Ação");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.Row(1), "Ação.sav");
  EXPECT_EQ(t.game.state.managerName, "Treinador");
}

TEST_F(LoadGameTest, UnreadableFileShowsWhyAndAsksAgain) {
  AddSave("liga.sav", saved);
  GameState other = saved;
  other.managerName = "Outro";
  AddSave("taca.sav", other);
  t.files.failReads["liga.sav"] = EACCES;
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("liga");
  t.RunUntilWaiting([](Game& g) { LoadGame(g); });
  EXPECT_EQ(t.Row(20), "liga.sav: permissão negada");
  EXPECT_EQ(t.ColourAt(1, 20), 12);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_TRUE(StateWithoutAnswer('s') == before);

  t.game.state = before;
  t.keys.Keys({'s'}).Line("liga").Enter().Line("taca");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.managerName, "Outro");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

// Every file the game cannot run with ends it through the quit screen with
// the red warning, and nothing of the file reaches the game.
struct BadFile {
  const char* name;
  int line;
  const char* value;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

constexpr int BlockLine(int club, int n) { return 28 + (club - 1) * 138 + n; }

const BadFile kBadFiles[] = {
    {"Strength30", BlockLine(2, 45), "30"},
    {"Strength105", BlockLine(14, 58), "105"},
    {"Age12", BlockLine(1, 59), "12"},
    {"Age18", BlockLine(9, 70), "18"},
    {"UserTeam0", 25, "0"},
    {"UserTeam15", 25, "15"},
    {"Matchday0", 28, "0"},
    {"Matchday28", 28, "28"},
    {"SeasonCount0", 27, "0"},
    {"StatusThree", BlockLine(4, 110), "3"},
    {"HistoryPlace15", BlockLine(6, 12), "15"},
    {"ManagerPlace15", 10, "15"},
    {"PositionQ", BlockLine(3, 130), "Q"},
    {"TextForNumber", BlockLine(5, 2), "muitos"},
    {"TooLargeForByte", BlockLine(5, 3), "300"},
    {"TotalGoalsTooLarge", BlockLine(5, 95), "70000"},
};

class LoadBadFileTest : public LoadGameTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(LoadBadFileTest, EndsTheGameWithTheWarning) {
  auto lines = SaveFileLines(saved);
  lines.at(static_cast<std::size_t>(GetParam().line - 1)) = GetParam().value;
  t.files.Add("liga.sav", JoinCrLf(lines));
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("liga");
  ASSERT_TRUE(Load());
  EXPECT_EQ(t.Row(1), "Obrigado por jogar Bolanova v1.1");
  EXPECT_EQ(t.Row(7), "Não brinque com os jogos gravados...");
  EXPECT_EQ(t.ColourAt(1, 7), kRed);
  EXPECT_TRUE(StateWithoutAnswer('s') == before);
  // After the farewell, standard error says where and why.
  const std::string where = "liga.sav: linha " + std::to_string(GetParam().line) + ": ";
  EXPECT_EQ(report.substr(0, where.size()), where);
  EXPECT_GT(report.size(), where.size());
}

TEST_F(LoadGameTest, ARefusedFileIsReportedWithItsLineAndWhy) {
  struct Case {
    int line;
    const char* value;
    std::string report;
  };
  for (const Case& c :
       {Case{BlockLine(2, 45), "105", "liga.sav: linha 211: o valor 105 está fora de 31..104"},
        Case{BlockLine(5, 2), "muitos", "liga.sav: linha 582: não é um número"},
        Case{BlockLine(3, 130), "Q", "liga.sav: linha 434: não é uma letra de posição (G, D, M ou A)"}}) {
    auto lines = SaveFileLines(saved);
    lines.at(static_cast<std::size_t>(c.line - 1)) = c.value;
    t.files.Add("liga.sav", JoinCrLf(lines));
    t.keys.Keys({'s'}).Line("liga");
    ASSERT_TRUE(Load());
    EXPECT_EQ(report, c.report);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST_F(LoadGameTest, ShortFileEndsTheGame) {
  auto lines = SaveFileLines(saved);
  lines.resize(1959);
  t.files.Add("liga.sav", JoinCrLf(lines));
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("liga");
  ASSERT_TRUE(Load());
  EXPECT_EQ(t.Row(7), "Não brinque com os jogos gravados...");
  EXPECT_TRUE(StateWithoutAnswer('s') == before);
  EXPECT_EQ(report, "liga.sav: linha 1960: o ficheiro acaba antes, e um jogo gravado tem 1960 linhas");
}

TEST_F(LoadGameTest, EmptyFileEndsTheGame) {
  t.files.Add("liga.sav", "");
  t.keys.Keys({'s'}).Line("liga");
  ASSERT_TRUE(Load());
  EXPECT_EQ(t.Row(7), "Não brinque com os jogos gravados...");
}

TEST_F(LoadGameTest, EdgeValuesLoad) {
  saved.teams[1].players[1].strength = 31;
  saved.teams[14].players[16].strength = 104;
  saved.teams[2].players[1].age = 13;
  saved.teams[2].players[2].age = 17;
  AddSave("liga.sav", saved);
  t.keys.Keys({'s'}).Line("liga");
  EXPECT_FALSE(Load());
  EXPECT_EQ(t.game.state.teams[1].players[1].strength, 31);
  EXPECT_EQ(t.game.state.teams[14].players[16].strength, 104);
}

// Saving in one game and loading in another gives back every stored field,
// through the screens and the file bytes.
TEST(SaveAndLoad, RandomGamesComeBackWhole) {
  std::mt19937 rng(1960);
  Actions a;
  BindSavegame(a);
  for (int round = 0; round < 25; ++round) {
    TestGame from(Settings{}, a), to(Settings{}, a);
    from.game.state = RandomState(rng);
    to.game.state = RandomState(rng);
    const GameState before = to.game.state;
    from.keys.Keys({'s'}).Line("jogo").Enter();
    from.Run([](Game& g) { EXPECT_TRUE(g.actions.saveGame(g)); });
    to.files.files = from.files.files;
    to.keys.Keys({'s'}).Line("jogo");
    to.Run([](Game& g) { g.actions.loadGame(g); });
    GameState expected = AfterLoad(before, from.game.state);
    expected.menuKey = 's';
    ASSERT_TRUE(to.game.state == expected) << "round " << round;
  }
}

// At start-up the load question comes after the title; a loaded game goes
// straight to the main menu, without a new game.
TEST(LoadAtStartUp, LoadedGameGoesToTheMenu) {
  Actions a;
  a.menu = MainMenu();
  BindSavegame(a);
  TestGame t(Settings{}, a);
  GameState saved = SampleState();
  saved.matchday = 9;
  t.files.Add("liga.sav", JoinCrLf(SaveFileLines(saved)));
  t.keys.Enter().Keys({'s'}).Line("liga").Keys({'*', 'n'});
  EXPECT_THROW(StartUp(t.game), GameExit);
  EXPECT_EQ(t.game.state.managerName, "Treinador");
  EXPECT_EQ(t.game.state.matchday, 9);
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

}  // namespace
}  // namespace bolanova::test
