#pragma once
#include "core/game.hpp"

namespace bolanova {

// What the extras' career record is told as the game goes.
void BindCareer(Actions& actions);

}  // namespace bolanova
