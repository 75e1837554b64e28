#pragma once
// The notice shown instead of the game while the window is too small for the
// game's 80 x 25 screen. Row 25 is blank on most screens, so a window of 24
// rows (a terminal's default size) shows those whole, as they are.

#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace bolanova {

// True when the screen shows something on its last row: a character, or the
// cursor of a line being typed there.
bool UsesLastRow(const Screen& screen);

// The rows a window needs to show the screen whole: 24, or 25 when the
// screen uses its last row.
int RowsNeeded(const Screen& screen);

// True when a window of that size cannot show a screen that needs that many
// rows.
bool WindowTooSmall(int columns, int rows, int rowsNeeded = kScreenRows);

// The notice in code page 850, wrapped at word boundaries to `columns` and
// cut to `rows` lines (the first lines say what is wrong). It asks for the
// rows the screen in view needs: 80 x 24 where 24 are enough.
std::vector<std::string> SmallWindowNotice(int columns, int rows, int rowsNeeded = kScreenRows);

}  // namespace bolanova
