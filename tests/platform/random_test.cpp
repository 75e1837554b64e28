#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace bolanova {
namespace {

TEST(SeededRandom, DrawOfNothingIsZero) {
  SeededRandom random(7);
  for (int n : {0, -1, -3, INT_MIN}) EXPECT_EQ(random.Draw(n), 0) << "Draw(" << n << ")";
  // Drawing from nothing uses up no number: the sequence goes on as if it
  // had not been asked.
  SeededRandom fresh(7);
  EXPECT_EQ(random.Draw(1000), fresh.Draw(1000));
}

TEST(SeededRandom, ValuesStayInRange) {
  SeededRandom random(99);
  for (int n : {1, 2, 3, 5, 6, 7, 14, 80, 1000, 1 << 30, INT_MAX}) {
    for (int i = 0; i < 5000; ++i) {
      const int v = random.Draw(n);
      ASSERT_GE(v, 0) << "Draw(" << n << ")";
      ASSERT_LT(v, n) << "Draw(" << n << ")";
    }
  }
}

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(2026);
  SeededRandom b(2026);
  SeededRandom other(2027);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const int n = 1 + i % 100;
    const int va = a.Draw(n);
    ASSERT_EQ(va, b.Draw(n)) << "draw " << i;
    differences += va != other.Draw(n);
  }
  EXPECT_GT(differences, 500) << "another seed should give another sequence";
}

TEST(SeededRandom, SeedStartsTheSequenceAgain) {
  SeededRandom random(5);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.Draw(80));
  random.Seed(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Draw(80), first[static_cast<std::size_t>(i)]) << "draw " << i;
}

// Chi-square of Draw(6) over 60000 draws, 5 degrees of freedom: a fair
// generator stays below 20.5 in 999 runs of 1000; 30 leaves room for bad
// luck and still catches a skewed reduction (a modulo bias or an off-by-one
// face would score in the hundreds).
TEST(SeededRandom, DrawOfSixIsUniform) {
  constexpr int kFaces = 6;
  constexpr int kDraws = 60000;
  constexpr double kBound = 30.0;
  for (std::uint64_t seed : {1ULL, 12345ULL, 0xDEADBEEFULL}) {
    SeededRandom random(seed);
    std::array<int, kFaces> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Draw(kFaces))];
    const double expected = static_cast<double>(kDraws) / kFaces;
    double chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, kBound) << "seed " << seed;
  }
}

// Regression guard: these values were computed once, and checked against an
// independent implementation of splitmix64 and xoshiro256** with the same
// unbiased reduction. They pin the generator, so that a seed replays the same
// game on every machine and with every build; if they change, every recorded
// seed and key list stops replaying.
TEST(SeededRandom, FixedSeedGivesThePinnedSequence) {
  SeededRandom words(20260901);
  const std::uint64_t expectedWords[] = {0x5b469170e6ddf4eeULL, 0xa0004c832412e24eULL, 0x52d04f9e4d6754bdULL,
                                         0x513325ae14d647cbULL};
  for (std::uint64_t w : expectedWords) EXPECT_EQ(words.Next(), w);

  SeededRandom draws(20260901);
  const struct {
    int n, value;
  } expectedDraws[] = {{100, 35}, {6, 3},  {80, 25},          {80, 25},
                       {5, 3},    {15, 2}, {25, 4},           {4, 1},
                       {14, 1},   {2, 0},  {1000000, 812122}, {INT_MAX, 270450189}};
  for (const auto& d : expectedDraws) EXPECT_EQ(draws.Draw(d.n), d.value) << "Draw(" << d.n << ")";

  SeededRandom zero(0);
  const int expectedTens[] = {6, 7, 1, 4, 7, 9, 4, 5, 8, 9, 1, 0, 1, 6, 4, 2};
  for (int v : expectedTens) EXPECT_EQ(zero.Draw(10), v);
}

}  // namespace
}  // namespace bolanova
