#pragma once
#include "core/game.hpp"

namespace bolanova {
// Every screen of every subsystem, bound to its key.
Actions AllActions();
}  // namespace bolanova
