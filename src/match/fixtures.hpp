#pragma once
// The fixed fixture table of a season: 26 matchdays of seven pairings,
// clubs named by their index into teams.

#include <array>

namespace bolanova {

inline constexpr int kPairings = 7;

struct Pairing {
  int home;
  int away;
  bool operator==(const Pairing&) const = default;
};

using Round = std::array<Pairing, kPairings>;

// The pairings of matchday 1..26, home club first. Matchday 13 + k mirrors
// matchday k with home and away exchanged. Any other matchday has no
// pairings (all club indices 0).
Round FixturesOf(int matchday);

}  // namespace bolanova
