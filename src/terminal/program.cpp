#include "terminal/program.hpp"

#include <cstdio>

namespace bolanova {
int RunProgram(int, char**) {
  std::fputs("bolanova: the terminal front end is not built yet\n", stderr);
  return 1;
}
}  // namespace bolanova
