#include "season/bind.hpp"

#include "season/end_season.hpp"
#include "season/history.hpp"
#include "season/league_table.hpp"
#include "season/statistics.hpp"

namespace bolanova {

void BindSeason(Actions& actions) {
  // The main menu's table only shows; the order it yields is for the season
  // end.
  actions.showLeagueTable = [](Game& game) { ShowLeagueTable(game); };
  actions.showStatistics = ShowStatistics;
  actions.showHistory = ShowHistory;
  actions.endSeason = EndSeason;
}

}  // namespace bolanova
