#include "audio/square_wave.hpp"

namespace bolanova {

void SquareWave::SetFrequency(int hz) {
  frequency_ = hz;
  if (hz <= 0 || sampleRate_ <= 0 || 2LL * hz >= sampleRate_) {
    step_ = 0;
    return;
  }
  // Fixed point: one cycle is 2^32, so the phase wraps by itself and a
  // frequency keeps its exact pitch over any length of tone.
  step_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(hz) << 32) / static_cast<std::uint64_t>(sampleRate_));
}

}  // namespace bolanova
