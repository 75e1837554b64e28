/*
 * Exercises the set-up of a new game against a fake file system, keyboard, clock and random
 * source. A data set is a pair of files that share a code: equipas.<code> with two listing texts
 * and 14 clubs, and nomes.<code> with 80 first names and then 80 surnames. ChooseNationality lists
 * the sets and repeats its question until a code serves; NewGame does this too and then fills the
 * game state with clubs and squads. ChooseGameMode is tested separately on a ready-made league,
 * since it needs the clubs in place. Tests that look at a refusal stop the run at the next wait
 * for a key.
 */
#include "core/new_game.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <set>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// Builds a complete TeamFile of 16 lines. The listing texts take indexes 0 and 1, so club k is at
// index k + 1; tests that damage one club count from there.
std::vector<std::string> TeamLines(const std::string& a, const std::string& b, const std::string& prefix) {
  std::vector<std::string> lines{a, b};
  for (int k = 1; k <= 14; ++k) lines.push_back(prefix + " " + std::to_string(k));
  return lines;
}

// First name k is at index k - 1 and surname k at 79 + k. Without surnames the last 80 lines are
// still there but empty, so the file keeps its 160 lines.
std::vector<std::string> NameLines(bool surnames = true) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 80; ++k) lines.push_back("Nome" + std::to_string(k));
  for (int k = 1; k <= 80; ++k) lines.push_back(surnames ? "Apelido" + std::to_string(k) : "");
  return lines;
}

// Starts each test with one complete data set, "pt", so that a test which adds a damaged one still
// has a code that ends the question.
struct NewGameTest : ::testing::Test {
  NewGameTest() {
    t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
    t.files.AddLines("nomes.pt", NameLines());
  }
  TestGame t;
};

TEST_F(NewGameTest, ListsTheTeamFilesAndReadsTheCodeAfterTheTitle) {
  t.files.AddLines("equipas.br", TeamLines("Brasil", "Série Jovem", "Time"));
  t.files.AddLines("nomes.br", NameLines());
  t.keys.Line("br");
  t.Run(ChooseNationality);
  EXPECT_EQ(t.Row(1), "Nacionalidade das equipas: br");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(3), "Disponíveis:");
  // A set, so this test does not depend on the order of the rows; TheListIsSortedByCode checks
  // that.
  std::set<std::string> listed{t.Row(5), t.Row(6)};
  EXPECT_EQ(listed, (std::set<std::string>{"Brasil (Série Jovem)", "Portugal (Liga Jovem)"}));
  EXPECT_EQ(t.ColourAt(1, 5), 15);
  EXPECT_EQ(t.game.state.dataSet, "br");
}

TEST_F(NewGameTest, ACodeIsCutToThreeAndAnUnknownOneAsksAgain) {
  t.files.AddLines("equipas.ang", TeamLines("Angola", "Girabola", "Clube"));
  t.files.AddLines("nomes.ang", NameLines());
  // Four answers, three of them refused: an unknown code, an empty one, and "../pt", which is cut
  // to "../" and names no data set. "angolano" is cut to "ang" and serves. Nothing remaining in
  // the script shows that each answer was read.
  t.keys.Line("xx").Line("").Line("../pt").Line("angolano");
  t.Run(ChooseNationality);
  EXPECT_EQ(t.game.state.dataSet, "ang");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(NewGameTest, ACodeInCapitalsFindsTheFilesInSmallLetters) {
  t.keys.Line("PT");
  t.Run(ChooseNationality);
  // The state keeps the code as the files spell it, not as it was typed.
  EXPECT_EQ(t.game.state.dataSet, "pt");
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(NewGameTest, AnUnreadableTeamFileIsListedWithItsReasonAndTheOthersStillServe) {
  t.files.AddLines("equipas.xx", TeamLines("Xis", "Liga", "Clube"));
  // The file exists but reading it fails. Its listing texts cannot be known, so the row shows the
  // file name and the reason in their place.
  t.files.failReads["equipas.xx"] = EACCES;
  t.keys.Line("pt");
  t.Run(ChooseNationality);
  std::set<std::string> listed{t.Row(5), t.Row(6)};
  EXPECT_EQ(listed, (std::set<std::string>{"equipas.xx: permissão negada", "Portugal (Liga Jovem)"}));
  EXPECT_EQ(t.game.state.dataSet, "pt");
}

TEST_F(NewGameTest, ACodeWithOnlyOneOfItsFilesAsksAgain) {
  t.files.AddLines("equipas.es", TeamLines("España", "Liga", "Club"));
  // "es" has a TeamFile but no NameFile, so it is refused and the next line answers the repeated
  // question.
  t.keys.Line("es").Line("pt");
  t.Run(ChooseNationality);
  EXPECT_EQ(t.game.state.dataSet, "pt");
}

// An empty list says where the game looked and how to leave; a code that
// cannot serve is asked again, and "*" leaves through the farewell.
TEST(NewGameSearch, WithNoTeamFileTheListSaysWhereItLookedAndHowToLeave) {
  Settings s;
  s.dataDir = "/usr/share/bolanova";
  TestGame t(s);
  t.files.AddLines("nomes.pt", NameLines());
  t.keys.Line("pt").Line("d");
  // Both codes are refused, because a NameFile alone does not make a data set, and the run stops
  // at the third question.
  t.RunUntilWaiting(ChooseNationality);
  EXPECT_EQ(t.Row(1), "Nacionalidade das equipas:");
  EXPECT_EQ(t.Row(3), "Disponíveis:");
  EXPECT_EQ(t.Row(4), "");
  EXPECT_EQ(t.Row(5), "Não há nenhum ficheiro equipas.* em:");
  EXPECT_EQ(t.Row(6), "  /home/jogador");
  EXPECT_EQ(t.Row(7), "  /usr/share/bolanova");
  EXPECT_EQ(t.Row(8), "");
  EXPECT_EQ(t.Row(10), "ou escreva * e carregue em ENTER para sair do jogo.");
  // The title has 26 characters and a blank follows it, so typing starts at column 28 of row 1,
  // even after the list has been drawn below.
  EXPECT_EQ(t.screen.CursorColumn(), 28);
  EXPECT_EQ(t.screen.CursorRow(), 1);
  // "pt" and Enter are 3 reads, "d" and Enter are 2, and the sixth is the one that finds the
  // script empty.
  EXPECT_EQ(t.keys.reads, 6);  // both codes refused, it waits for a third

  t.keys.Line("*");
  EXPECT_THROW(t.Run(ChooseNationality), GameExit);
  EXPECT_EQ(t.Row(1), "Obrigado por jogar Bolanova v1.1");
  EXPECT_EQ(t.Row(7), "");  // no word about saved games
}

// A data set's files are read only as far as the game uses them: a TeamFile
// and a NameFile with megabytes after their lines cost the list, the check
// of a code and the new game no more than small ones do, and what follows
// their last used line changes nothing.
TEST(NewGameSearch, DataFilesAreReadOnlyAsFarAsTheyAreUsed) {
  TestGame t;
  // 8 MiB without a line end, so a reader that looked for the end of the line after the last one
  // it uses would go through all of it.
  const std::string junk(8 << 20, 'x');
  std::string team;
  for (const std::string& l : TeamLines("Portugal", "Liga Jovem", "Clube")) team += l + "\r\n";
  std::string names;
  for (const std::string& l : NameLines()) names += l + "\r\n";
  t.files.Add("equipas.pt", team + junk + "\r\n" + junk);
  t.files.Add("nomes.pt", names + junk);
  // The empty answer draws the list a second time, which adds two of the reads counted below.
  t.keys.Line("").Line("pt");
  t.Run(NewGame);
  EXPECT_EQ(t.game.state.teams[14].name, "Clube 14");
  EXPECT_EQ(t.files.reads, 8);  // two draws of the list, the check of the code, the new game: two files each
  // Allows an average of 64 KiB for each read, 512 KiB in all, which is far below the size of a
  // single tail.
  EXPECT_LE(t.files.bytesRead, 8u * 65536u) << "a file was read past the lines used";
}

TEST(NewGameSearch, DataFilesAreFoundAlongPathThenInTheDataDirectory) {
  Settings s;
  s.searchPath = {"/usr/games/bin"};
  s.dataDir = "/opt/bolanova";
  TestGame t(s);
  // The NameFile in PATH has no surnames and the one in the data directory has, so the players'
  // names tell which was read. The TeamFile is only in the data directory, which shows that each
  // file of a pair is searched for separately.
  t.files.AddLines("/usr/games/bin/nomes.pt", NameLines(false));
  t.files.AddLines("/opt/bolanova/equipas.pt", TeamLines("Portugal", "Dados", "Clube"));
  t.files.AddLines("/opt/bolanova/nomes.pt", NameLines(true));
  t.keys.Line("pt");
  t.Run(NewGame);
  EXPECT_EQ(t.Row(5), "Portugal (Dados)");  // the data directory's TeamFile is listed too
  EXPECT_EQ(t.game.state.teams[14].name, "Clube 14");
  // The NameFile in PATH comes first: no surnames there.
  EXPECT_EQ(t.game.state.teams[1].players[1].name.view().find(' '), std::string_view::npos);
}

TEST_F(NewGameTest, SetsEveryFieldASeasonNeeds) {
  // The last day before the season turns, so 2027 must give season 2026. The sound is switched on
  // beforehand to show that a new game keeps that setting.
  t.clock.date = Date{2027, 7, 31};
  t.game.state.soundOn = 1;
  t.keys.Line("pt");
  t.Run(NewGame);
  const GameState& s = t.game.state;
  EXPECT_EQ(s.seasonYear, 2026);
  EXPECT_EQ(s.seasonCount, 1);
  EXPECT_EQ(s.matchday, 1);
  EXPECT_EQ(s.scoutState, 0);
  EXPECT_EQ(s.topScorerGoals, 0);
  // With no goals scored yet, the top scorer's name is already filled in with the first player of
  // club 1.
  EXPECT_EQ(s.topScorerName.view(), s.teams[1].players[1].name.view());
  EXPECT_EQ(s.soundOn, 1);
  // Clubs and players are counted from 1. Ages run from 13 to 17, since the age is 13 plus a draw
  // from 0 to 4.
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(s.teams[i].name, "Clube " + std::to_string(i));
    EXPECT_EQ(s.teams[i].forwards, 0);
    for (int j = 1; j <= 16; ++j) {
      const Player& p = s.teams[i].players[j];
      EXPECT_EQ(p.position, PositionOfSlot(j));
      EXPECT_EQ(p.status, SelectionStatus::NotSelected);
      EXPECT_GE(p.age, 13);
      EXPECT_LE(p.age, 17);
    }
  }
  // Records 15 and 16 stay empty.
  EXPECT_EQ(s.teams[15], Team{});
  EXPECT_EQ(s.teams[16], Team{});
}

TEST(SeasonYear, TurnsOnTheFirstOfAugust) {
  // From August the season carries the current year, and from January to July the year before.
  EXPECT_EQ(SeasonYearFor({2030, 7, 31}), 2029);
  EXPECT_EQ(SeasonYearFor({2030, 8, 1}), 2030);
  EXPECT_EQ(SeasonYearFor({2030, 1, 1}), 2029);
  EXPECT_EQ(SeasonYearFor({2030, 12, 31}), 2030);
}

TEST_F(NewGameTest, LongClubNamesAreCutTo16) {
  std::vector<std::string> lines = TeamLines("Portugal", "Liga", "Clube");
  // Index 2 is club 1. The cut falls after "Sporting Clube d", which is 16 characters, and club 2
  // must still be read from its own line, not from the rest of this one.
  lines[2] = "Sporting Clube da Ribeira Alta";
  t.files.AddLines("equipas.pt", lines);
  t.keys.Line("pt");
  t.Run(NewGame);
  EXPECT_EQ(t.game.state.teams[1].name, "Sporting Clube d");
  EXPECT_EQ(t.game.state.teams[2].name, "Clube 2");
}

// A data set that cannot serve is listed with its reason in red after its
// listing texts; typing its code shows the reason on row 2 and asks again.
TEST(DataSetReasons, ADataSetThatCannotServeSaysWhy) {
  // One damaged data set "xx" and the reason it must give. No value in names leaves the NameFile
  // out altogether, which differs from a file that is there but cannot be read.
  struct Case {
    const char* name;
    std::vector<std::string> team;
    std::optional<std::vector<std::string>> names;  // none: no NameFile
    const char* unreadable;                         // a file that cannot be read
    std::string reason;
  };
  // Each set-up breaks one count. Four lines less the two listing texts leave 2 clubs; index 40 is
  // the 41st first name, so 79 remain; index 9 is club 8, so 13 remain. An empty line in the
  // middle lowers the count but does not end it.
  std::vector<std::string> fourLines{"Xis", "Liga", "Um", "Dois"};
  std::vector<std::string> twentyNames(20, "Nome");
  std::vector<std::string> gap = NameLines();
  gap[40] = "";
  std::vector<std::string> clubGap = TeamLines("Xis", "Liga", "Clube");
  clubGap[9] = "";
  const Case cases[] = {
      {"no NameFile", TeamLines("Xis", "Liga", "Clube"), std::nullopt, nullptr, "nomes.xx em falta"},
      {"a TeamFile of 4 lines", fourLines, NameLines(), nullptr, "equipas.xx tem 2 clubes de 14"},
      {"a club line empty", clubGap, NameLines(), nullptr, "equipas.xx tem 13 clubes de 14"},
      {"20 first names", TeamLines("Xis", "Liga", "Clube"), twentyNames, nullptr, "nomes.xx tem 20 nomes de 80"},
      {"a first name missing", TeamLines("Xis", "Liga", "Clube"), gap, nullptr, "nomes.xx tem 79 nomes de 80"},
      {"an unreadable NameFile", TeamLines("Xis", "Liga", "Clube"), NameLines(), "nomes.xx",
       "nomes.xx: permissão negada"},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
    t.files.AddLines("nomes.pt", NameLines());
    t.files.AddLines("equipas.xx", c.team);
    if (c.names) t.files.AddLines("nomes.xx", *c.names);
    if (c.unreadable != nullptr) t.files.failReads[c.unreadable] = EACCES;
    t.keys.Line("xx");
    // Typing the code brings the same reason up in two places: behind the listing on row 6 and
    // alone on row 2.
    t.RunUntilWaiting(ChooseNationality);
    const std::string listing = c.team[0] + " (" + c.team[1] + ")";
    EXPECT_EQ(t.Row(5), "Portugal (Liga Jovem)") << c.name;
    EXPECT_EQ(t.Row(6), listing + " " + c.reason) << c.name;
    EXPECT_EQ(t.ColourAt(1, 6), 15) << c.name;
    // The reason starts after the listing and one blank. "Xis (Liga)" has 10 characters, so the
    // red begins at column 12 while the listing before it keeps colour 15.
    EXPECT_EQ(t.ColourAt(static_cast<int>(listing.size()) + 2, 6), 4) << c.name;
    EXPECT_EQ(t.Row(2), c.reason) << c.name;
    EXPECT_EQ(t.ColourAt(1, 2), 4) << c.name;
    // After the refusal the cursor is back behind the title, ready for another code, and not at
    // the end of the reason.
    EXPECT_EQ(t.screen.CursorColumn(), 28) << c.name;
    EXPECT_EQ(t.screen.CursorRow(), 1) << c.name;
  }
}

// A data file's name that is a directory, a FIFO or a device, here or along
// the search, is told as such (and never opened); one that is nowhere is
// missing.
TEST(DataSetReasons, ANameThatIsNotARegularFileIsToldSo) {
  struct Case {
    const char* name;
    const char* other;  // the name that stands for something else
    const char* typed;
    const char* listed;  // row 6, "" when the data set is not listed
    const char* reason;  // row 2 after the code is typed
  };
  // The PATH cases show that a name which stands for something else is reported even when it lies
  // further along the search. In the last case "nomes.x" is a different name, so "nomes.xx" counts
  // as missing and not as a file of the wrong kind.
  const Case cases[] = {
      {"a NameFile", "nomes.xx", "xx", "Xis (Liga) nomes.xx não é um ficheiro normal",
       "nomes.xx não é um ficheiro normal"},
      {"a NameFile along PATH", "/usr/local/bin/nomes.xx", "xx", "Xis (Liga) nomes.xx não é um ficheiro normal",
       "nomes.xx não é um ficheiro normal"},
      {"a TeamFile", "equipas.yy", "yy", "", "equipas.yy não é um ficheiro normal"},
      {"a TeamFile in the data directory", "/usr/share/bolanova/equipas.yy", "yy", "",
       "equipas.yy não é um ficheiro normal"},
      {"something else of another name", "nomes.x", "xx", "Xis (Liga) nomes.xx em falta", "nomes.xx em falta"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.searchPath = {"/usr/local/bin"};
    s.dataDir = "/usr/share/bolanova";
    TestGame t(s);
    t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
    t.files.AddLines("nomes.pt", NameLines());
    // Supplies the healthy half of the pair, so the name put in others below is the only thing
    // wrong with the data set.
    if (std::string(c.typed) == "xx") t.files.AddLines("equipas.xx", TeamLines("Xis", "Liga", "Clube"));
    if (std::string(c.typed) == "yy") t.files.AddLines("nomes.yy", NameLines());
    // Names in others exist for the fake file system but are not regular files.
    t.files.others.insert(c.other);
    t.keys.Line(c.typed);
    t.RunUntilWaiting(ChooseNationality);
    EXPECT_EQ(t.Row(5), "Portugal (Liga Jovem)") << c.name;
    EXPECT_EQ(t.Row(6), c.listed) << c.name;
    EXPECT_EQ(t.Row(2), c.reason) << c.name;
    EXPECT_EQ(t.ColourAt(1, 2), 4) << c.name;
  }
}

// Lines too long for the bound of the reading: the reason is the lines, not
// the clubs or names past the bound, which were never read. Lines longer
// than 1024 bytes but within the bound are read up to their first 1024
// bytes and serve.
TEST(DataSetReasons, LinesTooLongToReadAreTheReason) {
  // 1 MiB for each line, so the lines needed cannot fit in what the game is willing to read.
  const std::string megabyte(1 << 20, 'x');
  std::vector<std::string> wideTeam = TeamLines("Xis", "Liga", "Clube");
  // Adds 2000 bytes to each of the 16 lines, about 32 KB in all: each line is over 1024 bytes, but
  // the file as a whole is small enough to be read.
  for (std::string& line : wideTeam) line += std::string(2000, '-');
  std::vector<std::string> hugeTeam = TeamLines("Xis", "Liga", "Clube");
  // Begins at index 2 and leaves the listing texts short, so the row can still show "Xis (Liga)"
  // before the reason.
  for (std::size_t k = 2; k < hugeTeam.size(); ++k) hugeTeam[k] += megabyte;
  std::vector<std::string> hugeNames = NameLines();
  for (std::string& line : hugeNames) line += megabyte;
  const struct {
    const char* name;
    std::vector<std::string> team;
    std::vector<std::string> names;
    std::string listed;
    std::string reason;
  } cases[] = {
      {"a TeamFile of 1 MB lines", hugeTeam, NameLines(), "Xis (Liga) equipas.xx tem linhas demasiado compridas",
       "equipas.xx tem linhas demasiado compridas"},
      {"a NameFile of 1 MB lines", TeamLines("Xis", "Liga", "Clube"), hugeNames,
       "Xis (Liga) nomes.xx tem linhas demasiado compridas", "nomes.xx tem linhas demasiado compridas"},
  };
  for (const auto& c : cases) {
    TestGame t;
    t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
    t.files.AddLines("nomes.pt", NameLines());
    t.files.AddLines("equipas.xx", c.team);
    t.files.AddLines("nomes.xx", c.names);
    t.keys.Line("xx");
    t.RunUntilWaiting(ChooseNationality);
    EXPECT_EQ(t.Row(6), c.listed) << c.name;
    EXPECT_EQ(t.Row(2), c.reason) << c.name;
  }
  TestGame t;
  t.files.AddLines("equipas.xx", wideTeam);
  t.files.AddLines("nomes.xx", NameLines());
  t.keys.Line("xx");
  t.Run(NewGame);
  // The first line is kept up to 1024 bytes, which is still more than a row holds, so row 5 shows
  // "Xis" and 77 dashes and the second listing text is not seen.
  const std::string listing = "Xis" + std::string(2000, '-');
  EXPECT_EQ(t.Row(5), listing.substr(0, 80));
  EXPECT_EQ(t.game.state.dataSet, "xx");
  // "Clube 14" has 8 characters, so the cut to 16 keeps 8 of the dashes.
  EXPECT_EQ(t.game.state.teams[14].name, "Clube 14--------");
}

// A name typed for its code ("Portugal") is cut to its first 3 characters;
// when their files are missing the reason says what is wanted. A code of 3
// characters or fewer, or another reason, is told as before.
TEST(DataSetReasons, ANameTypedForACodeIsToldACodeIsWanted) {
  // The added advice needs two things: the typed text was longer than 3 characters and a file is
  // missing. "Por" is the same code as "Portugal" after the cut but gets no advice, while "fifo"
  // and "curto" are cut yet fail for another reason.
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"Portugal", "equipas.Por em falta: escreva um dos códigos da lista (até 3 letras)"},
      {"zzzz", "equipas.zzz em falta: escreva um dos códigos da lista (até 3 letras)"},
      {"xisto", "nomes.xis em falta: escreva um dos códigos da lista (até 3 letras)"},
      {"zz", "equipas.zz em falta"},
      {"Por", "equipas.Por em falta"},
      {"fifo", "nomes.fif não é um ficheiro normal"},
      {"curto", "equipas.cur tem 2 clubes de 14"},
  };
  // The same files serve all cases: "xis" lacks its NameFile, "fif" has one that is not a regular
  // file, and "cur" has only 2 clubs.
  for (const auto& c : cases) {
    TestGame t;
    t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
    t.files.AddLines("nomes.pt", NameLines());
    t.files.AddLines("equipas.xis", TeamLines("Xis", "Liga", "Clube"));
    t.files.AddLines("equipas.fif", TeamLines("Fifo", "Liga", "Clube"));
    t.files.others.insert("nomes.fif");
    t.files.AddLines("equipas.cur", {"Curto", "Liga", "Um", "Dois"});
    t.files.AddLines("nomes.cur", NameLines());
    t.keys.Line(c.typed);
    t.RunUntilWaiting(ChooseNationality);
    EXPECT_EQ(t.Row(2), c.reason) << c.typed;
    EXPECT_EQ(t.ColourAt(1, 2), 4) << c.typed;
  }
}

TEST(DataSetReasons, MissingSurnamesStillServe) {
  TestGame t;
  std::vector<std::string> names = NameLines(false);
  // Drops the surname lines entirely, so the file ends after the 80th first name. First names are
  // required and surnames are not; a player without one has a name with no blank in it.
  names.resize(80);
  t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
  t.files.AddLines("nomes.pt", names);
  t.keys.Line("pt");
  t.Run(NewGame);
  EXPECT_EQ(t.Row(5), "Portugal (Liga Jovem)");
  EXPECT_EQ(t.game.state.dataSet, "pt");
  EXPECT_EQ(t.game.state.teams[1].players[1].name.view().find(' '), std::string_view::npos);
}

TEST(DataSetReasons, AnUnknownCodeSaysItsTeamFileIsMissingAndAnEmptyOneSaysNothing) {
  TestGame t;
  t.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
  t.files.AddLines("nomes.pt", NameLines());
  t.keys.Line("zz");
  t.RunUntilWaiting(ChooseNationality);
  EXPECT_EQ(t.Row(2), "equipas.zz em falta");
  TestGame u;
  u.files.AddLines("equipas.pt", TeamLines("Portugal", "Liga Jovem", "Clube"));
  // The empty answer comes after a refused one, so row 2 must lose the earlier reason as well as
  // show no new one.
  u.keys.Line("zz").Line("");
  u.RunUntilWaiting(ChooseNationality);
  EXPECT_EQ(u.Row(2), "");
  // "zz" and Enter are 3 reads, the lone Enter is the fourth, and the fifth finds no key.
  EXPECT_EQ(u.keys.reads, 5);  // two lines read, it waits for a third
}

TEST(DataSetReasons, TheListIsSortedByCode) {
  TestGame t;
  // The files are added out of order and each code is also its first listing text, so the rows
  // show the sorting directly.
  for (const char* code : {"pt", "es", "ao", "br"}) {
    t.files.AddLines(std::string("equipas.") + code, TeamLines(code, "Liga", "Clube"));
    t.files.AddLines(std::string("nomes.") + code, NameLines());
  }
  t.keys.Line("br");
  t.Run(ChooseNationality);
  EXPECT_EQ(t.Row(5), "ao (Liga)");
  EXPECT_EQ(t.Row(6), "br (Liga)");
  EXPECT_EQ(t.Row(7), "es (Liga)");
  EXPECT_EQ(t.Row(8), "pt (Liga)");
}

TEST(GenerateSquads, DrawsNameAgeStrengthInOrderAndClampsTheStrength) {
  TestGame t;
  NameLists names;
  for (int k = 1; k <= 80; ++k) {
    names.firstNames[k] = "F" + std::to_string(k);
    // Surname 7 is left empty so that slot 2 can show that neither a surname nor the blank before
    // it is added.
    names.surnames[k] = k == 7 ? "" : "S" + std::to_string(k);
  }
  // Club 1, slot 1: first name 3, surname 5, age 13 + 4 = 17, strength 77 + 24 = 101 -> 100.
  // Slot 2: first name 1, surname 7 (empty), age 13, strength 77 + 4.
  t.random.Expect(80, 2).Expect(80, 4).Expect(5, 4).Expect(25, 24);
  // Each Expect gives the range of a draw and its result, counted from 0, so 0 picks first name 1
  // and 6 picks surname 7. The range of the strength draw follows from the age just drawn: 25 for
  // age 17 in slot 1, but 5 for age 13 here. That is why the age has to be drawn first.
  t.random.Expect(80, 0).Expect(80, 6).Expect(5, 0).Expect(5, 4);
  GenerateSquads(t.game, names);
  const Team& club1 = t.game.state.teams[1];
  EXPECT_EQ(club1.players[1].name, "F3 S5");
  EXPECT_EQ(club1.players[1].age, 17);
  EXPECT_EQ(club1.players[1].strength, 100);
  EXPECT_EQ(club1.players[2].name, "F1");
  EXPECT_EQ(club1.players[2].strength, 81);
  // Four draws for each of 16 players in 14 clubs, 896 in all. An empty surname uses up its draw
  // like the others.
  EXPECT_EQ(t.random.draws.size(), 14u * 16u * 4u);
}

TEST(GenerateSquads, StrengthRangesByClubAndAge) {
  TestGame t;
  NameLists names;
  for (int seed = 1; seed <= 30; ++seed) {
    t.random.Seed(static_cast<std::uint64_t>(seed));
    GenerateSquads(t.game, names);
    for (int i = 1; i <= 14; ++i) {
      // The base falls by 3 with each club, from 77 for club 1 to 38 for club 14.
      const int base = 80 - 3 * i;
      for (int j = 1; j <= 16; ++j) {
        const Player& p = t.game.state.teams[i].players[j];
        // Older players get a wider range: up to 4 above the base at 13 and 14, 14 at 15 and 16,
        // and 24 at 17. At 17 club 14 gives 38 to 62, while club 1 gives 77 to 100 because of the
        // upper limit.
        const int spread = p.age <= 14 ? 4 : p.age <= 16 ? 14 : 24;
        EXPECT_GE(p.strength, std::max(base, 35));
        EXPECT_LE(p.strength, std::min(base + spread, 100)) << "club " << i << " age " << int(p.age);
      }
    }
  }
}

TEST(PlayerName, IsCutToFortyCharacters) {
  TestGame t;
  NameLists names;
  names.firstNames[1] = std::string(30, 'a');
  names.surnames[1] = std::string(30, 'b');
  t.random.Expect(80, 0).Expect(80, 0);
  // 30 characters and a blank leave room for 9 of the surname's 30, so the limit applies to the
  // joined name and not to its parts.
  EXPECT_EQ(DrawPlayerName(t.game, names), std::string(30, 'a') + " " + std::string(9, 'b'));
}

// ChooseGameMode shows clubs by name and hands one to the player, so the league is filled before
// it runs.
struct ModeTest : ::testing::Test {
  ModeTest() { test::FillLeague(t.game.state); }
  TestGame t;
};

TEST_F(ModeTest, CareerAsksAgainForAnEmptyNameAndDrawsOneOfTheLastFourClubs) {
  // '3' and 'x' are not modes and are ignored; '1' starts the career. The empty name is refused
  // and "Ana" is taken.
  t.keys.Keys({'3', 'x', '1'}).Line("").Line("Ana");
  // The club is 11 plus a draw from 0 to 3, so 3 gives club 14, the last one.
  t.random.Expect(4, 3);
  t.keys.Enter();
  t.Run(ChooseGameMode);
  EXPECT_EQ(t.game.state.managerName, "Ana");
  EXPECT_EQ(t.game.state.userTeam, 14);
  EXPECT_EQ(t.game.state.menuKey, '1');
  EXPECT_EQ(t.Row(1), "Ana:");
}

TEST_F(ModeTest, TheManagersNameKeepsTwoHundredAndFiftyFiveCharactersAndItsRow) {
  // A name of 255 is kept whole; typing on is refused, and the echo scrolls
  // along row 3 instead of running on to the rows below.
  std::string typed;
  // The letters run through the alphabet, so a part of the text taken from the wrong place would
  // not match, as it would with one repeated letter.
  for (int k = 0; k < 300; ++k) typed.push_back(static_cast<char>('a' + k % 26));
  t.keys.Keys({'1'}).Type(typed);
  t.RunUntilWaiting(ChooseGameMode);
  EXPECT_EQ(t.Row(3).substr(0, 20), "Escreva o seu nome: ");
  EXPECT_EQ(t.Row(3).size(), 79u);
  // The prompt takes 20 columns and the echo the next 59, which makes the 79 above. Of the 255
  // characters kept, the last 59 are visible, those from index 196 to 254.
  EXPECT_EQ(t.TextAt(21, 3, 59), typed.substr(255 - 59, 59));
  EXPECT_EQ(t.Row(4), "");

  TestGame g;
  test::FillLeague(g.game.state);
  // The first Enter ends the name and the second leaves the welcome screen.
  g.keys.Keys({'1'}).Type(typed).Enter().Enter();
  g.Run(ChooseGameMode);
  EXPECT_EQ(g.game.state.managerName.size(), 255u);
  EXPECT_EQ(g.game.state.managerName, typed.substr(0, 255));
}

TEST_F(ModeTest, ClubChoiceScreenAndItsKeys) {
  struct Case {
    int key;
    // The keys 1 to 9 stand for clubs 1 to 9 and A to E, in either case, for 10 to 14.
    int club;
  } cases[] = {{'1', 1}, {'9', 9}, {'A', 10}, {'a', 10}, {'b', 11}, {'C', 12}, {'d', 13}, {'e', 14}, {'E', 14}};
  for (const auto& c : cases) {
    TestGame g;
    test::FillLeague(g.game.state);
    // 'F', '0' and Enter name no club and must be ignored before the key under test; the last 13
    // leaves the welcome screen.
    g.keys.Keys({'2'}).Line("Rui").Keys({'F', '0', 13, c.key, 13});
    g.Run(ChooseGameMode);
    EXPECT_EQ(g.game.state.userTeam, c.club) << "key " << char(c.key);
    EXPECT_EQ(g.game.state.menuKey, '2');
  }
  TestGame g;
  test::FillLeague(g.game.state);
  g.keys.Keys({'2'}).Line("Rui");
  // No club key is given, so the run stops with the choice on the screen. Club k is on row k + 2,
  // from row 3 to row 16.
  g.RunUntilWaiting(ChooseGameMode);
  EXPECT_EQ(g.Row(1), "Seleccione a equipa que quer treinar");
  EXPECT_EQ(g.Row(3), "1 - Clube 1");
  EXPECT_EQ(g.Row(11), "9 - Clube 9");
  EXPECT_EQ(g.Row(12), "A - Clube 10");
  EXPECT_EQ(g.Row(16), "E - Clube 14");
  EXPECT_EQ(g.Row(24), "Escolha :");
}

TEST_F(ModeTest, WelcomeScreenCentresTheClubAndSoundsTheSignal) {
  t.game.state.teams[12].name = "Desportivo Norte";  // 16 characters start at column 32
  t.game.state.soundOn = 1;
  t.keys.Keys({'1'}).Line("Rui").Enter();
  // A draw of 1 gives club 12, the one renamed above.
  t.random.Expect(4, 1);
  t.Run(ChooseGameMode);
  EXPECT_EQ(t.TextAt(28, 2, 24), "Você foi contratado pelo");
  // Centring starts a text of n characters at column 40 - n / 2 with the half rounded down: 16
  // characters at 32, 24 at 28, and 39 at 40 - 19 = 21.
  EXPECT_EQ(t.TextAt(32, 4, 16), "Desportivo Norte");
  EXPECT_EQ(t.ColourAt(32, 4), 14);
  EXPECT_EQ(t.TextAt(21, 6, 39), "para treinar as camadas jovens do clube");
  EXPECT_EQ(t.TextAt(35, 8, 10), "Boa sorte!");
  std::vector<int> freqs;
  for (const auto& e : t.tone.events) freqs.push_back(e.frequency);
  // Two pairs of tones, the second in reverse order, and each pair is followed by a frequency of
  // 0.
  EXPECT_EQ(freqs, (std::vector<int>{2000, 3000, 0, 3000, 2000, 0}));
}

TEST_F(ModeTest, WelcomeIsSilentWithTheSoundOff) {
  t.keys.Keys({'1'}).Line("Rui").Enter();
  t.Run(ChooseGameMode);
  // With the sound off not even a 0 may reach the tone output, and the screen still comes up with
  // its prompt. No draw is scripted because any of the four clubs will do.
  EXPECT_TRUE(t.tone.events.empty());
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
}

}  // namespace
}  // namespace bolanova
