#pragma once
// Where a game started from the desktop's menu keeps its saved games and
// its scratch file: the user's data directory for the game, not whatever
// directory the desktop happened to start it in (the home directory).

#include <string>

#include "platform/result.hpp"
#include "terminal/options.hpp"

namespace bolanova {

// $XDG_DATA_HOME/bolanova, or ~/.local/share/bolanova when XDG_DATA_HOME is
// unset, empty or not an absolute path (which the base directory rules say
// to ignore); the home is $HOME, or `accountHome` (the user's entry in the
// system's list of users) when HOME is unset or empty. "" when no home is
// known either.
std::string DesktopFilesDir(const Environment& environment, const std::string& accountHome);

// The home directory in the system's list of users, or "".
std::string AccountHome();

// Makes the directory, and those above it that are missing, for the user
// alone (as the base directory rules ask), and makes it the current
// directory. Fails with the directory and the system's reason.
Result<> EnterFilesDir(const std::string& path);

}  // namespace bolanova
