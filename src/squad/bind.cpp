#include "squad/bind.hpp"

#include "squad/cheat_codes.hpp"
#include "squad/national_selection.hpp"
#include "squad/scouting.hpp"

namespace bolanova {
void BindSquad(Actions& actions) {
  actions.scoutPlayer = ScoutPlayer;
  actions.nationalSelectionsMenu = NationalSelectionsMenu;
  actions.enterCheatCode = EnterCheatCode;
}
}  // namespace bolanova
