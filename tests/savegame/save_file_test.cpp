/*
 * Checks the saved game's text layout from both sides: SaveFileLines turns a GameState into 1960
 * lines, and ParseSaveFile reads such lines back into one. The writing tests compare single lines
 * with the values SampleState gives each field, so a change to SampleState changes what they
 * expect. The reading tests mostly take valid lines, alter one or cut the list short, and check
 * both the verdict and that a refused file leaves the state as it was. A fixture on disk ties the
 * layout to real bytes, and random states go through writing and reading at the end.
 */
#include "savegame/save_file.hpp"

#include <gtest/gtest.h>

#include <random>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "savegame/sample_state.hpp"
#include "support/encoded_printing.hpp"

namespace bolanova::test {
namespace {

// Line n (from 1) of club c's block, counted from the top of the file.
constexpr int FileBlockLine(int club, int n) { return 28 + (club - 1) * 138 + n; }

// Takes line numbers from 1, as the layout counts them. A number outside the file makes at()
// throw, so a short file fails the test instead of reading past the end.
std::string At(const std::vector<std::string>& lines, int n) { return lines.at(static_cast<std::size_t>(n - 1)); }

// The first line where the SaveFiles of two states differ, for messages.
std::string FirstDifference(const GameState& a, const GameState& b) {
  // Works on the written lines, not on the states, so a difference can be given as a line number
  // that FileBlockLine helps trace to a field.
  const auto la = SaveFileLines(a), lb = SaveFileLines(b);
  for (std::size_t i = 0; i < la.size() && i < lb.size(); ++i)
    if (la[i] != lb[i]) return "line " + std::to_string(i + 1) + ": " + la[i] + " / " + lb[i];
  // Two unequal states can end here: a field that is not written, such as soundOn, gives the same
  // lines whatever it holds.
  return "no stored field differs";
}

TEST(SaveFileLayout, HeaderLinesInOrder) {
  const auto lines = SaveFileLines(SampleState());
  // 28 header lines and 14 blocks of 138 make 28 + 1932 = 1960. ASSERT stops the test here on any
  // other count, before the lines are looked up one by one.
  ASSERT_EQ(lines.size(), 1960u);
  EXPECT_EQ(At(lines, 1), "pt");
  EXPECT_EQ(At(lines, 2), "Artilheiro");
  EXPECT_EQ(At(lines, 3), "300");
  EXPECT_EQ(At(lines, 4), "Treinador");
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(At(lines, 4 + k), std::to_string(k % 15)) << "managerPlaces " << k;
  EXPECT_EQ(At(lines, 25), "5");
  EXPECT_EQ(At(lines, 26), "2031");
  EXPECT_EQ(At(lines, 27), "6");
  EXPECT_EQ(At(lines, 28), "1");
}

TEST(SaveFileLayout, ClubBlocksStartEvery138Lines) {
  // Written out as numbers so that ClubBlockStart is not checked against a copy of its own
  // formula: club 14 starts at 29 + 13 * 138 = 1823.
  EXPECT_EQ(ClubBlockStart(1), 29);
  EXPECT_EQ(ClubBlockStart(2), 167);
  EXPECT_EQ(ClubBlockStart(14), 1823);
  const auto lines = SaveFileLines(SampleState());
  EXPECT_EQ(At(lines, 29), "Clube 1");
  EXPECT_EQ(At(lines, 167), "Clube 2");
  EXPECT_EQ(At(lines, 1823), "Clube 14");
  // The file ends with the position of the last forward of club 14.
  EXPECT_EQ(At(lines, 1960), "A");
}

// Every line of every block, against the values SampleState gives each
// field: the players' fields stand grouped by field, in slot order.
TEST(SaveFileLayout, EveryClubBlockLine) {
  const auto lines = SaveFileLines(SampleState());
  for (int c = 1; c <= 14; ++c) {
    SCOPED_TRACE("club " + std::to_string(c));
    EXPECT_EQ(At(lines, FileBlockLine(c, 1)), "Clube " + std::to_string(c));
    EXPECT_EQ(At(lines, FileBlockLine(c, 2)), std::to_string(c));
    EXPECT_EQ(At(lines, FileBlockLine(c, 3)), std::to_string(c + 1));
    EXPECT_EQ(At(lines, FileBlockLine(c, 4)), std::to_string(c + 2));
    EXPECT_EQ(At(lines, FileBlockLine(c, 5)), std::to_string(100 + c));
    EXPECT_EQ(At(lines, FileBlockLine(c, 6)), std::to_string(200 + c));
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(At(lines, FileBlockLine(c, 6 + k)), std::to_string((c + k) % 15));
    for (int j = 1; j <= 16; ++j) {
      SCOPED_TRACE("slot " + std::to_string(j));
      // From here each player field takes 16 lines, and its base is the line before slot 1: names
      // 27 to 42, strengths 43 to 58, and so on in steps of 16 to the positions at 123 to 138.
      EXPECT_EQ(At(lines, FileBlockLine(c, 26 + j)), "Jogador " + std::to_string(c) + "-" + std::to_string(j));
      EXPECT_EQ(At(lines, FileBlockLine(c, 42 + j)), std::to_string(40 + c + j));
      EXPECT_EQ(At(lines, FileBlockLine(c, 58 + j)), std::to_string(13 + j % 5));
      EXPECT_EQ(At(lines, FileBlockLine(c, 74 + j)), std::to_string(j));
      // From 1001 for club 1 to 14016 for club 14, beyond what a byte holds, so a total cut to
      // eight bits would not match.
      EXPECT_EQ(At(lines, FileBlockLine(c, 90 + j)), std::to_string(1000 * c + j));
      EXPECT_EQ(At(lines, FileBlockLine(c, 106 + j)), std::to_string(j % 3));
      EXPECT_EQ(At(lines, FileBlockLine(c, 122 + j)), std::string(1, PositionOfSlot(j)));
    }
  }
}

TEST(SaveFileLayout, ClubsFifteenAndSixteenAreNotWritten) {
  // Marks the two clubs past the 14 stored ones with names found nowhere else in SampleState, so
  // that a search of the joined text is enough to prove them absent.
  GameState s = SampleState();
  s.teams[15].name = "Fantasma";
  s.teams[16].players[1].name = "Ninguem";
  const std::string file = JoinCrLf(SaveFileLines(s));
  EXPECT_EQ(file.find("Fantasma"), std::string::npos);
  EXPECT_EQ(file.find("Ninguem"), std::string::npos);
}

TEST(SaveFileLayout, NumbersAreUnpaddedDecimal) {
  GameState s = SampleState();
  s.teams[3].players[4].totalGoals = 65535;
  s.teams[3].players[5].totalGoals = 0;
  // The year is a signed field, so its minus sign has to reach the file.
  s.seasonYear = -7;
  const auto lines = SaveFileLines(s);
  EXPECT_EQ(At(lines, FileBlockLine(3, 94)), "65535");
  EXPECT_EQ(At(lines, FileBlockLine(3, 95)), "0");
  EXPECT_EQ(At(lines, 26), "-7");
}

// Training injuries can leave a player at 30 or less once a matchday has
// been played; the game must load the file it saved then, with the exact
// strengths.
TEST(SaveFileLayout, InjuredStrengthsSavedDuringTheSeasonLoadBackExactly) {
  GameState s = SampleState();
  // SampleState stands at matchday 1, where ParseSaveFile refuses strengths of 30 or less; without
  // this line the file written below would not load.
  s.matchday = 2;
  s.teams[2].players[7].strength = 28;
  s.teams[2].players[8].strength = 0;
  s.teams[2].players[9].strength = 31;
  const auto lines = SaveFileLines(s);
  EXPECT_EQ(At(lines, FileBlockLine(2, 49)), "28");
  EXPECT_EQ(At(lines, FileBlockLine(2, 50)), "0");
  EXPECT_EQ(At(lines, FileBlockLine(2, 51)), "31");
  // Starts blank, so the strengths checked below can only have come from the lines.
  GameState loaded;
  ASSERT_TRUE(ParseSaveFile(lines, loaded).ok);
  EXPECT_EQ(loaded.teams[2].players[7].strength, 28);
  EXPECT_EQ(loaded.teams[2].players[8].strength, 0);
  // Writing the loaded state again compares all stored fields at once, not just the changed
  // strengths.
  EXPECT_EQ(SaveFileLines(loaded), lines);
}

// Before the first matchday no strength can be below 35, so a low one there
// can only come from an edited file.
TEST(SaveFileLayout, LowStrengthBeforeTheFirstMatchdayIsRefused) {
  GameState s = SampleState();
  auto lines = SaveFileLines(s);
  lines.at(static_cast<std::size_t>(FileBlockLine(2, 49) - 1)) = "30";
  GameState loaded;
  EXPECT_FALSE(ParseSaveFile(lines, loaded).ok);
  lines.at(27) = "5";  // the same file at matchday 5
  EXPECT_TRUE(ParseSaveFile(lines, loaded).ok);
  EXPECT_EQ(loaded.teams[2].players[7].strength, 30);
}

// Reads through the real file system, not the tests' in-memory one. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void; after a failed read the test goes on with
// whatever lines came back.
std::vector<std::string> ReadFixture(const std::string& name) {
  PosixFileSystem files;
  Result<FileLines> r = files.ReadLines(std::string(BOLANOVA_SOURCE_DIR) + "/tests/savegame/fixtures/" + name);
  EXPECT_TRUE(r.ok) << r.error;
  return r.value.lines;
}

// Gives the raw bytes, line ends included, which ReadFixture has already split away. Binary mode
// keeps each CR LF as it stands on disk.
std::string FixtureBytes(const std::string& name) {
  std::string bytes;
  FILE* f = std::fopen((std::string(BOLANOVA_SOURCE_DIR) + "/tests/savegame/fixtures/" + name).c_str(), "rb");
  // A missing fixture comes back as an empty string, which the byte comparison then reports as a
  // mismatch.
  if (f == nullptr) return bytes;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
  std::fclose(f);
  return bytes;
}

// acentos.sav was written by a script of its own (make_acentos.py beside
// it), not by the game: the game must read what any writer of the layout
// puts down, accented names in code page 850 included.
TEST(SaveFileFixture, HandMadeFileWithAccentedNamesLoads) {
  GameState s = SampleState();
  // Parsing writes into a filled state, not a blank one: fields such as the candidate and
  // scoutState hold values other than the defaults, so a load that reset them would differ from
  // this copy.
  const GameState before = s;
  const Result<> parsed = ParseSaveFile(ReadFixture("acentos.sav"), s);
  ASSERT_TRUE(parsed.ok) << parsed.error;

  EXPECT_EQ(s.dataSet, "pt");
  // The state keeps names in code page 850 while the literals here are UTF-8, so accented names
  // are converted before comparing.
  EXPECT_EQ(Cp850ToUtf8(s.topScorerName), "João Conceição");
  EXPECT_EQ(s.topScorerGoals, 312);
  EXPECT_EQ(Cp850ToUtf8(s.managerName), "Zé Gonçalves Araújo");
  EXPECT_EQ(s.managerPlaces[1], 9);
  EXPECT_EQ(s.managerPlaces[3], 2);
  EXPECT_EQ(s.managerPlaces[4], 0);
  EXPECT_EQ(s.userTeam, 12);
  EXPECT_EQ(Cp850ToUtf8(s.teams[s.userTeam].name), "Portimonense");
  EXPECT_EQ(s.seasonYear, 2029);
  EXPECT_EQ(s.seasonCount, 4);
  EXPECT_EQ(s.matchday, 17);

  EXPECT_EQ(Cp850ToUtf8(s.teams[1].name), "Águias do Sul");
  EXPECT_EQ(Cp850ToUtf8(s.teams[4].name), "Académica");
  EXPECT_EQ(Cp850ToUtf8(s.teams[13].name), "Naval 1º Maio");
  EXPECT_EQ(s.teams[6].wins, 6);
  EXPECT_EQ(s.teams[6].goalsFor, 26);
  EXPECT_EQ(s.teams[6].history[2], 9);
  EXPECT_EQ(s.teams[6].history[4], 0);
  EXPECT_EQ(Cp850ToUtf8(s.teams[1].players[1].name), "Luís Araújo");
  EXPECT_EQ(Cp850ToUtf8(s.teams[2].players[3].name), "Rúben Brandão");
  // 31 and 104 are the lowest and highest strengths accepted at any matchday, so the fixture
  // touches both limits.
  EXPECT_EQ(s.teams[1].players[1].strength, 31);
  EXPECT_EQ(s.teams[1].players[2].strength, 104);
  EXPECT_EQ(s.teams[7].players[10].strength, 40 + 30 + 2);
  EXPECT_EQ(s.teams[7].players[4].age, 17);
  EXPECT_EQ(s.teams[7].players[5].age, 13);
  EXPECT_EQ(s.teams[7].players[9].seasonGoals, 9);
  EXPECT_EQ(s.teams[14].players[16].totalGoals, 300);
  EXPECT_EQ(s.teams[9].players[11].status, SelectionStatus::Starter);
  EXPECT_EQ(s.teams[9].players[12].status, SelectionStatus::Substitute);
  EXPECT_EQ(s.teams[3].players[1].status, SelectionStatus::NotSelected);
  for (int j = 1; j <= 16; ++j) EXPECT_EQ(s.teams[10].players[j].position, PositionOfSlot(j));

  // What the file does not hold stays.
  EXPECT_EQ(s.teams[15], before.teams[15]);
  EXPECT_EQ(s.teams[16], before.teams[16]);
  EXPECT_EQ(s.teams[8].forwards, before.teams[8].forwards);
  EXPECT_EQ(s.candidate, before.candidate);
  EXPECT_EQ(s.scoutState, before.scoutState);
  EXPECT_EQ(s.soundOn, before.soundOn);
  EXPECT_EQ(s.userClubName, before.userClubName);
  EXPECT_EQ(s.sortedSlots, before.sortedSlots);
}

TEST(SaveFileFixture, WritingItBackGivesTheSameBytes) {
  GameState s;
  ASSERT_TRUE(ParseSaveFile(ReadFixture("acentos.sav"), s).ok);
  // Also holds the fixture to the writer's own form: unpadded numbers, and CR LF after each line,
  // the last one included.
  EXPECT_EQ(JoinCrLf(SaveFileLines(s)), FixtureBytes("acentos.sav"));
}

TEST(SaveFileFixture, FileWithLfEndsAndNoFinalEndLoads) {
  const std::string crlf = FixtureBytes("acentos.sav");
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;
  lf.pop_back();
  GameState a, b;
  ASSERT_TRUE(ParseSaveFile(SplitLines(crlf), a).ok);
  ASSERT_TRUE(ParseSaveFile(SplitLines(lf), b).ok);
  EXPECT_TRUE(a == b) << FirstDifference(a, b);
}

TEST(SaveFileRead, LongTextsAreCutToTheirField) {
  auto lines = SaveFileLines(SampleState());
  // Each text is longer than its field, and the cut keeps the front: 3 characters of the data set,
  // 16 of a club name, 40 of a player name and 255 of the manager's. Overlong text is shortened,
  // whereas an oversized number refuses the file.
  lines[0] = "abcdef";
  lines[static_cast<std::size_t>(FileBlockLine(2, 1) - 1)] = "Clube Com Um Nome Longo";
  lines[static_cast<std::size_t>(FileBlockLine(2, 27) - 1)] = std::string(41, 'x');
  lines[3] = std::string(300, 'y');
  GameState s;
  ASSERT_TRUE(ParseSaveFile(lines, s).ok);
  EXPECT_EQ(s.dataSet, "abc");
  EXPECT_EQ(s.teams[2].name, "Clube Com Um Nom");
  EXPECT_EQ(s.teams[2].players[1].name, std::string(40, 'x'));
  EXPECT_EQ(s.managerName, std::string(255, 'y'));
}

TEST(SaveFileRead, LinesAfterTheLastAreIgnored) {
  auto lines = SaveFileLines(SampleState());
  lines.push_back("");
  lines.push_back("\x1A");  // an old editor's end-of-file mark
  GameState s;
  EXPECT_TRUE(ParseSaveFile(lines, s).ok);
}

// One changed line of a valid file, and whether the game takes it.
struct LineCase {
  // Becomes part of the gtest test name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  // Counted from 1 at the top of the file, as the error message counts it.
  int line;
  const char* value;
  bool loads;
};

// gtest finds this by argument-dependent lookup and prints the case's name in failures instead of
// the struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Each value replaces one line of SampleState's file, which is at matchday 1; the low strength
// cases rely on that, as a later matchday would let 30 load. A position is judged by its first
// letter, in capitals: "Guarda-redes" loads and "g" does not.
const LineCase kLineCases[] = {
    // Strength: 31..104 load, 30 and 105 end the game.
    {"Strength30", FileBlockLine(1, 43), "30", false},
    {"Strength31", FileBlockLine(1, 43), "31", true},
    {"Strength104", FileBlockLine(1, 43), "104", true},
    {"Strength105", FileBlockLine(1, 43), "105", false},
    {"Strength0LastClubLastSlot", FileBlockLine(14, 58), "0", false},
    {"Strength255MiddleClub", FileBlockLine(7, 50), "255", false},
    // Age: 13..17.
    {"Age12", FileBlockLine(1, 59), "12", false},
    {"Age13", FileBlockLine(1, 59), "13", true},
    {"Age17", FileBlockLine(14, 74), "17", true},
    {"Age18", FileBlockLine(14, 74), "18", false},
    // The header.
    {"TopScorerGoals65535", 3, "65535", true},
    {"TopScorerGoals65536", 3, "65536", false},
    {"ManagerPlace14", 5, "14", true},
    {"ManagerPlace15", 24, "15", false},
    {"UserTeam0", 25, "0", false},
    {"UserTeam1", 25, "1", true},
    {"UserTeam14", 25, "14", true},
    {"UserTeam15", 25, "15", false},
    {"SeasonYearLowest", 26, "-2147483648", true},
    {"SeasonYearHighest", 26, "2147483647", true},
    {"SeasonYearTooHigh", 26, "2147483648", false},
    {"SeasonYearTooLow", 26, "-2147483649", false},
    {"SeasonCount0", 27, "0", false},
    {"SeasonCount1", 27, "1", true},
    {"SeasonCount65535", 27, "65535", true},
    {"SeasonCount65536", 27, "65536", false},
    {"Matchday0", 28, "0", false},
    {"Matchday1", 28, "1", true},
    {"Matchday27", 28, "27", true},
    {"Matchday28", 28, "28", false},
    // A club block.
    {"Wins255", FileBlockLine(3, 2), "255", true},
    {"Wins256", FileBlockLine(3, 2), "256", false},
    {"GoalsAgainst256", FileBlockLine(3, 6), "256", false},
    {"History14", FileBlockLine(3, 7), "14", true},
    {"History15", FileBlockLine(3, 26), "15", false},
    {"SeasonGoals256", FileBlockLine(5, 75), "256", false},
    {"TotalGoals65535", FileBlockLine(5, 91), "65535", true},
    {"TotalGoals65536", FileBlockLine(5, 106), "65536", false},
    {"Status2", FileBlockLine(9, 107), "2", true},
    {"Status3", FileBlockLine(9, 122), "3", false},
    {"PositionX", FileBlockLine(2, 123), "X", false},
    {"PositionLowerCase", FileBlockLine(2, 123), "g", false},
    {"PositionEmpty", FileBlockLine(14, 138), "", false},
    {"PositionWord", FileBlockLine(2, 123), "Guarda-redes", true},
    // Numbers as any writer of the layout puts them, and what is not one.
    {"Blanks", FileBlockLine(4, 43), " 60 ", true},
    {"LeadingZeros", FileBlockLine(4, 43), "060", true},
    {"Empty", FileBlockLine(4, 43), "", false},
    {"Word", FileBlockLine(4, 43), "abc", false},
    {"TrailingLetter", FileBlockLine(4, 43), "60a", false},
    {"Negative", FileBlockLine(4, 2), "-1", false},
    {"SignOnly", 26, "-", false},
    {"Decimal", 28, "3.5", false},
    {"HugeNumber", 25, "99999999999999999999999999", false},
};

class SaveFileLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SaveFileLineTest, LoadsOrLeavesTheStateAlone) {
  const LineCase& c = GetParam();
  auto lines = SaveFileLines(SampleState());
  lines.at(static_cast<std::size_t>(c.line - 1)) = c.value;
  GameState s = SampleState();
  // The file says "Treinador", so this name tells a state that was loaded from one that was left
  // alone.
  s.managerName = "Outro";
  const GameState before = s;
  const Result<> parsed = ParseSaveFile(lines, s);
  EXPECT_EQ(parsed.ok, c.loads) << parsed.error;
  if (parsed.ok) {
    EXPECT_EQ(s.managerName, "Treinador");
  } else {
    // Which line, then why.
    const std::string where = "linha " + std::to_string(c.line) + ": ";
    // rfind with position 0 can match only at the very start, so this is a prefix test: 0 when the
    // message opens with the line, npos otherwise.
    EXPECT_EQ(parsed.error.cp850().rfind(where, 0), 0u) << parsed.error;
    EXPECT_GT(parsed.error.cp850().size(), where.size()) << parsed.error;
    EXPECT_TRUE(s == before) << FirstDifference(s, before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFileLineTest, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

TEST(SaveFileRead, ShortFilesAreRefused) {
  const auto full = SaveFileLines(SampleState());
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{28}, std::size_t{1000}, std::size_t{1959}}) {
    SCOPED_TRACE(n);
    std::vector<std::string> lines(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    GameState s = SampleState();
    // The file holds matchday 1, so a header stored before the end was found missing would show in
    // the comparison below.
    s.matchday = 3;
    const GameState before = s;
    const Result<> parsed = ParseSaveFile(lines, s);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(Cp850ToUtf8(parsed.error.cp850()),
              "linha " + std::to_string(n + 1) + ": o ficheiro acaba antes, e um jogo gravado tem 1960 linhas");
    EXPECT_TRUE(s == before);
  }
}

// A bad value on the last line refuses the whole file: nothing read before
// it is kept.
TEST(SaveFileRead, ALateFaultKeepsNothingOfTheFile) {
  auto lines = SaveFileLines(SampleState());
  lines.back() = "Z";
  GameState s;
  s.managerName = "Antes";
  s.teams[1].name = "Antigo";
  EXPECT_FALSE(ParseSaveFile(lines, s).ok);
  EXPECT_EQ(s.managerName, "Antes");
  EXPECT_EQ(s.teams[1].name, "Antigo");
}

// Random states the game can reach come back whole through the file.
TEST(SaveFileRoundTrip, RandomStatesKeepEveryStoredField) {
  // A fixed seed repeats the same states on each run, so the round number in a failure is enough
  // to find it again.
  std::mt19937 rng(20260901);
  for (int round = 0; round < 200; ++round) {
    const GameState saved = RandomState(rng);
    // A second random state, so that stored fields must change while the others must keep values
    // unlike those in the saved one.
    const GameState before = RandomState(rng);
    GameState s = before;
    // Random texts may be empty or begin and end with blanks, and must come back exactly; blanks
    // are tolerated around numbers but may not be trimmed from names.
    const Result<> parsed = ParseSaveFile(SaveFileLines(saved), s);
    ASSERT_TRUE(parsed.ok) << round << ": " << parsed.error;
    const GameState expected = AfterLoad(before, saved);
    // The comparison covers the whole state, but the message looks at stored fields alone: "no
    // stored field differs" means that the load disturbed something it should have kept.
    ASSERT_TRUE(s == expected) << "round " << round << ", " << FirstDifference(s, expected);
  }
}

}  // namespace
}  // namespace bolanova::test
