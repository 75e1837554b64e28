#pragma once
// One player's row, the same colours on every screen that lists players;
// only the columns differ from screen to screen.
#include "core/game.hpp"

namespace bolanova {

// Column of each cell of a row; 0 leaves that cell out.
struct PlayerRowColumns {
  int position;
  int name;
  int nameWidth;  // the name is cut to this many cells (0: never cut)
  int age;
  int strength;
  int seasonGoals;
  int totalGoals;
  int status;  // "Titular" or "Suplente"
};

// The squad screen's columns. A name is cut one cell before the age, so a
// long name never runs under the numbers.
inline constexpr PlayerRowColumns kSquadRowColumns{1, 4, 25, 30, 35, 40, 45, 50};

// Draws the player's cells on `row`, each in its colour; leaves the colour
// white.
void DrawPlayerRow(Game& game, const Player& player, int row, const PlayerRowColumns& columns = kSquadRowColumns);

}  // namespace bolanova
