/*
 * Shows one club's players, a row per slot, above the strength averages of the squad and its
 * starters, then waits for Enter.
 */
#include "lineup/squad_screen.hpp"

#include "core/console.hpp"
#include "core/player_row.hpp"
#include "lineup/formations.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kHeadRow = 3;
constexpr int kFirstPlayerRow = 5;  // slot j sits on row j + 4
constexpr int kAveragesRow = 22;
}  // namespace

void ShowSquad(Game& game, int team) {
  // Clubs count from 1, so 0 is refused too, before the screen is touched.
  if (team < 1 || team > kLeagueClubs) return;
  const Team& club = game.state.teams[team];
  const int squadAverage = SquadAverage(club);

  StartScreen(game, club.name);
  DrawPlayerHeadings(game, kHeadRow, kSquadRowColumns);
  for (int j = 1; j <= kSquadSize; ++j) DrawPlayerRow(game, club.players[j], kFirstPlayerRow + j - 1);

  SetNormalColour(game);
  GotoXY(game, 1, kAveragesRow);
  Write(game, "Força média dos jogadores: "_cp);
  Write(game, squadAverage);
  Write(game, ", Titulares: "_cp);
  // The divisor stays 11, so a line-up with fewer starters shows a lower figure.
  Write(game, StartersAverage(club));
  WaitForEnter(game);
}

}  // namespace bolanova
