#include "savegame/save_game.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/title.hpp"
#include "savegame/bind.hpp"
#include "savegame/sample_state.hpp"
#include "savegame/save_file.hpp"
#include "support/test_game.hpp"

namespace bolanova::test {
namespace {

constexpr int kSaveYellow = 14;
constexpr int kSaveWhite = 15;
constexpr int kLightRed = 12;

struct SaveGameTest : ::testing::Test {
  SaveGameTest() { t.game.state = SampleState(); }
  bool Save() {
    // Starts false, so a call that never reaches the assignment inside the lambda counts as a
    // failed save.
    bool result = false;
    t.Run([&](Game& g) { result = SaveGame(g); });
    return result;
  }
  TestGame t;
};

TEST_F(SaveGameTest, AnsweringNoWritesNothing) {
  // 'x' and '1' are no answer to the question and must be swallowed without effect; only 'N'
  // settles it.
  t.keys.Keys({'x', '1', 'N'});
  const GameState before = t.game.state;
  // True means that nothing failed, not that a file was written: declining gives the same result
  // as a good save.
  EXPECT_TRUE(Save());
  EXPECT_EQ(t.Row(1), "Gravar o jogo");
  EXPECT_EQ(t.ColourAt(1, 1), kSaveYellow);
  EXPECT_EQ(t.Row(2), "");
  EXPECT_EQ(t.Row(3), "Quer gravar o jogo (s/n) :");
  EXPECT_EQ(t.ColourAt(1, 3), kSaveWhite);
  EXPECT_EQ(t.game.state.menuKey, 'N');
  EXPECT_EQ(t.files.writes, 0);
  EXPECT_TRUE(t.files.files.empty());
  GameState after = t.game.state;
  // The answer is kept in menuKey, so that field is put back before the whole state is compared;
  // any other difference still fails.
  after.menuKey = before.menuKey;
  EXPECT_TRUE(after == before);
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(SaveGameTest, WritesTheGameUnderItsNameAndSaysSo) {
  // One key answers the question, Line types the name and confirms it, and the last Enter
  // dismisses the closing "ENTER -> continuar".
  t.keys.Keys({'S'}).Line("liga").Enter();
  EXPECT_TRUE(Save());
  ASSERT_TRUE(t.files.Has("liga.sav"));
  EXPECT_EQ(t.files.Contents("liga.sav"), JoinCrLf(SaveFileLines(SampleState())));
  EXPECT_EQ(t.Row(18), "Nome do jogo a gravar: liga");
  EXPECT_EQ(t.Row(19), "");
  EXPECT_EQ(t.Row(20), "Jogo gravado -> liga.sav");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.game.state.menuKey, 'S');
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(SaveGameTest, FileIsCodePage850WithCrLf) {
  t.game.state.managerName = Utf8ToCp850("Zé Ação");
  t.keys.Keys({'s'}).Line("liga").Enter();
  ASSERT_TRUE(Save());
  const std::string& bytes = t.files.Contents("liga.sav");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(bytes.rfind("pt\r\nArtilheiro\r\n300\r\n", 0), 0u);
  // In code page 850 é is 0x82, ç is 0x87 and ã is 0xC6, one byte each. A hex escape takes in
  // every hex digit after it, so the text following one here must not begin with such a digit.
  EXPECT_NE(bytes.find("\r\nZ\x82 A\x87\xC6o\r\n"), std::string::npos);
  std::size_t lineEnds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    ++lineEnds;
    // The test i > 0 comes first to keep bytes[i - 1] inside the string when the very first byte
    // is a line feed.
    ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a bare LF at byte " << i;
  }
  // Counts terminators, so the last line must end in CR LF too.
  EXPECT_EQ(lineEnds, 1960u);
}

TEST_F(SaveGameTest, LongNameIsCutToEightCharacters) {
  // Ten letters typed, eight kept: "campeonato" becomes "campeona", and the extension is added
  // after the cut.
  t.keys.Keys({'s'}).Line("campeonato").Enter();
  EXPECT_TRUE(Save());
  EXPECT_TRUE(t.files.Has("campeona.sav"));
  EXPECT_EQ(t.files.files.size(), 1u);
  EXPECT_EQ(t.Row(20), "Jogo gravado -> campeona.sav");
}

TEST_F(SaveGameTest, AccentedNameIsUtf8OnDisk) {
  t.keys.Keys({'s'}).Line("Ação").Enter();
  EXPECT_TRUE(Save());
  EXPECT_TRUE(t.files.Has("Ação.sav"));
  EXPECT_EQ(t.Row(20), "Jogo gravado -> Ação.sav");
}

// Names that would be empty or put the file outside the current directory
// bring the prompt back; the next good name is saved, nothing else.
TEST_F(SaveGameTest, RefusedNamesAskAgain) {
  const char* refused[] = {"", ".", "..", "a/b", "../../etc/passwd", "/tmp/x", "c:\\jogos", "   ", " ", "        x"};
  t.keys.Keys({'s'});
  for (const char* name : refused) t.keys.Line(name);
  t.keys.Line("liga").Enter();
  EXPECT_TRUE(Save());
  EXPECT_EQ(t.files.writes, 1);
  EXPECT_EQ(t.files.files.size(), 1u);
  EXPECT_TRUE(t.files.Has("liga.sav"));
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST(SaveName, Rules) {
  const std::pair<const char*, bool> cases[] = {
      {"liga", true},
      {"a", true},
      {".a", true},
      {"...", true},
      {"a.b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"/", false},
      {"a/", false},
      {"\\", false},
      // Blanks alone are no name; blanks with something else are kept.
      {" ", false},
      {"   ", false},
      {"        ", false},
      {" a", true},
      {"a b", true},
      {"liga ", true},
  };
  for (auto [name, ok] : cases) EXPECT_EQ(IsSaveName(name), ok) << '"' << name << '"';
}

TEST_F(SaveGameTest, OverwritesAnEarlierSaveWithoutAsking) {
  t.files.Add("liga.sav", "old\r\n");
  // There is no key here for a question about replacing the file.
  t.keys.Keys({'s'}).Line("liga").Enter();
  EXPECT_TRUE(Save());
  EXPECT_EQ(t.files.Contents("liga.sav"), JoinCrLf(SaveFileLines(SampleState())));
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(SaveGameTest, ListsSavedGamesInTwoColumnsAbovePrompt) {
  std::vector<std::string> names;
  for (char c = 'a'; c <= 't'; ++c) names.push_back(std::string(1, c) + "jogo.sav");  // 20 names
  for (const auto& n : names) t.files.Add(n, "x");
  t.files.Add("notas.txt", "x");
  t.files.Add(".escondido.sav", "x");
  t.files.Add("pasta/outro.sav", "x");
  // The empty name is refused, which forces a second prompt and so a redrawn listing.
  t.keys.Keys({'s'}).Line("").Line("zz").Enter();
  ASSERT_TRUE(Save());
  // The listing comes back with the second prompt; the first 17 names fill
  // rows 1..17 of column 1, the rest go to column 16.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(t.TextAt(1, i + 1, 15), names[static_cast<std::size_t>(i)] + "      ");
  // Offset 15 is screen column 16. Name 17 lands on row 1 and name 19 on row 3, so row 4 holds a
  // first-column name alone.
  for (int i = 17; i < 20; ++i) EXPECT_EQ(t.Row(i - 16).substr(15), names[static_cast<std::size_t>(i)]);
  EXPECT_EQ(t.Row(4), names[3]);
  EXPECT_EQ(t.Row(18), "Nome do jogo a gravar: zz");
  const std::string screen = t.screen.Dump();
  // Left out of the listing: another extension, a leading dot, and a file in a subdirectory.
  EXPECT_EQ(screen.find("notas"), std::string::npos);
  EXPECT_EQ(screen.find("escondido"), std::string::npos);
  EXPECT_EQ(screen.find("outro"), std::string::npos);
}

// Names are listed sorted, their letters whatever their case, capitals
// first, whatever order the directory gives them in; a name beginning with
// '*' or '?' is a name like any other.
TEST_F(SaveGameTest, ListsTheSavedGamesSortedWhateverTheDirectorysOrder) {
  for (const char* name : {"zeta.sav", "Beta.sav", "alfa.sav", "beta.sav", "*estrela.sav", "?sorte.sav", "Ação.sav",
                           "Zulu.sav", "10.sav", "2.sav"})
    t.files.Add(name, "x");
  t.files.listInReverse = true;
  t.keys.Keys({'s'}).Line("liga").Enter();
  ASSERT_TRUE(Save());
  const char* expected[] = {"*estrela.sav", "10.sav",   "2.sav",    "?sorte.sav", "alfa.sav",
                            "Ação.sav",     "Beta.sav", "beta.sav", "zeta.sav",   "Zulu.sav"};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(t.Row(row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(t.Row(11), "");
}

TEST_F(SaveGameTest, ListingShowsAccentedNamesAndCutsLongOnes) {
  t.files.Add("Ação.sav", "x");
  t.files.Add("um-nome-muito-comprido.sav", "x");
  t.keys.Keys({'s'}).Line("liga").Enter();
  ASSERT_TRUE(Save());
  EXPECT_EQ(t.Row(1), "Ação.sav");
  // Cut to 14 characters, which leaves one blank before the second column at 16.
  EXPECT_EQ(t.Row(2), "um-nome-muito-");
  EXPECT_EQ(t.Row(3), "");
}

// A full disk: the player is told the system's reason, the earlier file of
// that name is whole, and the game in memory is as it was.
TEST_F(SaveGameTest, FailedWriteShowsTheErrorAndLosesNothing) {
  t.files.Add("liga.sav", "the earlier save\r\n");
  t.files.failWrites["liga.sav"] = ENOSPC;
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Line("liga").Enter();
  EXPECT_FALSE(Save());
  EXPECT_EQ(t.files.Contents("liga.sav"), "the earlier save\r\n");
  EXPECT_EQ(t.Row(20), "O jogo não foi gravado: liga.sav: não há espaço livre no disco");
  EXPECT_EQ(t.ColourAt(1, 20), kLightRed);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  GameState after = t.game.state;
  after.menuKey = before.menuKey;
  EXPECT_TRUE(after == before);
}

// The new file is in place, but the system could not sync its directory:
// the game is saved and says so, adding that the disk may not have it yet;
// from the quit screen the game then ends as after any save.
TEST_F(SaveGameTest, ASaveInPlaceButNotSyncedIsSavedAndSaysTheDiskMayNotHaveIt) {
  t.files.Add("liga.sav", "the earlier save\r\n");
  // Unlike failWrites, this lets the new contents replace the old ones and reports only the sync
  // error.
  t.files.unsyncedWrites["liga.sav"] = EACCES;
  t.keys.Keys({'s'}).Line("liga").Enter();
  EXPECT_TRUE(Save());
  EXPECT_EQ(SplitLines(t.files.Contents("liga.sav")).size(), 1960u);
  EXPECT_EQ(t.Row(20), "Jogo gravado -> liga.sav");
  EXPECT_EQ(t.ColourAt(1, 20), 15);
  EXPECT_EQ(t.Row(21), "O disco pode ainda não o ter: permissão negada");
  EXPECT_EQ(t.ColourAt(1, 21), 14);
  EXPECT_EQ(t.Row(22), "");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  for (int r = 19; r <= 25; ++r) EXPECT_EQ(t.Row(r).find("não foi gravado"), std::string::npos) << r;
}

// Gives the quit-screen tests a game whose save action is bound, so that QuitGame can reach the
// save dialogue.
Actions Bound() {
  Actions a;
  BindSavegame(a);
  return a;
}

// From the quit screen, a save that fails goes back to the game instead of
// ending it.
TEST(SaveFromQuitScreen, FailedSaveReturnsInsteadOfQuitting) {
  TestGame t(Settings{}, Bound());
  t.game.state = SampleState();
  t.files.failWrites["liga.sav"] = EROFS;
  // The first 's' answers the quit screen, the second the save question.
  t.keys.Keys({'s', 's'}).Line("liga").Enter();
  bool quit = false;
  // GameExit is how QuitGame ends the game; a normal return means play goes on.
  try {
    QuitGame(t.game, false);
  } catch (const GameExit&) {
    quit = true;
  }
  EXPECT_FALSE(quit);
  EXPECT_EQ(t.Row(20), "O jogo não foi gravado: liga.sav: sistema de ficheiros só de leitura");
  EXPECT_FALSE(t.files.Has("liga.sav"));
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST(SaveFromQuitScreen, SavedGameThenFarewell) {
  TestGame t(Settings{}, Bound());
  t.game.state = SampleState();
  t.keys.Keys({'s', 's'}).Line("fim").Enter();
  EXPECT_THROW(QuitGame(t.game, false), GameExit);
  EXPECT_EQ(t.files.Contents("fim.sav"), JoinCrLf(SaveFileLines(SampleState())));
  EXPECT_EQ(t.Row(1), "Obrigado por jogar Bolanova v1.1");
}

TEST(SaveFromQuitScreen, NoToTheSecondQuestionQuitsWithoutSaving) {
  TestGame t(Settings{}, Bound());
  t.game.state = SampleState();
  // Declining the save returns true, as a good save does, so quitting continues to the farewell.
  t.keys.Keys({'s', 'n'});
  EXPECT_THROW(QuitGame(t.game, false), GameExit);
  EXPECT_EQ(t.files.writes, 0);
  EXPECT_EQ(t.Row(1), "Obrigado por jogar Bolanova v1.1");
}

}  // namespace
}  // namespace bolanova::test
