#pragma once
// One player's row, the same colours on every screen that lists players;
// only the columns differ from screen to screen, and each screen's headings
// stand over its columns.

#include <string_view>

#include "core/colours.hpp"
#include "core/game.hpp"

namespace bolanova {

// Column of each cell of a row; 0 leaves that cell out. The cells are drawn
// from left to right in this order, so a long name runs under the cells
// after it, which then cover it.
struct PlayerRowColumns {
  int position = 0;
  int name = 0;
  int nameWidth = 0;  // the name is cut to this many cells (0: never cut)
  int age = 0;
  int strength = 0;
  int seasonGoals = 0;
  int totalGoals = 0;
  int status = 0;  // "Titular" or "Suplente"
  int key = 0;     // the key that picks the row, in white
  int dash = 0;    // a "-" in the row's own colour
  int club = 0;    // the player's club, in the row's own colour
};

// What a row shows beside the player himself: the key that picks it, the
// colour of its dash, its club and the club's colour.
struct PlayerRowMarks {
  char key = ' ';
  Colour dashColour = kNormalColour;
  std::string_view club = {};
  Colour clubColour = kNormalColour;
};

// The squad screen's columns. A name is cut one cell before the age, so a
// long name never runs under the numbers.
inline constexpr PlayerRowColumns kSquadRowColumns{.position = 1,
                                                   .name = 4,
                                                   .nameWidth = 25,
                                                   .age = 30,
                                                   .strength = 35,
                                                   .seasonGoals = 40,
                                                   .totalGoals = 45,
                                                   .status = 50};

// The headings of the columns on `row`, in the current colour: "Nº" over the
// key, "P", "Nome", "Equipa" over the club, "Id", "For", "Gol", "TGl", "Tit".
void DrawPlayerHeadings(Game& game, int row, const PlayerRowColumns& columns);

// Draws the player's cells on `row`, each in its colour; leaves the colour
// white.
void DrawPlayerRow(Game& game, const Player& player, int row, const PlayerRowColumns& columns = kSquadRowColumns,
                   const PlayerRowMarks& marks = {});

}  // namespace bolanova
