/*
 * Draws one player as a row of separately placed and coloured cells. Each cell sets its own colour
 * and position, so none depends on the one before it, and a column of 0 drops the cell.
 */
#include "lineup/player_row.hpp"

#include <string_view>

#include "core/console.hpp"
#include "core/player_colours.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
// Returns before touching colour or cursor when the column is 0, so a left-out cell has no effect
// on the screen.
void WriteNumberAt(Game& game, int column, int row, int colour, long long number) {
  if (column == 0) return;
  SetForeground(game, colour);
  GotoXY(game, column, row);
  Write(game, number);
}

void WriteTextAt(Game& game, int column, int row, int colour, std::string_view text) {
  if (column == 0) return;
  SetForeground(game, colour);
  WriteAt(game, column, row, text);
}
}  // namespace

void DrawPlayerRow(Game& game, const Player& player, int row, const PlayerRowColumns& columns) {
  WriteTextAt(game, columns.position, row, kPositionColour, std::string_view(&player.position, 1));
  std::string_view name = player.name.view();
  // With the squad screen's columns the name fills at most columns 4..28, leaving 29 blank before
  // the age at 30.
  if (columns.nameWidth > 0) name = name.substr(0, static_cast<std::size_t>(columns.nameWidth));
  WriteTextAt(game, columns.name, row, kNameColour, name);
  WriteNumberAt(game, columns.age, row, AgeColour(player.age), player.age);
  WriteNumberAt(game, columns.strength, row, StrengthColour(player.strength), player.strength);
  WriteNumberAt(game, columns.seasonGoals, row, kSeasonGoalsColour, player.seasonGoals);
  WriteNumberAt(game, columns.totalGoals, row, kTotalGoalsColour, player.totalGoals);
  // A player with any other status gets no text here, and what the screen already holds in that
  // cell stays.
  if (player.status == SelectionStatus::Starter)
    WriteTextAt(game, columns.status, row, kStarterColour, "Titular"_cp);
  else if (player.status == SelectionStatus::Substitute)
    WriteTextAt(game, columns.status, row, kSubstituteColour, "Suplente"_cp);
  SetNormalColour(game);
}

}  // namespace bolanova
