#include "season/history.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"
#include "season/league_table.hpp"

namespace bolanova {

namespace {

constexpr int kHeadingRow = 3;
constexpr int kFirstClubRow = 5;  // club i stands on row i + 4
constexpr int kNameColumn = 1;
constexpr int kEmptySlot = 0;

// Slot k stands at column 3 x k + 15: 18, 21, ... 75.
constexpr int SlotColumn(int k) { return 3 * k + 15; }

}  // namespace

void ShowHistory(Game& game) {
  const GameState& s = game.state;
  StartScreen(game, "Histórico das classificações nas últimas 20 épocas"_cp);

  WriteAt(game, kNameColumn, kHeadingRow, "Equipa");
  for (int k = 1; k <= kHistorySlots; ++k) WriteAt(game, SlotColumn(k), kHeadingRow, std::to_string(k));

  for (int i = 1; i <= kLeagueClubs; ++i) {
    const Team& club = s.teams[i];
    const int row = kFirstClubRow + i - 1;
    if (IsUserClub(s, club)) SetHighlightColour(game);
    WriteAt(game, kNameColumn, row, club.name);
    SetNormalColour(game);
    for (int k = 1; k <= kHistorySlots; ++k) {
      const int place = club.history[k];
      if (place == kEmptySlot) {
        WriteAt(game, SlotColumn(k), row, "-");
        continue;
      }
      // In a stored season exactly one club's place is the user's place: the
      // club the user coached then.
      if (place == s.managerPlaces[k]) SetHighlightColour(game);
      WriteAt(game, SlotColumn(k), row, std::to_string(place));
      SetNormalColour(game);
    }
  }
  WaitForEnter(game);
}

}  // namespace bolanova
