#pragma once
// Orders each position group of a squad by strength, strongest first, in the
// work areas sortedSlots and sortKeys of the game state.
#include <array>

#include "core/game.hpp"

namespace bolanova {

struct PositionGroup {
  int first;
  int last;
};

inline constexpr int kPositionGroups = 4;

// Goalkeepers, defenders, midfielders, forwards: the order the groups are
// sorted in and the order of the starter counts of a formation.
inline constexpr std::array<PositionGroup, kPositionGroups> kGroupSlots = {{
    {1, 2},
    {3, 7},
    {8, 12},
    {13, 16},
}};

// Selection sort by exchange of one group's entries first..last of the work
// areas, after filling them with the group's slots and strengths.
void SortGroup(GameState& state, int team, const PositionGroup& group);

// Sorts the four groups of teams[team]; changes nothing in the club.
void SortLineUp(Game& game, int team);

}  // namespace bolanova
