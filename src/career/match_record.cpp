/*
 * Updates two records from one match: the unbeaten run and the biggest win. A match must be
 * counted once and in playing order, since the run grows by one at each call.
 */
#include "career/match_record.hpp"

namespace bolanova {

void RecordUserMatch(Career& career, const GameState& state, const UserMatch& match) {
  const bool home = match.home == state.userTeam;
  const int goalsFor = home ? match.homeScore : match.awayScore;
  const int goalsAgainst = home ? match.awayScore : match.homeScore;
  const CareerMoment when{state.seasonYear, static_cast<std::uint8_t>(match.matchday)};

  if (goalsFor < goalsAgainst) {
    // Only the run under way ends; the longest keeps its own copy.
    career.current = {};
  } else {
    // A draw counts here as well, and the start is set only by the run's first match.
    if (career.current.length == 0) career.current.from = when;
    ++career.current.length;
    career.current.to = when;
    // The first run to reach a length keeps the record.
    if (career.current.length > career.longest.length) career.longest = career.current;
  }

  if (goalsFor <= goalsAgainst) return;
  const CareerWin& best = career.biggestWin;
  const int margin = goalsFor - goalsAgainst;
  const int bestMargin = best.goalsFor - best.goalsAgainst;
  // The wider margin, then the more goals scored; the earlier on a tie.
  if (best.found && (margin < bestMargin || (margin == bestMargin && goalsFor <= best.goalsFor))) return;
  career.biggestWin = {true,
                       when,
                       state.teams[state.userTeam].name,
                       state.teams[home ? match.away : match.home].name,
                       home,
                       static_cast<std::uint8_t>(goalsFor),
                       static_cast<std::uint8_t>(goalsAgainst)};
}

}  // namespace bolanova
