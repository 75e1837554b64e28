#pragma once
// "Histórico das classificações nas últimas 20 épocas": every club's final
// place in each slot of the 20-season window.

#include <cstdint>

#include "core/game.hpp"

namespace bolanova {

// The window slot of a season: ((season - 1) mod 20) + 1. Always 1..20,
// even for a count of 0 that only a damaged state could hold.
constexpr int HistorySlot(std::uint16_t seasonCount) {
  const int s = seasonCount;
  return ((s - 1) % kHistorySlots + kHistorySlots) % kHistorySlots + 1;
}

void ShowHistory(Game& game);

}  // namespace bolanova
