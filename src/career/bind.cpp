/*
 * Fills the career hooks of the action table, so that closed seasons, the user's matches, cheats,
 * saves and loads reach the code that keeps the career.
 */
#include "career/bind.hpp"

#include "career/kept_career.hpp"
#include "career/match_record.hpp"
#include "career/season_record.hpp"

namespace bolanova {

void BindCareer(Actions& actions) {
  actions.career.seasonClosed = RecordClosedSeason;
  actions.career.userMatchPlayed = [](Game& game, const UserMatch& match) {
    RecordUserMatch(game.career, game.state, match);
  };
  actions.career.cheatUsed = [](Game& game) { game.career.cheats = true; };
  actions.career.gameSaved = SaveCareerBeside;
  actions.career.gameLoaded = LoadCareerBeside;
}

}  // namespace bolanova
