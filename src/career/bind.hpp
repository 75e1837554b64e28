#pragma once
#include "core/game.hpp"

namespace bolanova {

// The extras' career record: its main menu key and what it is told.
void BindCareer(Actions& actions);

}  // namespace bolanova
