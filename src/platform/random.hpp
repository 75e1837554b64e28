#pragma once
#include <cstdint>

namespace bolanova {

// random(n): uniform 0..n-1, and 0 for n <= 0.
class Random {
 public:
  virtual ~Random() = default;
  virtual int Draw(int n) = 0;
  // Sets the seed; a scripted source for tests ignores it.
  virtual void Seed(std::uint64_t) {}
};

// xoshiro256** seeded through splitmix64, with Lemire's unbiased reduction:
// the same seed gives the same game with any standard library.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed) override;
  int Draw(int n) override;
  std::uint64_t Next();

 private:
  std::uint64_t s_[4]{};
};

}  // namespace bolanova
