/*
 * Walks the squad once, keeping pointers to the first eleven starters and totalling their groups,
 * so changes made through the list reach the club's players.
 */
#include "match/starting_list.hpp"

namespace bolanova {

StartingList::StartingList(Team& team) {
  for (int slot = 1; slot <= kSquadSize && size_ < kStarters; ++slot) {
    Player& p = team.players[static_cast<std::size_t>(slot)];
    if (p.status != SelectionStatus::Starter) continue;
    players_[static_cast<std::size_t>(++size_)] = &p;
    switch (p.position) {
      case 'D':
        ++defenders_;
        defenderSum_ += p.strength;
        break;
      case 'M': ++midfielders_; break;
      case 'A':
        ++forwards_;
        forwardSum_ += p.strength;
        break;
      default: break;
    }
  }
}

Player& StartingList::operator[](int number) {
  if (number < 1 || number > size_) {
    // Emptied on each such access, so nothing written to it earlier shows up again.
    standIn_ = Player{};
    return standIn_;
  }
  return *players_[static_cast<std::size_t>(number)];
}

}  // namespace bolanova
