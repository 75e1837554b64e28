#include "lineup/bind.hpp"

#include "lineup/club_squads.hpp"
#include "lineup/squad_screen.hpp"
#include "lineup/tactics_menu.hpp"

namespace bolanova {
void BindLineup(Actions& actions) {
  actions.showSquad = ShowSquad;
  actions.chooseTactics = ChooseTactics;
  actions.chooseClubSquad = ChooseClubSquad;
}
}  // namespace bolanova
