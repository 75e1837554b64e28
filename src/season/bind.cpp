#include "season/bind.hpp"

#include "season/end_season.hpp"
#include "season/history.hpp"
#include "season/league_table.hpp"
#include "season/statistics.hpp"

namespace bolanova {

void BindSeason(Actions& actions) {
  // The main menu's table only shows; the order it yields is for the season
  // end.
  BindMenuItem(actions, '4', [](Game& game) { ShowLeagueTable(game); });
  BindMenuItem(actions, '5', ShowStatistics);
  BindMenuItem(actions, '7', ShowHistory);
  actions.endSeason = EndSeason;
}

}  // namespace bolanova
