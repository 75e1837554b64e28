// The career's report and its screen's pages, from a small career made by
// hand.

#include "career/career_report.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "career/career_screen.hpp"
#include "platform/cp850.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

// Builds a small career by hand and checks what the career report and the career screen make of
// it. The same two seasons serve throughout: once as they are for the report's lines and its file,
// and repeated to twenty for the screen, so that its tables run over more than one page. Names go
// in as CP850, while the expected rows are written in UTF-8. The report is compared whole, line by
// line; the screen is driven by scripted ENTER keys, and its pages are then read back from what
// was presented. A last test shows the screen for a career without seasons.
template <std::size_t N>
Text<N> Cp(std::string_view utf8) {
  Text<N> text;
  text = Utf8ToCp850(utf8);
  return text;
}

// One champion season and one dismissal, so that each test meets both the full and the bare form
// of a line. The figures must stay consistent with the expected rows: 18 wins and 5 draws give 18
// * 3 + 5 = 59 points, and 1 win gives 3.
Career Small() {
  Career c;
  CareerSeason a;
  a.year = 2026;
  a.club = Cp<16>("Grêmio Caju");
  a.place = 1;
  a.wins = 18;
  a.draws = 5;
  a.losses = 3;
  a.goalsFor = 50;
  a.goalsAgainst = 21;
  a.topScorer = Cp<40>("Nenê Prado");
  a.topScorerGoals = 17;
  a.decision = BoardDecision::Renewed;
  a.otherClub = a.club;
  a.promotedCount = 1;
  // The number is goals for a promoted player, but the age level for a called one below: 17 is
  // printed as Sub-17.
  a.promoted[0] = {Cp<40>("Zé Lima"), 31};
  a.calledCount = 2;
  a.called[0] = {Cp<40>("Zé Lima"), 17};
  a.called[1] = {Cp<40>("Rui Mota"), 14};
  // The copy keeps the club and every field not set again below, so the youngsters' counts and
  // arrays have to be cleared or the first season's names would show up under 2027 too.
  CareerSeason b = a;
  b.year = 2027;
  b.place = 12;
  b.wins = 1;
  b.draws = 0;
  b.losses = 25;
  b.goalsFor = 9;
  b.goalsAgainst = 70;
  b.topScorerGoals = 0;
  b.topScorer = Cp<40>("");
  b.decision = BoardDecision::Dismissed;
  // After a dismissal this is the club that hires the manager; the season's own row still shows
  // the club he was dismissed from.
  b.otherClub = Cp<16>("Tupi Serrano");
  b.cheats = true;
  b.promotedCount = 0;
  b.promoted = {};
  b.calledCount = 0;
  b.called = {};
  c.seasons = {a, b};
  // The records are set by hand and not worked out from the seasons, so changing a season above
  // leaves them as they are.
  c.longest = {1, {2026, 26}, {2026, 26}};
  // The false puts the win away from home: the opponent is written first and the score turned
  // round, 0-4 instead of 4-0.
  c.biggestWin = {true, {2026, 3}, a.club, Cp<16>("Tupi Serrano"), false, 4, 0};
  c.bestScorer = {true, Cp<40>("Zé Lima"), a.club, 31, 2026};
  return c;
}

TEST(CareerReport, SaysTheCareerInWordsWithTheChart) {
  GameState s;
  s.managerName = Cp<255>("Ana Lúcia");
  const std::vector<std::string> expected = {
      "Bolanova - carreira de Ana Lúcia",
      "Épocas de 2026/2027 a 2027/2028.",
      "",
      "Palmarés",
      "Épocas: 2   Títulos: 1 (2026/2027)   Melhor lugar: 1º   Pior lugar: 12º",
      "Maior série sem perder: 1 jogo (2026/2027, 26ª a 26ª Jornada)",
      "Maior vitória: Tupi Serrano 0-4 Grêmio Caju (2026/2027, 3ª Jornada)",
      "Melhor goleador que treinou: Zé Lima, 31 golos (Grêmio Caju, 2026/2027)",
      "Épocas com truques: 1 (marcadas com *)",
      "",
      "Épocas",
      "Época     Equipa           L   P   V  E  D  GM  GS  Marcador          Direcção",
      "2026/2027 Grêmio Caju      1º  59  18 5  3  50  21  Nenê Prado    17  Renovado",
      "2027/2028*Grêmio Caju      12º 3   1  0  25 9   70  -                 Dispensado",
      "",
      "Época a época",
      "2026/2027  Grêmio Caju: 1º lugar, 59 pontos (18 vitórias, 5 empates,",
      "           3 derrotas), 50 golos marcados e 21 sofridos.",
      "           Melhor marcador: Nenê Prado, 17 golos.",
      "           Direcção: a direcção renovou-lhe o contrato.",
      "           Séniores: Zé Lima (31 golos)",
      "           Selecções: Sub-17: Zé Lima; Sub-14: Rui Mota",
      "2027/2028  Grêmio Caju: 12º lugar, 3 pontos (1 vitória, 0 empates, 25 derrotas),",
      "           9 golos marcados e 70 sofridos.",
      "           Melhor marcador: nenhum golo marcado.",
      "           Direcção: foi dispensado e contratado pelo Tupi Serrano.",
      "           Séniores: nenhum",
      "           Selecções: nenhum",
      "           Foram usados truques nesta época.",
      "",
      "Lugar final por época (da primeira, à esquerda, à última)",
      " 1º ██░░",
      " 2º ██░░",
      " 3º ██░░",
      " 4º ██░░",
      " 5º ██░░",
      " 6º ██░░",
      " 7º ██░░",
      " 8º ██░░",
      " 9º ██░░",
      "10º ██░░",
      "11º ██░░",
      "12º ██▓▓",
      "13º ██▓▓",
      "14º ██▓▓",
  };
  // In the chart a season is two cells wide and is filled from its place down to row 14: the
  // second season, placed 12th, is light in rows 1 to 11 and dark from 12.
  EXPECT_EQ(CareerReportLines(s, Small()), expected);
}

TEST(CareerReport, IsWrittenBesideTheGameOrSaysWhyNot) {
  test::TestGame t;
  t.game.career = Small();
  t.game.state.managerName = "Ana";
  WriteCareerReport(t.game);
  // A search from position 0 that gives 0 means the file begins with this text, which also pins
  // the CR LF line end.
  EXPECT_EQ(t.files.files.at("carreira.txt").rfind("Bolanova - carreira de Ana\r\n", 0), 0u);
  t.files.failWrites["carreira.txt"] = ENOSPC;
  t.keys.Enter();
  t.Run([](Game& game) { WriteCareerReport(game); });
  EXPECT_EQ(t.Row(1), "Carreira");
  EXPECT_EQ(t.Row(3), "O relatório da carreira não foi escrito:");
  // Only the start is compared, as the rest of the row is left open.
  EXPECT_EQ(t.Row(4).rfind("carreira.txt: ", 0), 0u);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
}

TEST(CareerScreen, ShowsTheSeasonsAndTheirYoungstersInPages) {
  test::TestGame t;
  Career c;
  for (int i = 0; i < 20; ++i) {
    // Even steps take the champion season and odd ones the dismissal, which gives 10 titles and
    // makes the last year, 2045, a dismissal.
    CareerSeason s = Small().seasons[static_cast<std::size_t>(i % 2)];
    s.year = 2026 + i;
    c.seasons.push_back(s);
  }
  t.game.career = c;
  t.game.state.managerName = "Ana";
  // The honours and chart, two pages of the table (19 and 1 seasons), and
  // the youngsters: two rows a season, 10 seasons a page.
  t.keys.Enter().Enter().Enter().Enter().Enter();
  t.Run(ShowCareer);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  const std::vector<Screen> shown = t.presenter.Distinct();
  // An assertion that stops the test, since the rows below index the pages directly.
  ASSERT_EQ(shown.size(), 5u);
  auto row = [&shown](std::size_t page, int r) { return test::RowOf(shown[page], r); };
  EXPECT_EQ(row(0, 1), "Carreira de Ana");
  EXPECT_EQ(row(0, 3), "Épocas: 20   Títulos: 10   Melhor lugar: 1º   Pior lugar: 12º");
  EXPECT_EQ(row(0, 9), "Lugar final por época, de 2026/2027 a 2045/2046:");
  EXPECT_EQ(row(0, 10), " 1º ██░░██░░██░░██░░██░░██░░██░░██░░██░░██░░");
  // Place p stands on row 9 + p, so the 12th is on row 21.
  EXPECT_EQ(row(0, 21), "12º ██▓▓██▓▓██▓▓██▓▓██▓▓██▓▓██▓▓██▓▓██▓▓██▓▓");
  EXPECT_EQ(row(1, 1), "Carreira - épocas (1/2)");
  EXPECT_EQ(row(1, 3), "Época     Equipa           L   P   V  E  D  GM  GS  Marcador          Direcção");
  EXPECT_EQ(row(1, 4), "2026/2027 Grêmio Caju      1º  59  18 5  3  50  21  Nenê Prado    17  Renovado");
  // Rows 4 to 22 hold 19 seasons, 2026 to 2044, which leaves 2045 alone on the next page.
  EXPECT_EQ(row(1, 22), "2044/2045 Grêmio Caju      1º  59  18 5  3  50  21  Nenê Prado    17  Renovado");
  EXPECT_EQ(row(2, 1), "Carreira - épocas (2/2)");
  EXPECT_EQ(row(2, 4), "2045/2046*Grêmio Caju      12º 3   1  0  25 9   70  -                 Dispensado");
  EXPECT_EQ(row(2, 5), "");
  EXPECT_EQ(row(3, 1), "Carreira - formação e selecções (1/2)");
  EXPECT_EQ(row(4, 1), "Carreira - formação e selecções (2/2)");
  // Ten seasons fill rows 3 to 22 of the first page, so the second opens with 2026 + 10 = 2036.
  EXPECT_EQ(row(4, 3), "2036/2037  Séniores: Zé Lima (31 golos)");
  EXPECT_EQ(row(4, 22), "           Selecções: nenhum");
  EXPECT_EQ(row(3, 3), "2026/2027  Séniores: Zé Lima (31 golos)");
  EXPECT_EQ(row(3, 4), "           Selecções: Sub-17: Zé Lima; Sub-14: Rui Mota");
  EXPECT_EQ(row(3, 5), "2027/2028  Séniores: nenhum");
  for (const Screen& page : shown) {
    EXPECT_EQ(page.At(1, 1).colour, 14);
    EXPECT_EQ(test::RowOf(page, 24), "ENTER -> continuar");
  }
  EXPECT_EQ(shown[1].At(1, 4).colour, 15);
}

// With no seasons there is a single page, left by one ENTER, and the best and worst place are
// missing from the totals.
TEST(CareerScreen, BeforeTheFirstSeasonEnds) {
  test::TestGame t;
  t.game.state.managerName = "Ana";
  t.keys.Enter();
  t.Run(ShowCareer);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.Row(3), "Épocas: 0   Títulos: 0");
  EXPECT_EQ(t.Row(4), "Maior série sem perder: nenhuma");
  EXPECT_EQ(t.Row(5), "Maior vitória: nenhuma");
  EXPECT_EQ(t.Row(6), "Melhor goleador que treinou: nenhum");
  EXPECT_EQ(t.Row(9), "Ainda nenhuma época chegou ao fim.");
}

}  // namespace
}  // namespace bolanova
