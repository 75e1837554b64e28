#pragma once
// Coloured cells of the player lists on the squad-building screens.

#include <string_view>

#include "core/console.hpp"

namespace bolanova {

inline void WriteCell(Game& game, int column, int row, int colour, std::string_view cp850) {
  SetForeground(game, colour);
  WriteAt(game, column, row, cp850);
}

inline void WriteCell(Game& game, int column, int row, int colour, long long number) {
  SetForeground(game, colour);
  GotoXY(game, column, row);
  Write(game, number);
}

}  // namespace bolanova
