#pragma once
// The league table: a ranking of the 14 clubs by their season tallies, sorted
// afresh on every call. The club records themselves never move here.

#include <string>

#include "core/game.hpp"

namespace bolanova {

// tableOrder[p] is the index in teams of the club at place p.
using TableOrder = OneBased<int, kLeagueClubs>;

constexpr int Points(const Team& team) { return 3 * team.wins + team.draws; }
constexpr int GoalDifference(const Team& team) { return team.goalsFor - team.goalsAgainst; }

// Selection sort by points, goal difference and goals scored. The working
// order starts as the teams order and is swapped pass by pass, so clubs level
// on all three keys do not always keep their teams order.
TableOrder SortLeagueTable(const GameState& state);

// The text after the title: the start of the season, the last round played
// or, past the last round, the end of the season (code page 850).
std::string LeagueTablePhase(const GameState& state);

// The table screen; waits for Enter and yields the order shown. Changes
// nothing in the state.
TableOrder ShowLeagueTable(Game& game);

// The club the user manages, or nullptr when userTeam names no league club.
const Team* UserClub(const GameState& state);
// Whether a club carries the name of the user's club.
bool IsUserClub(const GameState& state, const Team& team);

}  // namespace bolanova
