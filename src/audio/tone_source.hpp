#pragma once
// What the sound device's callback plays. The game thread only stores the
// frequency; the callback, on the device's own thread, reads it and renders
// the wave. Nothing here allocates, locks or does I/O, so the callback can
// never stall the device.

#include <atomic>
#include <cstddef>

#include "audio/square_wave.hpp"

namespace bolanova {

class ToneSource {
 public:
  // The level of the wave, well below full scale: a square wave is loud.
  static constexpr float kLevel = 0.25f;

  // Set by the stream before it starts pulling samples.
  void Configure(int sampleRate, int channels);
  int SampleRate() const { return wave_.SampleRate(); }
  int Channels() const { return channels_; }

  // Game thread: the frequency to play from now on; 0 = silence.
  void SetFrequency(int hz) { frequency_.store(hz, std::memory_order_relaxed); }
  int Frequency() const { return frequency_.load(std::memory_order_relaxed); }

  // Device thread: fills `frames` interleaved frames of Channels() samples.
  void Fill(float* out, std::size_t frames);

 private:
  static_assert(std::atomic<int>::is_always_lock_free, "the callback must not lock");
  std::atomic<int> frequency_{0};
  SquareWave wave_{0};
  int channels_ = 1;
};

}  // namespace bolanova
