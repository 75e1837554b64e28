#pragma once
// The chart of the final place over the seasons, drawn with code page 850's
// block characters: a column a season, a bar from the bottom row (14th) up
// to the row of its place, so that a champion's bar is the tallest.

#include <cstddef>
#include <string>
#include <vector>

#include "core/career.hpp"

namespace bolanova {

inline constexpr std::size_t kChartLabelWidth = 4;  // "14º "

// The seasons the chart shows: the last that fit, each `width` columns wide
// (two while they fit so, else one).
struct ChartSpan {
  std::size_t first = 0;  // index into career.seasons
  std::size_t count = 0;
  std::size_t width = 1;
};
ChartSpan ChartSpanOf(std::size_t seasons, std::size_t columns);

// The 14 rows of the chart (place 1 first), each its place's label then a
// cell a column: '█' in a bar, '▓' in the bar of a season with cheats, '░'
// above the bars; within `columns` columns after the label. Empty when no
// season is kept.
std::vector<std::string> PlaceChart(const Career& career, std::size_t columns);

}  // namespace bolanova
