#pragma once
// The ten formations: applying one is the only way a line-up is made.
#include <array>
#include <string_view>

#include "core/game.hpp"
#include "lineup/sort_line_up.hpp"

namespace bolanova {

inline constexpr int kFormations = 10;

struct FormationShape {
  char key;                   // the tactics menu key (upper case for letters)
  std::string_view menuLine;  // the line of the tactics menu
  // Starters of goalkeepers, defenders, midfielders and forwards; the rest
  // of each group sits on the bench.
  std::array<int, kPositionGroups> starters;
};

inline constexpr std::array<FormationShape, kFormations> kFormationTable = {{
    {'1', "1 - 4-3-3", {1, 4, 3, 3}},
    {'2', "2 - 4-4-2", {1, 4, 4, 2}},
    {'3', "3 - 4-2-4", {1, 4, 2, 4}},
    {'4', "4 - 3-4-3", {1, 3, 4, 3}},
    {'5', "5 - 3-5-2", {1, 3, 5, 2}},
    {'6', "6 - 3-3-4", {1, 3, 3, 4}},
    {'7', "7 - 5-3-2", {1, 5, 3, 2}},
    {'8', "8 - 5-4-1", {1, 5, 4, 1}},
    {'9', "9 - 4-5-1", {1, 4, 5, 1}},
    {'A', "A - 5-5-0", {1, 5, 5, 0}},
}};

// The shape of formation 1..10.
constexpr const FormationShape& ShapeOf(int formation) {
  return kFormationTable[static_cast<std::size_t>(formation - 1)];
}

// Marks 11 starters and 5 substitutes of teams[team] by formation 1..10 and
// sets its forwards. Any other formation, or a team outside 1..16, changes
// nothing.
void ApplyFormation(Game& game, int team, int formation);

// The starters' strengths summed and divided by 11 (always 11).
int StartersAverage(const Team& team);

}  // namespace bolanova
