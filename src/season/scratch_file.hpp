#pragma once
// The scratch file (Settings::scratchFile, "temp.bnv") through which the season end moves the club
// records into final-table order: per club, in table order, its name, its 20
// history places, its forwards and 16 player blocks of 7 lines, one value a
// line, CR LF, numbers in decimal.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.hpp"
#include "season/league_table.hpp"

namespace bolanova {

inline constexpr int kScratchPlayerLines = 7;
inline constexpr int kScratchClubLines = 1 + kHistorySlots + 1 + kSquadSize * kScratchPlayerLines;  // 134
inline constexpr int kScratchFileLines = kLeagueClubs * kScratchClubLines;                          // 1876

// The lines of the file for the clubs teams[order[1]] ... teams[order[14]].
std::vector<std::string> ScratchFileLines(const GameState& state, const TableOrder& order);

// Reads the 14 club blocks back into clubs[1..14] in file order: name,
// history, forwards and players; the season tallies of each record stay as
// they were. Texts are cut to their field. false, with clubs untouched, when
// a block is missing or a number line is not a number that fits its field.
bool ReadScratchClubs(const std::vector<std::string>& lines, OneBased<Team, kLeagueClubs>& clubs);

}  // namespace bolanova
