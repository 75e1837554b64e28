/*
 * Turns a 64-bit seed into a repeatable stream: seeding fills the four state words, Next advances
 * them, and Draw scales the upper half of an output to the range asked. A draw may use several
 * outputs, or none for n <= 0.
 */
#include "platform/random.hpp"

namespace bolanova {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void SeededRandom::Seed(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix(seed);
}

std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int SeededRandom::Draw(int n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  // Lemire's multiply-and-reject on 32-bit words.
  std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // This is 2^32 mod range, by unsigned wrap: for range 6 it is 4, so low words 0..3 are redrawn
    // to keep the results equally likely.
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

}  // namespace bolanova
