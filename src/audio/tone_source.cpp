/*
 * Carries tone events from the game thread to the audio callback through a lock-free ring with one
 * producer and one consumer, and turns them into samples. Post packs an event into one word and
 * publishes it; Fill drains the ring into the plan, then takes a frequency from the plan for each
 * frame and mixes attached speech in last. Configure replaces plan and wave without
 * synchronisation, so it must run before the callback does.
 */
#include "audio/tone_source.hpp"

namespace bolanova {

void ToneSource::Configure(int sampleRate, int channels) {
  wave_ = SquareWave(sampleRate);
  plan_ = TonePlan(TonePlan::MinimumSamples(sampleRate));
  channels_ = channels < 1 ? 1 : channels;
}

void ToneSource::Post(Event event, int hz) {
  if (hz < 0 || event == Event::Stop) hz = 0;
  if (hz > static_cast<int>(kFrequencyMask)) hz = static_cast<int>(kFrequencyMask);
  frequency_.store(event == Event::Stop ? 0 : hz, std::memory_order_relaxed);
  const std::uint32_t posted = posted_.load(std::memory_order_relaxed);
  // The counters run freely and wrap; unsigned subtraction still gives the number waiting: posted
  // 2 with taken 4294967294 means 4.
  if (posted - taken_.load(std::memory_order_acquire) >= kRingSize) {
    overflowed_.store(true, std::memory_order_release);
    return;
  }
  ring_[posted % kRingSize].store(static_cast<std::uint32_t>(event) << kKindShift | static_cast<std::uint32_t>(hz),
                                  std::memory_order_relaxed);
  // Release makes the slot's contents visible before the new count.
  posted_.store(posted + 1, std::memory_order_release);
}

void ToneSource::TakeEvents() {
  const std::uint32_t posted = posted_.load(std::memory_order_acquire);
  std::uint32_t taken = taken_.load(std::memory_order_relaxed);
  for (; taken != posted; ++taken) {
    const std::uint32_t e = ring_[taken % kRingSize].load(std::memory_order_relaxed);
    const int hz = static_cast<int>(e & kFrequencyMask);
    switch (static_cast<Event>(e >> kKindShift)) {
      case Event::Start: plan_.Start(hz); break;
      case Event::Switch: plan_.Switch(hz); break;
      case Event::Stop: plan_.Stop(); break;
    }
  }
  taken_.store(taken, std::memory_order_release);
  // Dropped events cannot be replayed. frequency_ was stored before this flag was released, so the
  // callback reads that frequency or a newer one.
  if (overflowed_.exchange(false, std::memory_order_acquire)) {
    plan_.Silence();
    plan_.Start(frequency_.load(std::memory_order_relaxed));
  }
}

void ToneSource::Fill(float* out, std::size_t frames) {
  TakeEvents();
  for (std::size_t i = 0; i < frames; ++i) {
    const int hz = plan_.Next();
    if (hz != wave_.Frequency()) wave_.SetFrequency(hz);
    const float sample = kLevel * static_cast<float>(wave_.Next());
    for (int c = 0; c < channels_; ++c) *out++ = sample;
  }
  plan_.Settle();
  // The loop left out past the last frame, hence the step back to the buffer's start.
  if (SpeechRing* speech = speech_.load(std::memory_order_acquire); speech != nullptr)
    speech->MixInto(out - frames * static_cast<std::size_t>(channels_), frames, channels_);
}

bool ToneSource::Silent() const {
  const SpeechRing* speech = speech_.load(std::memory_order_acquire);
  if (speech != nullptr && !speech->Empty()) return false;
  return plan_.Silent() && posted_.load(std::memory_order_acquire) == taken_.load(std::memory_order_relaxed);
}

}  // namespace bolanova
