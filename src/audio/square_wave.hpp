#pragma once
// The speaker's wave: a square wave with a running phase. A change of
// frequency keeps the phase, so the wave carries on from where it was
// instead of restarting its cycle, which would be heard as a click.

#include <cstdint>

namespace bolanova {

class SquareWave {
 public:
  explicit SquareWave(int sampleRate) : sampleRate_(sampleRate) {}

  // 0 is silence; so are a negative frequency and one that the sample rate
  // cannot carry (half of it or more), which would only alias into a
  // different, audible pitch.
  void SetFrequency(int hz);
  int Frequency() const { return frequency_; }
  int SampleRate() const { return sampleRate_; }

  // The next sample: +1 in the first half of a cycle, -1 in the second,
  // 0 in silence. Silence holds the phase where it was.
  int Next() {
    if (step_ == 0) return 0;
    const int level = phase_ < kHalfCycle ? 1 : -1;
    phase_ += step_;
    return level;
  }

  // Where the wave is in its cycle: 0 .. 2^32 - 1 for one whole cycle.
  std::uint32_t Phase() const { return phase_; }

 private:
  static constexpr std::uint32_t kHalfCycle = 1u << 31;
  int sampleRate_;
  int frequency_ = 0;
  std::uint32_t phase_ = 0;
  std::uint32_t step_ = 0;  // phase advance per sample; 0 = silence
};

}  // namespace bolanova
