/*
 * Puts the squad, tactics and club list screens behind menu keys 1 to 3.
 */
#include "lineup/bind.hpp"

#include "lineup/club_squads.hpp"
#include "lineup/squad_screen.hpp"
#include "lineup/tactics_menu.hpp"

namespace bolanova {
void BindLineup(Actions& actions) {
  actions.chooseTactics = ChooseTactics;
  // userTeam is read at each call, not while binding.
  BindMenuItem(actions, '1', [](Game& game) { ShowSquad(game, game.state.userTeam); });
  BindMenuItem(actions, '2', ChooseTactics);
  BindMenuItem(actions, '3', ChooseClubSquad);
}
}  // namespace bolanova
