#pragma once
// BOLANOVA_TONE_WAV: the tones of the run rendered into a WAV file as the
// speaker plays them (the same square wave, each tone for its minimum as
// the device plays it), with silence between them, timed by the game's
// clock. It passes every event on to the tone behind it, so it can sit in
// front of the silent tone or the device.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/square_wave.hpp"
#include "audio/tone_plan.hpp"
#include "audio/wav_writer.hpp"
#include "platform/clock.hpp"
#include "platform/tone.hpp"

namespace bolanova {

class WavTone final : public Tone {
 public:
  static constexpr int kSampleRate = 44100;
  // The same level as the device's wave.
  static constexpr std::int16_t kAmplitude = 8192;
  // A silence longer than this (the player reading a menu for an hour) is
  // shortened to it: the file keeps the rhythm of the tones, not the idle
  // time between screens.
  static constexpr std::int64_t kLongestSilenceHundredths = 1000;

  WavTone(Tone& inner, Clock& clock, std::unique_ptr<WavWriter> writer);
  // A tone still sounding is rendered up to now; the header is finished.
  ~WavTone() override;
  static Result<std::unique_ptr<WavTone>> Open(Tone& inner, Clock& clock, const std::string& path);

  void Start(int frequency) override;
  void Switch(int frequency) override;
  void Stop() override;

 private:
  // Renders the plan from the previous event up to now.
  void CatchUp();
  void Render(std::uint64_t samples);
  // After a stop: renders the rest of the minimum at once, so that the
  // file holds the whole tone while the game goes on. A tone started
  // within that rest begins after it in the file.
  void RenderToSilence();

  Tone& inner_;
  Clock& clock_;
  std::unique_ptr<WavWriter> writer_;
  SquareWave wave_{kSampleRate};
  TonePlan plan_{TonePlan::MinimumSamples(kSampleRate)};
  bool begun_ = false;          // the file starts at the first tone
  std::int64_t origin_ = 0;     // clock time of the first sample, in hundredths
  std::int64_t last_ = 0;       // clock time of the previous event
  std::uint64_t rendered_ = 0;  // samples rendered so far
  std::array<std::int16_t, 1024> buffer_{};
};

}  // namespace bolanova
