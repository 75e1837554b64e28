#pragma once
// The national youth sides: the strongest players of one age band from all
// the league's squads, 2 goalkeepers, 5 defenders, 5 midfielders and 4
// forwards.

#include <cstdint>

#include "core/game.hpp"

namespace bolanova {

struct SelectionEntry {
  Text<kPlayerNameLength> name;
  std::uint8_t strength = 0;  // 0 while the entry is empty
  char position = 0;
  std::uint8_t age = 0;
  std::uint8_t seasonGoals = 0;
  std::uint16_t totalGoals = 0;
  Text<kLongNameLength> clubName;
};

using Selection = OneBased<SelectionEntry, kSquadSize>;

// The side of the ages lower < age <= upper, from the squads as they stand.
Selection BuildSelection(const GameState& state, int lower, int upper);

// Main menu key "8": Sub-17, Sub-16 or Sub-14.
void NationalSelectionsMenu(Game& game);

void ShowNationalSelection(Game& game, int lower, int upper);

}  // namespace bolanova
