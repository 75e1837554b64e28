#pragma once
// The game's settings for this run: the search path from PATH, the data
// directory chosen among its candidates, and what the options ask for.

#include "core/game.hpp"
#include "terminal/options.hpp"

namespace bolanova {

Settings SettingsFromOptions(const Options& options);

}  // namespace bolanova
