/*
 * Writes the tones to a file while forwarding them to another tone. Each event first renders the
 * time since the previous one with the old plan, then changes the plan, so the order of CatchUp
 * and the plan call decides where a tone begins in the file. Positions are counted in samples from
 * a movable origin.
 */
#include "audio/wav_tone.hpp"

namespace bolanova {

WavTone::WavTone(Tone& inner, Clock& clock, std::unique_ptr<WavWriter> writer)
    : inner_(inner), clock_(clock), writer_(std::move(writer)) {}

WavTone::~WavTone() {
  if (!plan_.Silent()) CatchUp();
}

Result<std::unique_ptr<WavTone>> WavTone::Open(Tone& inner, Clock& clock, const std::string& path) {
  Result<std::unique_ptr<WavWriter>> writer = WavWriter::Create(path, kSampleRate);
  if (!writer.ok) return Result<std::unique_ptr<WavTone>>::Failed(std::move(writer.error));
  return Result<std::unique_ptr<WavTone>>::Done(std::make_unique<WavTone>(inner, clock, std::move(writer.value)));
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
  // Moving the origin forward cuts the excess: a silent gap of 5000 hundredths moves it by 4000,
  // leaving 1000, or 441000 samples.
  if (plan_.Silent() && gap > kLongestSilenceHundredths) origin_ += gap - kLongestSilenceHundredths;
  last_ = now;
  // Sample positions come from the clock time, not from adding up gaps, so
  // rounding never accumulates over a long run.
  const auto due = static_cast<std::uint64_t>(now - origin_) * kSampleRate / 100;
  // After RenderToSilence the file may be ahead of the clock; nothing is rendered until the clock
  // has caught up.
  if (due > rendered_) Render(due - rendered_);
}

void WavTone::Render(std::uint64_t samples) {
  rendered_ += samples;
  while (samples > 0) {
    const std::size_t n = samples < buffer_.size() ? static_cast<std::size_t>(samples) : buffer_.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int hz = plan_.Next();
      if (hz != wave_.Frequency()) wave_.SetFrequency(hz);
      buffer_[i] = static_cast<std::int16_t>(kAmplitude * wave_.Next());
    }
    // After a write error the plan still moves on, but nothing is written.
    if (!writer_->Failed()) writer_->Append(buffer_.data(), n);
    samples -= n;
  }
  plan_.Settle();
}

void WavTone::RenderToSilence() {
  std::uint64_t rest = 0;
  // Counts the remaining samples on a copy, so that Render can then play them from the real plan.
  TonePlan ahead = plan_;
  for (ahead.Settle(); !ahead.Silent(); ahead.Settle()) {
    ahead.Next();
    ++rest;
  }
  Render(rest);
}

void WavTone::Start(int frequency) {
  CatchUp();
  plan_.Start(frequency);
  inner_.Start(frequency);
}

void WavTone::Switch(int frequency) {
  CatchUp();
  plan_.Switch(frequency);
  inner_.Switch(frequency);
}

void WavTone::Stop() {
  CatchUp();
  plan_.Stop();
  RenderToSilence();
  // The header is brought up to date after the tail is appended, so its sizes cover the whole
  // tone.
  writer_->Finish();
  inner_.Stop();
}

}  // namespace bolanova
