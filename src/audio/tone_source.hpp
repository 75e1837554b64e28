#pragma once
// What the sound device's callback plays. The game thread posts its tone
// events into a small ring; the callback, on the device's own thread,
// takes them and plays them through a TonePlan, so that every tone sounds
// for its minimum while the game goes on. Nothing here allocates, locks or
// does I/O, so the callback can never stall the device.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "audio/speech_ring.hpp"
#include "audio/square_wave.hpp"
#include "audio/tone_plan.hpp"

namespace bolanova {

class ToneSource {
 public:
  // The level of the wave, well below full scale: a square wave is loud.
  static constexpr float kLevel = 0.25f;
  enum class Event : std::uint32_t { Start = 1, Switch = 2, Stop = 3 };

  // Set by the stream before it starts pulling samples.
  void Configure(int sampleRate, int channels);
  int SampleRate() const { return wave_.SampleRate(); }
  int Channels() const { return channels_; }

  // Game thread: a tone event, as it happens.
  void Post(Event event, int hz);
  // The frequency the game asked for last; 0 = silence.
  int Frequency() const { return frequency_.load(std::memory_order_relaxed); }

  // Game thread: the relato's samples are mixed in from now on.
  void AttachSpeech(SpeechRing* ring) { speech_.store(ring, std::memory_order_release); }

  // Device thread: fills `frames` interleaved frames of Channels() samples.
  void Fill(float* out, std::size_t frames);
  // Device thread: nothing sounds and nothing is to come.
  bool Silent() const;

 private:
  static constexpr std::uint32_t kRingSize = 64;  // a power of two
  static constexpr std::uint32_t kKindShift = 28;
  static constexpr std::uint32_t kFrequencyMask = (1u << kKindShift) - 1;
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "the callback must not lock");
  void TakeEvents();

  std::atomic<int> frequency_{0};
  std::array<std::atomic<std::uint32_t>, kRingSize> ring_{};
  std::atomic<std::uint32_t> posted_{0};  // written by the game thread
  std::atomic<std::uint32_t> taken_{0};   // written by the device thread
  // The ring was full (the device stopped pulling): the callback starts
  // again from the frequency asked for last.
  std::atomic<bool> overflowed_{false};
  std::atomic<SpeechRing*> speech_{nullptr};
  SquareWave wave_{0};
  TonePlan plan_;
  int channels_ = 1;
};

}  // namespace bolanova
