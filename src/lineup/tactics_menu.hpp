#pragma once
#include "core/game.hpp"

namespace bolanova {

// The tactics menu: applies the formation chosen to the user's club. There
// is no way out without choosing one.
void ChooseTactics(Game& game);

}  // namespace bolanova
