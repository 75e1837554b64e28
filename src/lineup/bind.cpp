/*
 * Plugs the tactics menu into the game's table of actions.
 */
#include "lineup/bind.hpp"

#include "lineup/tactics_menu.hpp"

namespace bolanova {
void BindLineup(Actions& actions) { actions.chooseTactics = ChooseTactics; }
}  // namespace bolanova
