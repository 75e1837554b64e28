/*
 * Queues match lines one after another on the clock, plays their samples on every output and
 * remembers lines left unsaid.
 */
#include "platform/relato.hpp"

#include <algorithm>

namespace bolanova {

void Relato::Hear(const MatchLine& line) {
  if (!soundOn_ || line.text.empty()) return;
  const std::int64_t now = clock_.MonotonicHundredths();
  Said said{line, now, -1, now};
  // After what is still being heard, with a breath between.
  std::int64_t start = now;
  if (begun_ && busyUntil_ + kPauseHundredths > now) start = busyUntil_ + kPauseHundredths;
  // With speech busy until 1000, a line at 700 would start 350 late and is tried; at 600, 450
  // late, it is skipped before synthesis.
  if (!keepAll_ && !line.Kept() && start - now > kLongestLagHundredths) {
    history_.push_back(said);
    return;
  }
  const std::vector<std::int16_t> samples = voice_.Say(line.text);
  if (samples.empty()) {
    history_.push_back(said);
    return;
  }
  const int rate = std::max(voice_.SampleRate(), 1);
  // Rounded up to cover the last sample: 22051 samples at 22050 give 101.
  const auto length = static_cast<std::int64_t>((samples.size() * 100 + static_cast<std::size_t>(rate) - 1) /
                                                static_cast<std::size_t>(rate));
  for (SpeechOutput* out : outputs_) out->Play(samples, rate, start, now);
  begun_ = true;
  busyUntil_ = start + length;
  said.start = start;
  said.end = busyUntil_;
  history_.push_back(said);
}

}  // namespace bolanova
