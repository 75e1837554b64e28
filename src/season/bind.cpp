/*
 * Hooks EndSeason into the action table the game calls through.
 */
#include "season/bind.hpp"

#include "season/end_season.hpp"

namespace bolanova {

void BindSeason(Actions& actions) { actions.endSeason = EndSeason; }

}  // namespace bolanova
