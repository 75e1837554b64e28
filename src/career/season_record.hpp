#pragma once
// What the career keeps of each season, taken at the season end from the
// state the season end found (the final tallies, the squads before the
// promotions) and the state it left (the club coached next).

#include "core/game.hpp"

namespace bolanova {

// The user's season as it ended: `before` is the state at the start of the
// season end, `after` the state once it closed the season.
CareerSeason SeasonOf(const GameState& before, const GameState& after, bool cheats);

// Keeps the season that `before` ends (and the season's squad's best
// scorer), starts the next season's marks afresh, and writes the career's
// report.
void RecordClosedSeason(Game& game, const GameState& before);

}  // namespace bolanova
