#pragma once
// The season's final places made permanent: every club's history slot, the
// user's place, the contract decision, and the club records moved into
// final-table order through the scratch file, the user's club found again by
// name.

#include <string>

#include "core/game.hpp"
#include "platform/result.hpp"
#include "season/league_table.hpp"

namespace bolanova {

// Next season's count. At the top of its range the count steps back a whole
// window of 20 seasons instead of wrapping to 0, so the history slots keep
// turning in order.
constexpr std::uint16_t NextSeasonCount(std::uint16_t seasonCount) {
  constexpr std::uint16_t kLast = 65535;
  return seasonCount < kLast ? static_cast<std::uint16_t>(seasonCount + 1)
                             : static_cast<std::uint16_t>(kLast - kHistorySlots + 1);
}

// Runs with the order the final table yielded. When done, teams[i] is the
// club placed i-th, userTeam the club the user coaches next season. When the
// scratch file cannot be written, read back whole or erased, the game state
// is left exactly as it was on entry and it fails with the error (UTF-8,
// naming the file).
Result<> CloseSeasonTable(Game& game, const TableOrder& tableOrder);

}  // namespace bolanova
