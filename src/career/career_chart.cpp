/*
 * Turns the final places into rows of text, first choosing which seasons fit and how wide each is
 * drawn.
 */
#include "career/career_chart.hpp"

#include "platform/cp850.hpp"

namespace bolanova {

ChartSpan ChartSpanOf(std::size_t seasons, std::size_t columns) {
  ChartSpan span;
  span.width = seasons * 2 <= columns ? 2 : 1;
  // With 76 columns, 30 seasons are drawn two wide; 100 are drawn one wide, the last 76 from index
  // 24.
  span.count = seasons < columns / span.width ? seasons : columns / span.width;
  span.first = seasons - span.count;
  return span;
}

std::vector<std::string> PlaceChart(const Career& career, std::size_t columns) {
  std::vector<std::string> rows;
  if (career.seasons.empty()) return rows;
  const ChartSpan span = ChartSpanOf(career.seasons.size(), columns);
  const char bar = "█"_cp.view()[0];
  const char cheatBar = "▓"_cp.view()[0];
  const char above = "░"_cp.view()[0];
  for (int place = 1; place <= kLeagueClubs; ++place) {
    std::string row = (place < 10 ? " " : "") + std::to_string(place) + std::string("º "_cp);
    for (std::size_t i = span.first; i < span.first + span.count; ++i) {
      const CareerSeason& s = career.seasons[i];
      // A season finished third is empty in rows 1 and 2 and filled from 3 down.
      const char cell = place < s.place ? above : s.cheats ? cheatBar : bar;
      row.append(span.width, cell);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace bolanova
