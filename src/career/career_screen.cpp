/*
 * Shows the career as a chain of screens, each held until Enter before the next is drawn. The
 * lines come ready-made, in code page 850, from the shared career texts and the place chart; the
 * code here chooses rows, splits lists into pages and cuts what is too wide. It only reads the
 * career. With no season kept, the honours page is the only one shown, as both lists then have no
 * pages.
 */
#include "career/career_screen.hpp"

#include <string>
#include <vector>

#include "career/career_chart.hpp"
#include "career/career_text.hpp"
#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr std::size_t kRowWidth = kScreenColumns;
constexpr int kHonoursFirstRow = 3;
// HonourLines gives five lines, so they fill rows 3 to 7; more than six would run into this
// heading.
constexpr int kChartHeadingRow = 9;
constexpr int kChartFirstRow = 10;  // place 1; place 14 on row 23
constexpr int kTableHeadingRow = 3;
constexpr int kTableFirstRow = 4;
constexpr std::size_t kTableRows = 19;  // rows 4..22
constexpr int kYouthFirstRow = 3;
constexpr std::size_t kYouthRows = 20;  // rows 3..22

std::string Cut(std::string text) {
  // In code page 850 one byte is one column, so cutting bytes never splits a letter.
  if (text.size() > kRowWidth) text.resize(kRowWidth);
  return text;
}

// Clears the screen and writes the page's title, with "(page/pages)" when
// there is more than one.
void StartPage(Game& game, std::string title, std::size_t page, std::size_t pages) {
  ClearScreen(game);
  SetHighlightColour(game);
  if (pages > 1) title += " (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")";
  WriteAtAs(game, 1, 1, ScreenRole::Title, Cut(title));
  SetNormalColour(game);
}

void ShowHonours(Game& game) {
  const Career& career = game.career;
  StartPage(game, "Carreira de " + game.state.managerName.str(), 0, 1);
  int row = kHonoursFirstRow;
  for (const std::string& line : HonourLines(career, false)) WriteAt(game, 1, row++, Cut(line));
  if (career.seasons.empty()) {
    WriteAt(game, 1, kChartHeadingRow, "Ainda nenhuma época chegou ao fim."_cp);
  } else {
    // The same width goes to ChartSpanOf and to PlaceChart, so that the heading names the seasons
    // the chart draws.
    const std::size_t columns = kRowWidth - kChartLabelWidth;
    const ChartSpan span = ChartSpanOf(career.seasons.size(), columns);
    std::string heading("Lugar final por época, de "_cp);
    heading += SeasonName(career.seasons[span.first].year) + " a " + SeasonName(career.seasons.back().year) + ":";
    WriteAt(game, 1, kChartHeadingRow, heading);
    row = kChartFirstRow;
    for (const std::string& line : PlaceChart(career, columns)) WriteAt(game, 1, row++, line);
  }
  WaitForEnter(game);
}

void ShowSeasonTable(Game& game) {
  const std::vector<CareerSeason>& seasons = game.career.seasons;
  // Rounds up: 20 seasons give (20 + 18) / 19 = 2 pages, and none give 18 / 19 = 0, so nothing is
  // drawn.
  const std::size_t pages = (seasons.size() + kTableRows - 1) / kTableRows;
  for (std::size_t page = 0; page < pages; ++page) {
    StartPage(game, std::string("Carreira - épocas"_cp), page, pages);
    WriteAt(game, 1, kTableHeadingRow, SeasonTableHeading());
    for (std::size_t r = 0; r < kTableRows && page * kTableRows + r < seasons.size(); ++r)
      WriteAt(game, 1, kTableFirstRow + static_cast<int>(r), SeasonTableRow(seasons[page * kTableRows + r]));
    WaitForEnter(game);
  }
}

// Each season's lines kept together on a page, unless they are more than
// a page holds.
void ShowYouth(Game& game) {
  std::vector<std::vector<std::string>> pages;
  for (const CareerSeason& s : game.career.seasons) {
    std::vector<std::string> lines = YouthLines(s, kRowWidth);
    // With 15 lines on the page, a season of 6 would make 21, over the 20 rows, so it opens a new
    // page.
    if (pages.empty() || (pages.back().size() + lines.size() > kYouthRows && !pages.back().empty()))
      pages.emplace_back();
    for (std::string& line : lines) {
      // Only a season of more than 20 lines gets here with a full page: 25 lines fill one page and
      // leave 5 on the next, where the following season may go on.
      if (pages.back().size() == kYouthRows) pages.emplace_back();
      pages.back().push_back(std::move(line));
    }
  }
  for (std::size_t page = 0; page < pages.size(); ++page) {
    StartPage(game, std::string("Carreira - formação e selecções"_cp), page, pages.size());
    int row = kYouthFirstRow;
    for (const std::string& line : pages[page]) WriteAt(game, 1, row++, line);
    WaitForEnter(game);
  }
}

}  // namespace

void ShowCareer(Game& game) {
  ShowHonours(game);
  ShowSeasonTable(game);
  ShowYouth(game);
}

}  // namespace bolanova
