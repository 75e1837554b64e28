/*
 * Ties the squad screens to their main menu keys: national sides, scouting and the code words.
 */
#include "squad/bind.hpp"

#include "squad/cheat_codes.hpp"
#include "squad/national_selection.hpp"
#include "squad/scouting.hpp"

namespace bolanova {
void BindSquad(Actions& actions) {
  BindMenuItem(actions, '8', NationalSelectionsMenu);
  BindMenuItem(actions, '9', ScoutPlayer);
  BindMenuItem(actions, key::kCtrlR, EnterCheatCode);
}
}  // namespace bolanova
