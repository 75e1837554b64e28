#pragma once
#include "core/game.hpp"

namespace bolanova {

// The list of the league's clubs ("Plantéis"); shows the squad of the club
// picked.
void ChooseClubSquad(Game& game);

}  // namespace bolanova
