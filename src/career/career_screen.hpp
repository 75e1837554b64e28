#pragma once
// "Carreira" (the main menu's "K - Carreira", with the extras): the honours
// and the chart of the final places, then the seasons' table and the
// seasons' youngsters, a page at a time, each page ending on Enter.

#include "core/game.hpp"

namespace bolanova {

void ShowCareer(Game& game);

}  // namespace bolanova
