#pragma once
// Orders each position group of a squad by strength, strongest first, in the
// work areas sortedSlots and sortKeys of the game state.
#include "core/game.hpp"

namespace bolanova {

// Selection sort by exchange of one group's entries first..last of the work
// areas, after filling them with the group's slots and strengths.
void SortGroup(GameState& state, int team, const PositionGroup& group);

// Sorts the four groups of teams[team]; changes nothing in the club.
void SortLineUp(Game& game, int team);

}  // namespace bolanova
