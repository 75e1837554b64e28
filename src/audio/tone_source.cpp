#include "audio/tone_source.hpp"

namespace bolanova {

void ToneSource::Configure(int sampleRate, int channels) {
  wave_ = SquareWave(sampleRate);
  channels_ = channels < 1 ? 1 : channels;
}

void ToneSource::Fill(float* out, std::size_t frames) {
  const int hz = frequency_.load(std::memory_order_relaxed);
  if (hz != wave_.Frequency()) wave_.SetFrequency(hz);
  for (std::size_t i = 0; i < frames; ++i) {
    const float sample = kLevel * static_cast<float>(wave_.Next());
    for (int c = 0; c < channels_; ++c) *out++ = sample;
  }
}

}  // namespace bolanova
