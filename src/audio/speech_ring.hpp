#pragma once
// The relato's samples on their way to the sound device: one writer (the
// game's thread, which synthesises each line as it is announced) and one
// reader (the device's callback, which mixes them into the tones). Fixed
// at its making, lock-free, and the callback neither allocates nor waits.
// What does not fit is dropped.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace bolanova {

class SpeechRing {
 public:
  // 2^20 samples: over 20 seconds at 48000 Hz.
  static constexpr std::size_t kCapacity = std::size_t{1} << 20;
  // The speech's level beside the tones' (a square wave at 0.25).
  static constexpr float kLevel = 0.6f;

  SpeechRing() : samples_(std::make_unique<float[]>(kCapacity)) {}

  // Game thread: appends what fits; the count taken.
  std::size_t Write(const float* samples, std::size_t count);
  // Game thread: samples still to be played.
  std::size_t Queued() const;

  // Device thread: adds the next `frames` samples (silence past the end)
  // to each of the `channels` of `out`.
  void MixInto(float* out, std::size_t frames, int channels);
  // Device thread: nothing left to play.
  bool Empty() const;

 private:
  static_assert(std::atomic<std::size_t>::is_always_lock_free, "the callback must not lock");
  std::unique_ptr<float[]> samples_;
  std::atomic<std::size_t> written_{0};
  std::atomic<std::size_t> read_{0};
};

}  // namespace bolanova
