#pragma once
// The notice shown instead of the game while the window is smaller than the
// game's 80 x 25 screen.

#include <string>
#include <vector>

namespace bolanova {

// True when a window of that size cannot show the whole screen.
bool WindowTooSmall(int columns, int rows);

// The notice in code page 850, wrapped at word boundaries to `columns` and
// cut to `rows` lines (the first lines say what is wrong).
std::vector<std::string> SmallWindowNotice(int columns, int rows);

}  // namespace bolanova
