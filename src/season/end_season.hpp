#pragma once
// The season end: the final table, the final places and club order, the
// ageing and youth promotion, the cleared tallies and the step to the next
// season.

#include "core/game.hpp"

namespace bolanova {

// Closes the season and opens the next. When a file it needs (the scratch
// file, the NameFile) fails, the player is told and the season end is undone
// whole: the game stays at the season's end, to be closed again.
void EndSeason(Game& game);

}  // namespace bolanova
