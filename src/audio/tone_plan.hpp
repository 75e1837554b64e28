#pragma once
// What the speaker plays, sample by sample, when every tone must sound for
// a minimum time however soon the game stops it. The game's events come as
// they happen and never wait:
// - a start begins its tone at once, cutting short whatever sounds;
// - a switch or a stop takes effect once the frequency sounding has played
//   its minimum, so a tone switched or stopped within the same hundredth
//   is still heard, and so is each half of a two-tone signal.
// The device's callback and the WAV rendering both play through one of
// these, so the file holds what the speaker plays.

#include <array>
#include <cstddef>

namespace bolanova {

class TonePlan {
 public:
  // The minimum of every tone: 30 ms.
  static constexpr int kMinimumMilliseconds = 30;
  static constexpr int MinimumSamples(int sampleRate) { return sampleRate * kMinimumMilliseconds / 1000; }

  explicit TonePlan(int minimumSamples = 0) : minimum_(minimumSamples) {}

  // A frequency of 0 or less is a stop.
  void Start(int hz);
  void Switch(int hz);
  void Stop();
  // Silence at once, nothing to come.
  void Silence();

  // The frequency of the next sample (0 = silence); moves on one sample.
  int Next();
  // Lets what waited for the minimum take effect once the minimum is over,
  // without moving on: Silent() then tells whether the next sample sounds.
  void Settle();
  // Nothing sounds and nothing is to come.
  bool Silent() const { return sounding_ <= 0 && pending_ == 0; }

 private:
  // Switches and stops waiting for the minimum; more than this in one
  // minimum and the last one waiting gives way to the newest.
  static constexpr std::size_t kMostPending = 4;
  void Queue(int hz);

  int minimum_;
  int sounding_ = 0;  // the frequency playing, 0 = silence
  long played_ = 0;   // samples it has played
  std::array<int, kMostPending> queue_{};
  std::size_t pending_ = 0;
};

}  // namespace bolanova
