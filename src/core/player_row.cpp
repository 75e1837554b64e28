/*
 * Draws a player list's headings and rows from one column layout, so cells and headings line up
 * when both calls get the same PlayerRowColumns. Each cell goes through a helper that skips column
 * 0 and sets its own colour before writing. Nothing here clears the row first, so old text stays
 * wherever no cell is written.
 */
#include "core/player_row.hpp"

#include <array>
#include <string_view>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
void WriteNumberAt(Game& game, int column, int row, Colour colour, long long number) {
  if (column == 0) return;
  SetForeground(game, colour);
  GotoXY(game, column, row);
  Write(game, number);
}

void WriteTextAt(Game& game, int column, int row, Colour colour, std::string_view text) {
  if (column == 0) return;
  SetForeground(game, colour);
  WriteAt(game, column, row, text);
}

// Pairs a heading with a pointer to the layout field that holds its column, so one table serves
// every layout.
struct Heading {
  int PlayerRowColumns::*column;
  std::string_view text;
};
constexpr std::array<Heading, 9> kHeadings = {{
    {&PlayerRowColumns::key, "Nº"_cp.view()},
    {&PlayerRowColumns::position, "P"},
    {&PlayerRowColumns::name, "Nome"},
    {&PlayerRowColumns::club, "Equipa"},
    {&PlayerRowColumns::age, "Id"},
    {&PlayerRowColumns::strength, "For"},
    {&PlayerRowColumns::seasonGoals, "Gol"},
    {&PlayerRowColumns::totalGoals, "TGl"},
    {&PlayerRowColumns::status, "Tit"},
}};
}  // namespace

void DrawPlayerHeadings(Game& game, int row, const PlayerRowColumns& columns) {
  for (const Heading& h : kHeadings)
    if (columns.*h.column != 0) WriteAt(game, columns.*h.column, row, h.text);
}

// Order matters: the club and the numbers come after the name and overwrite whatever part of a
// long name reaches them.
void DrawPlayerRow(Game& game, const Player& player, int row, const PlayerRowColumns& columns,
                   const PlayerRowMarks& marks) {
  WriteTextAt(game, columns.key, row, kNormalColour, std::string_view(&marks.key, 1));
  WriteTextAt(game, columns.dash, row, marks.dashColour, "-");
  WriteTextAt(game, columns.position, row, kPositionColour, std::string_view(&player.position, 1));
  std::string_view name = player.name.view();
  // substr stops at the end of a shorter name, so only names longer than nameWidth change.
  if (columns.nameWidth > 0) name = name.substr(0, static_cast<std::size_t>(columns.nameWidth));
  WriteTextAt(game, columns.name, row, kNameColour, name);
  WriteTextAt(game, columns.club, row, marks.clubColour, marks.club);
  // The colour follows the value: age 17 gives 13, and strength 47 gives 47 / 10 + 1 = 5.
  WriteNumberAt(game, columns.age, row, AgeColour(player.age), player.age);
  WriteNumberAt(game, columns.strength, row, StrengthColour(player.strength), player.strength);
  WriteNumberAt(game, columns.seasonGoals, row, kSeasonGoalsColour, player.seasonGoals);
  WriteNumberAt(game, columns.totalGoals, row, kTotalGoalsColour, player.totalGoals);
  // Any other status writes nothing in this cell.
  if (player.status == SelectionStatus::Starter)
    WriteTextAt(game, columns.status, row, kStarterColour, "Titular"_cp);
  else if (player.status == SelectionStatus::Substitute)
    WriteTextAt(game, columns.status, row, kSubstituteColour, "Suplente"_cp);
  SetNormalColour(game);
}

}  // namespace bolanova
