#include "season/close_season_table.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "season/history.hpp"
#include "season/scratch_file.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

TableOrder MakeOrder(std::initializer_list<int> clubs) {
  TableOrder o;
  int g = 1;
  for (int c : clubs) o[g++] = c;
  return o;
}

// Club 3 champion, club 10 fifth, club 13 last.
const TableOrder kOrder = MakeOrder({3, 1, 14, 2, 10, 4, 5, 6, 7, 8, 9, 11, 12, 13});

// Gives every club and player values of its own, so that a record moved to
// the wrong index shows.
void Distinguish(GameState& s) {
  for (int i = 1; i <= kLeagueClubs; ++i) {
    Team& c = s.teams[i];
    c.forwards = static_cast<std::uint8_t>(i % 4 + 1);
    c.wins = static_cast<std::uint8_t>(i);
    c.goalsFor = static_cast<std::uint8_t>(2 * i);
    for (int k = 1; k <= kHistorySlots; ++k) c.history[k] = static_cast<std::uint8_t>((i + k) % 14 + 1);
    for (int q = 1; q <= kSquadSize; ++q) {
      Player& p = c.players[q];
      p.strength = static_cast<std::uint8_t>(35 + (i * 7 + q) % 66);
      p.age = static_cast<std::uint8_t>(13 + (i + q) % 5);
      p.seasonGoals = static_cast<std::uint8_t>((i * q) % 9);
      p.totalGoals = static_cast<std::uint16_t>(i * 1000 + q);
      p.status = q <= 11 ? SelectionStatus::Starter : SelectionStatus::Substitute;
    }
  }
}

struct CloseTable : ::testing::Test {
  CloseTable() {
    test::FillLeague(t.game.state);
    Distinguish(t.game.state);
    t.game.state.seasonCount = 1;
  }
  Result<> Close(const TableOrder& order = kOrder) {
    Result<> result;
    t.Run([&](Game& g) { result = CloseSeasonTable(g, order); });
    return result;
  }
  TestGame t;
};

TEST_F(CloseTable, WritesOnlyTheSlotOfTheSeason) {
  const std::pair<int, int> cases[] = {{1, 1}, {20, 20}, {21, 1}, {40, 20}, {41, 1}, {7, 7}};
  for (auto [season, slot] : cases) {
    TestGame u;
    test::FillLeague(u.game.state);
    GameState& s = u.game.state;
    s.seasonCount = static_cast<std::uint16_t>(season);
    s.userTeam = 5;  // finishes 7th: a dismissal, one Enter
    for (int i = 1; i <= kLeagueClubs; ++i) s.teams[i].history.fill(99);
    s.managerPlaces.fill(99);
    u.keys.Enter();
    Result<> r;
    u.Run([&](Game& g) { r = CloseSeasonTable(g, kOrder); });
    ASSERT_TRUE(r.ok) << r.error;
    for (int g = 1; g <= kLeagueClubs; ++g)
      for (int k = 1; k <= kHistorySlots; ++k)
        EXPECT_EQ(s.teams[g].history[k], k == slot ? g : 99) << season << ": place " << g << " slot " << k;
    for (int k = 1; k <= kHistorySlots; ++k) EXPECT_EQ(s.managerPlaces[k], k == slot ? 7 : 99) << season;
    EXPECT_EQ(s.seasonCount, season);
  }
}

TEST_F(CloseTable, ReordersIntoTableOrderWithSquadsAndFormations) {
  const GameState before = t.game.state;
  t.game.state.userTeam = 5;  // club 5 finishes 7th: a dismissal, one Enter
  t.keys.Enter();
  ASSERT_TRUE(Close().ok);
  const GameState& s = t.game.state;
  for (int g = 1; g <= kLeagueClubs; ++g) {
    const Team& was = before.teams[kOrder[g]];
    const Team& now = s.teams[g];
    EXPECT_EQ(now.name, was.name) << g;
    EXPECT_EQ(now.players, was.players) << g;
    EXPECT_EQ(now.forwards, was.forwards) << g;
    EXPECT_EQ(now.history[1], g);
    for (int k = 2; k <= kHistorySlots; ++k) EXPECT_EQ(now.history[k], was.history[k]) << g << "," << k;
    // The tallies stay with the index; the season end clears them next.
    EXPECT_EQ(now.wins, before.teams[g].wins) << g;
    EXPECT_EQ(now.goalsFor, before.teams[g].goalsFor) << g;
  }
  EXPECT_EQ(s.teams[1].name, "Clube 3");
  EXPECT_EQ(s.teams[15], before.teams[15]);
  EXPECT_EQ(s.teams[16], before.teams[16]);
}

struct OutcomeCase {
  const char* name;
  int userTeam;
  std::vector<int> keys;  // before the Enter of the prompt
  const char* row2;
  const char* nextClub;
};

class ContractOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

// kOrder: 1st club 3, 2nd club 1, 3rd club 14, 4th club 2, 5th club 10, 6th club 4.
TEST_P(ContractOutcomes, DecidedByPlaceAgainstIndexAndFoundAgainByName) {
  const OutcomeCase& c = GetParam();
  TestGame t;
  test::FillLeague(t.game.state);
  t.game.state.userTeam = static_cast<std::uint8_t>(c.userTeam);
  for (int k : c.keys) t.keys.Keys({k});
  t.keys.Enter();
  Result<> r;
  t.Run([&](Game& g) { r = CloseSeasonTable(g, kOrder); });
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.Row(2), c.row2);
  EXPECT_EQ(t.game.state.userClubName, c.nextClub);
  EXPECT_EQ(t.game.state.teams[t.game.state.userTeam].name, c.nextClub);
  int place = 0;
  for (int g = 1; g <= kLeagueClubs; ++g)
    if (kOrder[g] == c.userTeam) place = g;
  EXPECT_EQ(t.game.state.managerPlaces[1], place);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContractOutcomes,
    ::testing::Values(
        // Club 10 finishes 5th: the club at index 5 offers.
        OutcomeCase{"OfferAccepted", 10, {'s'}, "Parabéns! Graças à óptima época que fez no Clube 10", "Clube 5"},
        OutcomeCase{"OfferRefused", 10, {'x', 'n'}, "Parabéns! Graças à óptima época que fez no Clube 10", "Clube 10"},
        // Club 3 finishes 1st, above its index 3: an offer from index 1.
        OutcomeCase{
            "ChampionFromThirdAccepts", 3, {'S'}, "Parabéns! Graças à óptima época que fez no Clube 3", "Clube 1"},
        // Club 14 finishes 3rd.
        OutcomeCase{
            "LastClubThirdRefuses", 14, {'N'}, "Parabéns! Graças à óptima época que fez no Clube 14", "Clube 14"},
        // Club 2 finishes 4th: dismissed, hired by the club at index 4.
        OutcomeCase{"Dismissal",
                    2,
                    {},
                    "Devido ao mau campeonato que fez no Clube 2, a direcção decidiu dispensá-lo.",
                    "Clube 4"},
        // Club 1 finishes 2nd: one place worse than its index.
        OutcomeCase{"OnePlaceWorse",
                    1,
                    {},
                    "Devido ao mau campeonato que fez no Clube 1, a direcção decidiu dispensá-lo.",
                    "Clube 2"},
        // Club 4 finishes 6th, below its index: hired by index 6.
        OutcomeCase{"TwoPlacesWorse",
                    4,
                    {},
                    "Devido ao mau campeonato que fez no Clube 4, a direcção decidiu dispensá-lo.",
                    "Clube 6"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CloseTableOutcome, RenewalAtTheIndexItsPlace) {
  // Identity order: every club finishes at its index.
  const TableOrder identity = MakeOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  for (int user : {1, 7, 14}) {
    TestGame t;
    test::FillLeague(t.game.state);
    t.game.state.userTeam = static_cast<std::uint8_t>(user);
    t.keys.Enter();
    Result<> r;
    t.Run([&](Game& g) { r = CloseSeasonTable(g, identity); });
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(t.Row(2), "A direccção do Clube " + std::to_string(user) + " decidiu dar-lhe um novo");
    EXPECT_EQ(t.game.state.userTeam, user);
  }
}

TEST_F(CloseTable, OfferAcceptedUserTeamIsTheNewClubsNewIndex) {
  // Club 10 finishes 5th and accepts club 5, which finished 7th.
  t.game.state.userTeam = 10;
  t.keys.Keys({'s'}).Enter();
  ASSERT_TRUE(Close().ok);
  EXPECT_EQ(t.game.state.userTeam, 7);
  EXPECT_EQ(t.game.state.teams[7].name, "Clube 5");
  EXPECT_EQ(t.game.state.managerPlaces[1], 5);
  // The season's place stays on the row of the club coached in it.
  EXPECT_EQ(t.game.state.teams[5].name, "Clube 10");
  EXPECT_EQ(t.game.state.teams[5].history[1], t.game.state.managerPlaces[1]);
}

TEST_F(CloseTable, SharedClubNameDecidedOnceAndTheRightClubKept) {
  // Clubs 10 and 12 carry one name; the user coaches club 10 (5th).
  t.game.state.teams[12].name = "Clube 10";
  t.game.state.userTeam = 10;
  t.keys.Keys({'n'}).Enter();  // a second contract screen would run out of keys
  ASSERT_TRUE(Close().ok);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.game.state.userTeam, 5);
  EXPECT_EQ(t.game.state.managerPlaces[1], 5);
}

// The file's lines as the layout gives them, written out field by field.
std::string ExpectedScratchBytes(const GameState& s, const TableOrder& order) {
  std::string out;
  auto line = [&](const std::string& v) { out += v + "\r\n"; };
  for (int g = 1; g <= kLeagueClubs; ++g) {
    const Team& c = s.teams[order[g]];
    line(c.name.str());
    for (int k = 1; k <= kHistorySlots; ++k) line(std::to_string(c.history[k]));
    line(std::to_string(c.forwards));
    for (int q = 1; q <= kSquadSize; ++q) {
      const Player& p = c.players[q];
      line(p.name.str());
      line(std::to_string(p.strength));
      line(std::string(1, p.position));
      line(std::to_string(p.age));
      line(std::to_string(p.seasonGoals));
      line(std::to_string(p.totalGoals));
      line(std::to_string(static_cast<int>(p.status)));
    }
  }
  return out;
}

TEST_F(CloseTable, ScratchFileLayoutByteForByte) {
  // An erase that fails keeps the file for reading; the game is left whole.
  t.files.failRemoves["temp.bnv"] = EPERM;
  t.game.state.userTeam = 5;
  t.game.state.teams[3].name = "Sporting Açores"_cp;
  t.game.state.teams[3].players[1].name = "João Conceição"_cp;
  t.game.state.teams[3].players[1].totalGoals = 65535;
  const GameState before = t.game.state;
  t.keys.Enter();
  auto r = Close();
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error, "temp.bnv: permissão negada"_cp);
  EXPECT_EQ(t.game.state, before);
  ASSERT_TRUE(t.files.Has("temp.bnv"));
  const std::string bytes = t.files.Contents("temp.bnv");

  // The written file holds this season's slot already.
  GameState written = before;
  for (int g = 1; g <= kLeagueClubs; ++g) written.teams[kOrder[g]].history[1] = static_cast<std::uint8_t>(g);
  EXPECT_EQ(bytes, ExpectedScratchBytes(written, kOrder));

  const std::vector<std::string> lines = SplitLines(bytes);
  ASSERT_EQ(lines.size(), 1876u);
  EXPECT_EQ(lines[0], "Sporting A\x87ores");
  EXPECT_EQ(lines[1], "1");  // history[1]: champion
  EXPECT_EQ(lines[21], std::to_string(before.teams[3].forwards));
  EXPECT_EQ(lines[22], "Jo\xC6o Concei\x87\xC6o");
  EXPECT_EQ(lines[24], "G");
  EXPECT_EQ(lines[27], "65535");
  EXPECT_EQ(lines[28], "1");         // Starter
  EXPECT_EQ(lines[134], "Clube 1");  // 2nd place
  EXPECT_EQ(lines[135], "2");
  EXPECT_EQ(lines[13 * 134], "Clube 13");  // last place
  EXPECT_EQ(bytes.substr(0, 18), "Sporting A\x87ores\r\n1");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(CloseTable, NoScratchFileRemainsAndAnOldOneIsReplaced) {
  t.files.Add("temp.bnv", "lixo de outra vez\r\n12\r\n");
  t.game.state.userTeam = 5;
  t.keys.Enter();
  ASSERT_TRUE(Close().ok);
  EXPECT_FALSE(t.files.Has("temp.bnv"));
  EXPECT_EQ(t.game.state.teams[1].name, "Clube 3");
  EXPECT_EQ(t.files.writes, 1);
}

// A directory that can be written but not read (mode 0333): the scratch
// file is written, but its directory cannot be synced. The season end goes
// on, and nothing is left behind.
TEST_F(CloseTable, AScratchFileThatCannotBeSyncedStillServes) {
  t.files.unsyncedWrites["temp.bnv"] = EACCES;
  t.game.state.userTeam = 5;
  t.keys.Enter();
  ASSERT_TRUE(Close().ok);
  EXPECT_FALSE(t.files.Has("temp.bnv"));
  EXPECT_EQ(t.game.state.teams[1].name, "Clube 3");
}

TEST_F(CloseTable, OldScratchFileIsOverwrittenBeforeTheErase) {
  t.files.Add("temp.bnv", "lixo de outra vez\r\n12\r\n");
  t.files.failRemoves["temp.bnv"] = EBUSY;
  t.game.state.userTeam = 5;
  t.keys.Enter();
  ASSERT_FALSE(Close().ok);
  EXPECT_EQ(SplitLines(t.files.Contents("temp.bnv")).size(), 1876u);
  EXPECT_EQ(SplitLines(t.files.Contents("temp.bnv"))[0], "Clube 3");
}

TEST_F(CloseTable, WriteFailureLeavesTheGameAsItWas) {
  t.files.failWrites["temp.bnv"] = ENOSPC;
  t.game.state.userTeam = 10;
  const GameState before = t.game.state;
  t.keys.Keys({'s'}).Enter();
  auto r = Close();
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error, "temp.bnv: não há espaço livre no disco"_cp);
  EXPECT_EQ(t.game.state, before);
  EXPECT_FALSE(t.files.Has("temp.bnv"));
}

TEST_F(CloseTable, ReadFailureLeavesTheGameAsItWasAndErasesTheFile) {
  t.files.failReads["temp.bnv"] = EIO;
  t.game.state.userTeam = 5;
  const GameState before = t.game.state;
  t.keys.Enter();
  auto r = Close();
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error, "temp.bnv: erro de entrada/saída"_cp);
  EXPECT_EQ(t.game.state, before);
  EXPECT_FALSE(t.files.Has("temp.bnv"));
}

// Hands back something other than what was written: one line changed.
class DamagingFileSystem final : public FileSystem {
 public:
  Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) override {
    Result<FileLines> r = inner.ReadLines(path, limit);
    if (r.ok && r.value.lines.size() > damagedLine) r.value.lines[damagedLine] = replacement;
    if (r.ok && truncateTo > 0) r.value.lines.resize(truncateTo);
    return r;
  }
  Result<Written> WriteLines(const std::string& p, const std::vector<std::string>& l) override {
    return inner.WriteLines(p, l);
  }
  Result<> Remove(const std::string& p) override { return inner.Remove(p); }
  bool IsRegularFile(const std::string& p) override { return inner.IsRegularFile(p); }
  FileStamp Stamp(const std::string& p) override { return inner.Stamp(p); }
  std::vector<std::string> List(const std::string& d, const std::string& p) override { return inner.List(d, p); }
  std::string CurrentDirectory() override { return inner.CurrentDirectory(); }
  DirectoryProbe ProbeCurrentDirectory() override { return inner.ProbeCurrentDirectory(); }
  test::MemoryFileSystem inner;
  std::size_t damagedLine = 0;
  std::string replacement;
  std::size_t truncateTo = 0;
};

TEST_F(CloseTable, ReadBackUnlikeTheWrittenFileReplacesNothing) {
  struct Case {
    std::size_t line;
    std::string replacement;
    std::size_t truncateTo;
  };
  const Case cases[] = {{0, "Outro Clube", 0},  // a name changed
                        {5, "300", 0},          // a place out of its byte
                        {26, "x", 0},           // a strength not a number
                        {0, "Clube 3", 1000}};  // the file cut short
  for (const Case& c : cases) {
    DamagingFileSystem files;
    files.damagedLine = c.line;
    files.replacement = c.replacement;
    files.truncateTo = c.truncateTo;
    Game game(Services{t.screen, t.presenter, t.keys, t.clock, t.tone, t.random, files});
    game.state = t.game.state;
    game.state.userTeam = 5;
    const GameState before = game.state;
    t.keys.Enter();
    Result<> r;
    t.Run([&](Game&) { r = CloseSeasonTable(game, kOrder); });
    ASSERT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.error, "temp.bnv: o ficheiro lido não é igual ao que foi escrito"_cp);
    EXPECT_EQ(game.state, before);
    EXPECT_FALSE(files.inner.Has("temp.bnv"));
  }
}

TEST(ReadScratchClubs, DamagedBlocksLeaveTheClubsUntouched) {
  GameState s;
  test::FillLeague(s);
  Distinguish(s);
  const TableOrder identity = MakeOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  const std::vector<std::string> good = ScratchFileLines(s, identity);
  ASSERT_EQ(good.size(), 1876u);

  struct Case {
    std::size_t line;
    const char* value;
  };
  // Line 135 + ... counted from 0: 1 is history[1], 21 forwards, 23 strength,
  // 25 age, 26 seasonGoals, 27 totalGoals, 28 status.
  const Case bad[] = {{1, "256"},  {1, ""},     {1, "-1"},     {1, " 3"}, {21, "4x"}, {23, "1000"},
                      {25, "abc"}, {26, "256"}, {27, "65536"}, {28, "3"}, {1875, "9"}};
  for (const Case& c : bad) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.value;
    OneBased<Team, kLeagueClubs> clubs;
    for (int i = 1; i <= kLeagueClubs; ++i) clubs[i] = s.teams[i];
    const auto untouched = clubs;
    EXPECT_FALSE(ReadScratchClubs(lines, clubs)) << c.line << " " << c.value;
    EXPECT_EQ(clubs, untouched);
  }

  // Long texts are cut to their fields as they are read.
  std::vector<std::string> lines = good;
  lines[0] = "Um nome de clube muito comprido";
  lines[22] = std::string(60, 'x');
  OneBased<Team, kLeagueClubs> clubs;
  ASSERT_TRUE(ReadScratchClubs(lines, clubs));
  EXPECT_EQ(clubs[1].name, "Um nome de clube");
  EXPECT_EQ(clubs[1].players[1].name, std::string(40, 'x'));
  EXPECT_EQ(clubs[14].players[16], s.teams[14].players[16]);
}

TEST(NextSeasonCount, CountsOnAndNeverWrapsToZero) {
  EXPECT_EQ(NextSeasonCount(1), 2);
  EXPECT_EQ(NextSeasonCount(255), 256);
  EXPECT_EQ(NextSeasonCount(65534), 65535);
  // At the top the count steps back one window: the slot still moves on by one.
  EXPECT_EQ(HistorySlot(NextSeasonCount(65535)), HistorySlot(65535) % 20 + 1);
  std::uint16_t season = 65500;
  for (int n = 0; n < 100; ++n) {
    const std::uint16_t next = NextSeasonCount(season);
    EXPECT_NE(next, 0);
    EXPECT_EQ(HistorySlot(next), HistorySlot(season) % 20 + 1) << season;
    season = next;
  }
}

}  // namespace
}  // namespace bolanova
