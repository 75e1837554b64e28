#pragma once
// A club's starting list: its Starter players in slot order, numbered 1..11
// (1 the goalkeeper, then the defenders, midfielders and forwards), with the
// counts of each position group. Match and commentary both read it.

#include <array>

#include "core/game_state.hpp"

namespace bolanova {

inline constexpr int kStarters = 11;

class StartingList {
 public:
  StartingList(Team& team);

  // Number 1..11. A number that names no starter (a club with fewer than 11
  // starters, or a number drawn outside the list) gives an empty stand-in, so
  // no draw can reach outside the squad.
  Player& operator[](int number);

  int Size() const { return size_; }
  int Defenders() const { return defenders_; }
  int Midfielders() const { return midfielders_; }
  int Forwards() const { return forwards_; }
  // Summed strengths of the starting defenders and forwards.
  int DefenderSum() const { return defenderSum_; }
  int ForwardSum() const { return forwardSum_; }

 private:
  std::array<Player*, kStarters + 1> players_{};
  Player standIn_{};
  int size_ = 0;
  int defenders_ = 0;
  int midfielders_ = 0;
  int forwards_ = 0;
  int defenderSum_ = 0;
  int forwardSum_ = 0;
};

}  // namespace bolanova
