/*
 * Builds the career report as lines of text and writes it to a file. The text is put together in
 * code page 850, where a character is one byte, so that padding, wrapping and the chart can count
 * bytes as columns; conversion to UTF-8 comes last. The honours appear even before a season has
 * closed, while the table, the prose and the chart need at least one. A failed write is shown on
 * the screen.
 */
#include "career/career_report.hpp"

#include <limits>

#include "career/career_chart.hpp"
#include "career/career_text.hpp"
#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kIndent = 11;  // under the text after "2026/2027  "

// Only exactly 1 takes the singular: 0 gives "0 golos", 1 gives "1 golo".
std::string Count(long long n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// A season in words: its tallies, its scorer, the board, its youngsters.
void SeasonInWords(std::vector<std::string>& out, const CareerSeason& s) {
  const std::string pad(kIndent, ' ');
  // Points are three a win and one a draw: 10 wins and 5 draws give 35. The text is split into
  // pieces for Wrap, which gets the indent for the lines that follow.
  const std::vector<std::string> first{SeasonName(s.year) + "  " + s.club.str() + ": " + PlaceText(s.place) + " lugar,",
                                       Count(3 * s.wins + s.draws, "ponto", "pontos"),
                                       "(" + Count(s.wins, std::string("vitória"_cp), std::string("vitórias"_cp)) + ",",
                                       Count(s.draws, "empate", "empates") + ",",
                                       Count(s.losses, "derrota", "derrotas") + "),",
                                       Count(s.goalsFor, "golo marcado", "golos marcados"),
                                       "e " + std::to_string(s.goalsAgainst) + " sofridos."};
  for (std::string& line : Wrap(first, kWidth, kIndent)) out.push_back(std::move(line));
  if (s.topScorerGoals > 0)
    out.push_back(pad + "Melhor marcador: " + s.topScorer.str() + ", " + Count(s.topScorerGoals, "golo", "golos") +
                  ".");
  else
    out.push_back(pad + "Melhor marcador: nenhum golo marcado.");
  out.push_back(pad + std::string("Direcção: "_cp) + DecisionSentence(s) + ".");
  std::vector<std::string> youth = YouthLines(s, kWidth);
  // The lines name the season again: under the first line it is blanked.
  if (!youth.empty()) youth.front().replace(0, kIndent, pad);
  for (std::string& line : youth) out.push_back(std::move(line));
  if (s.cheats) out.push_back(pad + std::string("Foram usados truques nesta época."_cp));
}

}  // namespace

std::vector<std::string> CareerReportLines(const GameState& state, const Career& career) {
  std::vector<std::string> cp;
  cp.push_back("Bolanova - carreira de " + state.managerName.str());
  if (career.seasons.empty())
    cp.push_back(std::string("Ainda nenhuma época chegou ao fim."_cp));
  else
    cp.push_back(std::string("Épocas de "_cp) + SeasonName(career.seasons.front().year) + " a " +
                 SeasonName(career.seasons.back().year) + ".");
  cp.emplace_back();
  cp.push_back(std::string("Palmarés"_cp));
  for (std::string& line : HonourLines(career, true)) cp.push_back(std::move(line));
  if (!career.seasons.empty()) {
    cp.emplace_back();
    cp.push_back(std::string("Épocas"_cp));
    cp.push_back(SeasonTableHeading());
    for (const CareerSeason& s : career.seasons) cp.push_back(SeasonTableRow(s));
    cp.emplace_back();
    cp.push_back(std::string("Época a época"_cp));
    for (const CareerSeason& s : career.seasons) SeasonInWords(cp, s);
    cp.emplace_back();
    // The column limit passed below is so large that ChartSpanOf keeps all seasons and draws each
    // two cells wide: 10 seasons make rows of 4 + 20 characters.
    cp.push_back(std::string("Lugar final por época (da primeira, à esquerda, à última)"_cp));
    // Every season, a column each.
    for (std::string& row : PlaceChart(career, std::numeric_limits<std::size_t>::max() / 4))
      cp.push_back(std::move(row));
  }
  std::vector<std::string> lines;
  lines.reserve(cp.size());
  // Converting any earlier would make accented letters longer than one byte and upset the widths.
  for (const std::string& line : cp) lines.push_back(Cp850ToUtf8(line));
  return lines;
}

// Says nothing on success. On failure it clears the screen and waits for Enter, so the message can
// be read before the game draws over it.
void WriteCareerReport(Game& game) {
  const std::string name(kCareerReportName);
  const Result<Written> written = game.files.WriteLines(name, CareerReportLines(game.state, game.career));
  if (written.ok) return;
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLineAs(game, ScreenRole::Title, "Carreira");
  SetNormalColour(game);
  WriteLine(game);
  SetForeground(game, kErrorColour);
  WriteLine(game, std::string("O relatório da carreira não foi escrito:"_cp));
  // Cut to one less than the screen's width, so a long path cannot run onto a second row. In code
  // page 850 the cut cannot split a character.
  WriteLine(game, FileError(name, written.error).cp850().substr(0, kScreenColumns - 1));
  SetNormalColour(game);
  WaitForEnter(game);
}

}  // namespace bolanova
