/*
 * Checks the league's fixture table through FixturesOf alone, with no game set up. The counting
 * tests look at clubs per matchday, pairs per half and home matches per club. The mirror test ties
 * matchday 13 + k to matchday k with the sides swapped, and a few literal rounds pin the order of
 * the pairings, which the counts would not notice. Matchdays outside the season must give pairings
 * of zeros.
 */
#include "match/fixtures.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "core/game_state.hpp"

namespace bolanova {
namespace {

constexpr int kHalf = 13;

TEST(FixtureTable, EveryClubPlaysOnceEachMatchday) {
  for (int md = 1; md <= kMatchdays; ++md) {
    std::set<int> seen;
    for (const Pairing& p : FixturesOf(md)) {
      EXPECT_GE(p.home, 1);
      EXPECT_LE(p.home, kLeagueClubs);
      EXPECT_GE(p.away, 1);
      EXPECT_LE(p.away, kLeagueClubs);
      seen.insert(p.home);
      seen.insert(p.away);
    }
    // The seven pairings name 14 clubs in total, so a set of 14 shows that none stands twice in
    // the round.
    EXPECT_EQ(seen.size(), 14u) << "matchday " << md;
  }
}

TEST(FixtureTable, EveryPairMeetsOnceInEachHalf) {
  for (int half = 0; half < 2; ++half) {
    // min and max drop who is at home: 1-2 and 2-1 become one entry, so a return match inside the
    // half leaves the set short.
    std::set<std::pair<int, int>> pairs;
    for (int md = 1 + half * kHalf; md <= kHalf + half * kHalf; ++md)
      for (const Pairing& p : FixturesOf(md)) pairs.insert({std::min(p.home, p.away), std::max(p.home, p.away)});
    EXPECT_EQ(pairs.size(), 91u) << "half " << half;  // 14 x 13 / 2, none twice
  }
}

TEST(FixtureTable, SecondHalfMirrorsTheFirst) {
  for (int k = 1; k <= kHalf; ++k) {
    const Round first = FixturesOf(k);
    const Round second = FixturesOf(kHalf + k);
    for (int i = 0; i < kPairings; ++i) {
      EXPECT_EQ(second[i].home, first[i].away) << "matchday " << kHalf + k << " pairing " << i + 1;
      EXPECT_EQ(second[i].away, first[i].home) << "matchday " << kHalf + k << " pairing " << i + 1;
    }
  }
}

TEST(FixtureTable, ThirteenHomeMatchesEachAndEveryVisitReturned) {
  std::array<int, kLeagueClubs + 1> home{};
  std::array<int, kLeagueClubs + 1> homeFirstHalf{};
  std::set<std::pair<int, int>> ordered;
  for (int md = 1; md <= kMatchdays; ++md)
    for (const Pairing& p : FixturesOf(md)) {
      ++home[p.home];
      if (md <= kHalf) ++homeFirstHalf[p.home];
      EXPECT_TRUE(ordered.insert({p.home, p.away}).second) << p.home << "-" << p.away << " twice";
    }
  // Thirteen matches a half cannot split evenly. Seven clubs at 7 and seven at 6 give 49 + 42 = 91
  // home matches, the 91 matches of a half.
  const std::set<int> sevenAtHome = {1, 2, 4, 6, 8, 10, 13};
  for (int c = 1; c <= kLeagueClubs; ++c) {
    EXPECT_EQ(home[c], 13) << "club " << c;
    EXPECT_EQ(homeFirstHalf[c], sevenAtHome.count(c) ? 7 : 6) << "club " << c;
  }
  EXPECT_EQ(ordered.size(), 182u);
}

TEST(FixtureTable, KnownRounds) {
  const Round first = FixturesOf(1);
  const Round expected = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}}};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(FixturesOf(12)[0], (Pairing{13, 12}));
  EXPECT_EQ(FixturesOf(13)[6], (Pairing{1, 13}));
  EXPECT_EQ(FixturesOf(14)[0], (Pairing{2, 1}));
  EXPECT_EQ(FixturesOf(26)[6], (Pairing{13, 1}));
}

TEST(FixtureTable, NoPairingsOutsideTheSeason) {
  // 0 and 27 are the nearest values on either side of 1..26.
  for (int md : {0, 27, 255, -1})
    for (const Pairing& p : FixturesOf(md)) {
      EXPECT_EQ(p.home, 0);
      EXPECT_EQ(p.away, 0);
    }
}

}  // namespace
}  // namespace bolanova
