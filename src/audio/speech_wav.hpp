#pragma once
// BOLANOVA_SPEECH_WAV: what the relato says, rendered into a WAV file at
// the voice's rate, each line where the game's clock puts it, with silence
// between; a silence longer than the tones' WAV keeps (a player reading a
// menu) is shortened to it, so the file keeps the rhythm of the match.

#include <cstdint>
#include <memory>
#include <string>

#include "audio/wav_writer.hpp"
#include "platform/relato.hpp"

namespace bolanova {

class SpeechWav final : public SpeechOutput {
 public:
  static constexpr std::int64_t kLongestSilenceHundredths = 1000;

  explicit SpeechWav(std::unique_ptr<WavWriter> writer) : writer_(std::move(writer)) {}
  static Result<std::unique_ptr<SpeechWav>> Open(const std::string& path, int sampleRate);

  void Play(const std::vector<std::int16_t>& samples, int rate, std::int64_t start, std::int64_t now) override;

 private:
  std::unique_ptr<WavWriter> writer_;
  bool begun_ = false;
  std::int64_t origin_ = 0;  // clock time of the file's first sample
};

}  // namespace bolanova
