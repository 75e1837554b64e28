#pragma once
// The career's report: a plain UTF-8 text beside the game, written at every
// season end, that a player can read and share: the honours, the seasons'
// table, each season in words and the chart of the final places.

#include <string>
#include <string_view>
#include <vector>

#include "core/game.hpp"

namespace bolanova {

inline constexpr std::string_view kCareerReportName = "carreira.txt";

// The report's lines, in UTF-8.
std::vector<std::string> CareerReportLines(const GameState& state, const Career& career);

// Writes the report (atomically, as a save is); a report that cannot be
// written is told on a screen of its own, and the game goes on.
void WriteCareerReport(Game& game);

}  // namespace bolanova
