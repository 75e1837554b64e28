#pragma once

namespace bolanova {
// The program: command line, environment, terminal, the game, and the way
// out that restores the terminal. Returns the exit status.
int RunProgram(int argc, char** argv);
}  // namespace bolanova
