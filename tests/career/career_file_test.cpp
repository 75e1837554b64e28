// The career file: written and read back whole, refused whole with its line
// and reason, and read beside a saved game without ever stopping the load.

#include "career/career_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/actions.hpp"
#include "career/kept_career.hpp"
#include "platform/cp850.hpp"
#include "savegame/load_game.hpp"
#include "savegame/save_file.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

constexpr std::int32_t kYear = 2031;

// Names as the game holds them, in code page 850.
template <std::size_t N = kPlayerNameLength>
Text<N> Name(std::string_view utf8) {
  Text<N> text;
  text = Utf8ToCp850(utf8);
  return text;
}
Text<kClubNameLength> Club(std::string_view utf8) { return Name<kClubNameLength>(utf8); }

CareerSeason Season(std::int32_t year, int place, BoardDecision decision) {
  CareerSeason s;
  s.year = year;
  s.club = Club("Clube Ä");
  s.place = static_cast<std::uint8_t>(place);
  s.wins = 12;
  s.draws = 7;
  s.losses = 7;
  s.goalsFor = 255;
  s.goalsAgainst = 0;
  s.topScorer = Name("Jogador com um nome de quarenta letras x");
  s.topScorerGoals = 14;
  s.decision = decision;
  s.otherClub = "Outro";
  s.cheats = year % 2 == 0;
  s.promotedCount = 2;
  s.promoted[0] = {Name("Velho Um"), 65535};
  s.promoted[1] = {Name(""), 0};
  s.calledCount = 3;
  s.called[0] = {Name("Velho Um"), 17};
  s.called[1] = {Name("Novo"), 14};
  s.called[2] = {Name("Meio"), 16};
  return s;
}

Career Sample() {
  Career c;
  c.seasons = {Season(2027, 1, BoardDecision::Renewed), Season(2028, 14, BoardDecision::Dismissed),
               Season(2030, 3, BoardDecision::OfferTaken)};
  c.seasons[2].promotedCount = 0;
  c.seasons[2].promoted = {};
  c.seasons[2].calledCount = 0;
  c.seasons[2].called = {};
  c.cheats = true;
  c.current = {3, {2031, 1}, {2031, 3}};
  c.longest = {40, {2027, 20}, {2028, 7}};
  c.biggestWin = {true, {2028, 4}, Club("Clube Ä"), Club("Rival"), false, 6, 1};
  c.bestScorer = {true, Name("Goleador"), Club("Clube Ä"), 300, 2030};
  return c;
}

TEST(CareerFile, WrittenAndReadBackWhole) {
  const Career c = Sample();
  const std::vector<std::string> lines = CareerFileLines(c, kYear);
  EXPECT_EQ(lines.front(), "Bolanova carreira 1");
  EXPECT_EQ(lines.back(), "fim");
  Career read;
  const Result<> parsed = ParseCareerFile(lines, kYear, read);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(read, c);
  // An empty career too: a new game's.
  Career none;
  ASSERT_TRUE(ParseCareerFile(CareerFileLines(Career{}, kYear), kYear, none).ok);
  EXPECT_EQ(none, Career{});
}

// One line of the sample changed (or the file cut or lengthened), and the
// line and the reason it is refused with.
struct Damage {
  const char* name;
  std::size_t line;  // 1-based line to replace; 0 for none
  const char* value;
  std::size_t reportedLine;
  const char* reason;  // UTF-8, the start of the reason
  int cutTo = -1;      // keep only this many lines
  bool extra = false;  // a line after "fim"
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedCareer : public ::testing::TestWithParam<Damage> {};

// The sample's first season block starts at line 28: year, club, place...
TEST_P(DamagedCareer, IsRefusedWholeWithItsLineAndReason) {
  const Damage d = GetParam();
  std::vector<std::string> lines = CareerFileLines(Sample(), kYear);
  if (d.line != 0) lines[d.line - 1] = Utf8ToCp850(d.value);
  if (d.cutTo >= 0) lines.resize(static_cast<std::size_t>(d.cutTo));
  if (d.extra) lines.push_back("mais");
  Career career;
  career.seasons.push_back(Season(1999, 5, BoardDecision::Renewed));
  const Career before = career;
  const Result<> parsed = ParseCareerFile(lines, kYear, career);
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(career, before);
  // Which line, then why.
  const std::string where = "linha " + std::to_string(d.reportedLine) + ": ";
  EXPECT_EQ(Cp850ToUtf8(parsed.error.cp850()).rfind(where + d.reason, 0), 0u) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCareer,
    ::testing::Values(Damage{"heading", 1, "Bolanova carreira 2", 1, "não é uma carreira"},
                      Damage{"empty", 0, "", 1, "o ficheiro acaba", 0},
                      Damage{"another_season", 2, "2030", 2, "a carreira vai na época 2030, o jogo na de 2031"},
                      Damage{"flag", 3, "2", 3, "fora dos limites (0 a 1)"},
                      Damage{"run_longer_than_longest", 4, "41", 13, "a série sem perder em curso"},
                      Damage{"matchday", 6, "27", 6, "fora dos limites (0 a 26)"},
                      Damage{"win_no_win", 20, "1", 21, "a maior vitória não é uma vitória"},
                      Damage{"not_a_number", 25, "3OO", 25, "não é um número"},
                      Damage{"sign_only", 25, "-", 25, "não é um número"},
                      Damage{"huge_number", 25, "99999999999999999999999", 25, "fora dos limites"},
                      Damage{"too_many_seasons", 27, "1001", 27, "fora dos limites (0 a 1000)"},
                      Damage{"place", 30, "15", 30, "fora dos limites (1 a 14)"},
                      Damage{"long_club", 29, "Um clube de nome longo", 29, "um nome tem mais de 16 letras"},
                      Damage{"tally", 31, "256", 31, "fora dos limites (0 a 255)"},
                      Damage{"decision", 38, "4", 38, "fora dos limites (0 a 3)"},
                      Damage{"promoted_count", 41, "17", 41, "fora dos limites (0 a 16)"},
                      Damage{"side", 48, "15", 48, "não é uma selecção"},
                      Damage{"season_order", 53, "2027", 53, "as épocas não estão por ordem"},
                      Damage{"season_under_way", 78, "2031", 78, "uma época acabada não é anterior"},
                      Damage{"cut_in_a_season", 0, "", 60, "o ficheiro acaba", 59},
                      Damage{"no_end", 0, "", 93, "o ficheiro acaba", 92},
                      Damage{"end_replaced", 93, "fin", 93, "falta o fim"},
                      Damage{"line_after_end", 0, "", 94, "o ficheiro continua", -1, true}),
    [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

// The sample's layout, which the table above points into.
TEST(CareerFile, TheSamplesLinesAreWhereTheTableSays) {
  const std::vector<std::string> lines = CareerFileLines(Sample(), kYear);
  ASSERT_EQ(lines.size(), 93u);
  EXPECT_EQ(lines[26], "3");     // seasons
  EXPECT_EQ(lines[27], "2027");  // first season's year
  EXPECT_EQ(lines[37], "0");     // its decision
  EXPECT_EQ(lines[40], "2");     // its promoted
  EXPECT_EQ(lines[47], "17");    // its first called side
  EXPECT_EQ(lines[52], "2028");  // second season's year
  EXPECT_EQ(lines[77], "2030");  // third season's year
  EXPECT_EQ(lines[19], "6");     // the biggest win's goals for
}

// A game saved and loaded with the extras: the saved game and the career
// beside it.
struct KeptCareer : ::testing::Test {
  KeptCareer() : t(WithExtras(), AllActions()) {
    test::FillLeague(t.game.state);
    t.game.state.seasonYear = kYear;
    t.files.AddLines("jogo.sav", {});
    t.files.files["jogo.sav"].clear();
    std::string sav;
    for (const std::string& line : SaveFileLines(t.game.state)) sav += line + "\r\n";
    t.files.Add("jogo.sav", sav);
  }
  static Settings WithExtras() {
    Settings s;
    s.extras = true;
    return s;
  }
  void AddCareer(const std::vector<std::string>& lines) {
    std::string car;
    for (const std::string& line : lines) car += line + "\r\n";
    t.files.Add("jogo.car", car);
  }
  // Loads "jogo" from the menu, with Enter for a notice.
  bool Load() {
    t.game.career = Sample();
    t.game.career.seasons.push_back(Season(2040, 2, BoardDecision::Renewed));  // the game in memory's
    t.keys.Keys({'s'}).Line("jogo");
    t.keys.exhaustionFails = false;
    bool loaded = false;
    try {
      loaded = LoadGame(t.game, LoadCall::FromMenu);
    } catch (const test::ScriptExhausted&) {
      t.keys.Enter();
      t.keys.exhaustionFails = true;
      ADD_FAILURE() << "the load waited:\n" << t.screen.Dump();
    }
    return loaded;
  }
  test::TestGame t;
};

TEST_F(KeptCareer, LoadingBringsTheGamesCareerBack) {
  AddCareer(CareerFileLines(Sample(), kYear));
  EXPECT_TRUE(Load());
  EXPECT_EQ(t.game.career, Sample());
}

TEST_F(KeptCareer, AGameWithoutACareerStartsOneAtItsSeason) {
  EXPECT_TRUE(Load());
  EXPECT_EQ(t.game.career, Career{});
}

TEST_F(KeptCareer, ADamagedCareerIsToldAndTheGameLoadsAllTheSame) {
  std::vector<std::string> lines = CareerFileLines(Sample(), kYear);
  lines[29] = "15";
  AddCareer(lines);
  t.keys.Keys({'s'}).Line("jogo").Enter();
  EXPECT_TRUE(LoadGame(t.game, LoadCall::FromMenu));
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.game.career, Career{});
  const std::string shown = t.screen.Dump();
  EXPECT_NE(shown.find("A carreira deste jogo não foi carregada:\njogo.car: linha 30: fora dos limites (1 a 14)\n"
                       "A carreira recomeça nesta época."),
            std::string::npos)
      << shown;
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  // The game itself is the saved one.
  EXPECT_EQ(t.game.state.teams[1].name, "Clube 1");
}

TEST_F(KeptCareer, SavingWritesTheCareerBesideTheSavedGame) {
  t.game.career = Sample();
  t.keys.Keys({'s'}).Line("outro").Enter();
  t.Run([](Game& game) { game.actions.saveGame(game); });
  EXPECT_EQ(t.files.files.at("outro.car"), [] {
    std::string car;
    for (const std::string& line : CareerFileLines(Sample(), kYear)) car += line + "\r\n";
    return car;
  }());
  // The saved game is the one the game writes without the extras.
  std::string sav;
  for (const std::string& line : SaveFileLines(t.game.state)) sav += line + "\r\n";
  EXPECT_EQ(t.files.files.at("outro.sav"), sav);
}

TEST(CareerPath, IsTheSavedGamesWithCar) {
  EXPECT_EQ(CareerPathOf("liga.sav"), "liga.car");
  EXPECT_EQ(CareerPathOf("dir/LIGA.SAV"), "dir/LIGA.car");
  EXPECT_EQ(CareerPathOf("x"), "x.car");
}

}  // namespace
}  // namespace bolanova
