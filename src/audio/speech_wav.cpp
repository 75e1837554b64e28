/*
 * Lays each line into the WAV at its start time, measured from the first line's, with zeros
 * filling the gap. A line due before the samples already written end follows them directly,
 * without overlap.
 */
#include "audio/speech_wav.hpp"

#include <algorithm>
#include <array>

namespace bolanova {

Result<std::unique_ptr<SpeechWav>> SpeechWav::Open(const std::string& path, int sampleRate) {
  Result<std::unique_ptr<WavWriter>> writer = WavWriter::Create(path, sampleRate);
  if (!writer.ok) return Result<std::unique_ptr<SpeechWav>>::Failed(std::move(writer.error));
  return Result<std::unique_ptr<SpeechWav>>::Done(std::make_unique<SpeechWav>(std::move(writer.value)));
}

// The rate passed in is ignored: the samples must already be at the writer's.
void SpeechWav::Play(const std::vector<std::int16_t>& samples, int, std::int64_t start, std::int64_t) {
  if (writer_->Failed()) return;
  const std::int64_t rate = writer_->SampleRate();
  if (!begun_) {
    begun_ = true;
    origin_ = start;
  }
  const std::int64_t written = writer_->SampleCount();
  std::int64_t due = (start - origin_) * rate / 100;
  // A long silence kept to its longest.
  const std::int64_t longest = kLongestSilenceHundredths * rate / 100;
  // At 22050 Hz, a line due at 30 s with 1 s written moves the origin by 19 s, leaving 10 s of
  // silence; later lines shift with it.
  if (due - written > longest) {
    origin_ += (due - written - longest) * 100 / rate;
    due = (start - origin_) * rate / 100;
  }
  static constexpr std::array<std::int16_t, 1024> kSilence{};
  for (std::int64_t gap = due - written; gap > 0;) {
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(gap, kSilence.size()));
    writer_->Append(kSilence.data(), n);
    gap -= static_cast<std::int64_t>(n);
  }
  writer_->Append(samples.data(), samples.size());
  writer_->Finish();
}

}  // namespace bolanova
