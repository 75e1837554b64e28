#include "audio/wav_tone.hpp"

namespace bolanova {

WavTone::WavTone(Tone& inner, Clock& clock, std::unique_ptr<WavWriter> writer)
    : inner_(inner), clock_(clock), writer_(std::move(writer)) {}

WavTone::~WavTone() {
  if (wave_.Frequency() > 0) CatchUp();
}

std::unique_ptr<WavTone> WavTone::Open(Tone& inner, Clock& clock, const std::string& path, std::string& error) {
  auto writer = WavWriter::Create(path, kSampleRate, error);
  if (writer == nullptr) return nullptr;
  return std::make_unique<WavTone>(inner, clock, std::move(writer));
}

void WavTone::CatchUp() {
  std::int64_t now = clock_.MonotonicHundredths();
  if (!begun_) {
    begun_ = true;
    origin_ = last_ = now;
    return;
  }
  if (now < last_) now = last_;
  const std::int64_t gap = now - last_;
  if (wave_.Frequency() <= 0 && gap > kLongestSilenceHundredths) origin_ += gap - kLongestSilenceHundredths;
  last_ = now;
  // Sample positions come from the clock time, not from adding up gaps, so
  // rounding never accumulates over a long run.
  const auto due = static_cast<std::uint64_t>(now - origin_) * kSampleRate / 100;
  if (due > rendered_) Render(due - rendered_);
}

void WavTone::Render(std::uint64_t samples) {
  rendered_ += samples;
  if (writer_->Failed()) return;
  while (samples > 0) {
    const std::size_t n = samples < buffer_.size() ? static_cast<std::size_t>(samples) : buffer_.size();
    for (std::size_t i = 0; i < n; ++i) buffer_[i] = static_cast<std::int16_t>(kAmplitude * wave_.Next());
    writer_->Append(buffer_.data(), n);
    samples -= n;
  }
}

void WavTone::Start(int frequency) {
  CatchUp();
  wave_.SetFrequency(frequency);
  inner_.Start(frequency);
}

void WavTone::Switch(int frequency) {
  CatchUp();
  wave_.SetFrequency(frequency);
  inner_.Switch(frequency);
}

void WavTone::Stop() {
  CatchUp();
  wave_.SetFrequency(0);
  writer_->Finish();
  inner_.Stop();
}

}  // namespace bolanova
