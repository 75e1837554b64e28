/*
 * Serves a season's pairings from one constant table of thirteen rounds; the second half of the
 * season is derived from the same table by exchanging home and away.
 */
#include "match/fixtures.hpp"

namespace bolanova {

namespace {
constexpr int kHalfSeason = 13;

// Matchdays 1..13; over them every two clubs meet once.
constexpr std::array<Round, kHalfSeason> kFirstHalf = {{
    {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}}},
    {{{2, 13}, {4, 1}, {6, 3}, {8, 5}, {10, 7}, {12, 9}, {14, 11}}},
    {{{2, 4}, {1, 6}, {3, 8}, {5, 10}, {7, 12}, {9, 14}, {13, 11}}},
    {{{4, 13}, {6, 2}, {8, 1}, {10, 3}, {12, 5}, {14, 7}, {11, 9}}},
    {{{4, 6}, {2, 8}, {1, 10}, {3, 12}, {5, 14}, {7, 11}, {13, 9}}},
    {{{6, 13}, {8, 4}, {10, 2}, {12, 1}, {14, 3}, {11, 5}, {9, 7}}},
    {{{6, 8}, {4, 10}, {2, 12}, {1, 14}, {3, 11}, {5, 9}, {13, 7}}},
    {{{8, 13}, {10, 6}, {12, 4}, {14, 2}, {11, 1}, {9, 3}, {7, 5}}},
    {{{8, 10}, {6, 12}, {4, 14}, {2, 11}, {1, 9}, {3, 7}, {13, 5}}},
    {{{10, 13}, {12, 8}, {14, 6}, {11, 4}, {9, 2}, {7, 1}, {5, 3}}},
    {{{10, 12}, {8, 14}, {6, 11}, {4, 9}, {2, 7}, {1, 5}, {13, 3}}},
    {{{13, 12}, {14, 10}, {11, 8}, {9, 6}, {7, 4}, {5, 2}, {3, 1}}},
    {{{12, 14}, {10, 11}, {8, 9}, {6, 7}, {4, 5}, {2, 3}, {1, 13}}},
}};
}  // namespace

Round FixturesOf(int matchday) {
  // Both ends are checked before the table is indexed; an outside matchday gets the zeroed round.
  if (matchday < 1 || matchday > 2 * kHalfSeason) return Round{};
  const bool secondHalf = matchday > kHalfSeason;
  // Matchday 15 gives 15 - 13 - 1 = 1, the second row, whose first pairing 2-13 then becomes 13-2.
  // The round is a copy, so the exchange leaves the table alone.
  Round round = kFirstHalf[static_cast<std::size_t>((secondHalf ? matchday - kHalfSeason : matchday) - 1)];
  if (secondHalf)
    for (Pairing& p : round) p = {p.away, p.home};
  return round;
}

}  // namespace bolanova
