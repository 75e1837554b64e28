/*
 * A ring between two threads, steered by two counters that only grow: Write alone stores one,
 * MixInto the other. Their difference is what is queued, their remainder by kCapacity the slot.
 */
#include "audio/speech_ring.hpp"

#include <algorithm>

namespace bolanova {

std::size_t SpeechRing::Write(const float* samples, std::size_t count) {
  const std::size_t written = written_.load(std::memory_order_relaxed);
  // With 1048580 written and 10 read, 6 slots are free.
  const std::size_t free = kCapacity - (written - read_.load(std::memory_order_acquire));
  const std::size_t n = std::min(count, free);
  for (std::size_t i = 0; i < n; ++i) samples_[(written + i) % kCapacity] = samples[i];
  // Published after the samples, so the reader never counts a slot not yet filled.
  written_.store(written + n, std::memory_order_release);
  return n;
}

std::size_t SpeechRing::Queued() const {
  return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

void SpeechRing::MixInto(float* out, std::size_t frames, int channels) {
  const std::size_t written = written_.load(std::memory_order_acquire);
  std::size_t read = read_.load(std::memory_order_relaxed);
  const std::size_t n = std::min(frames, written - read);
  for (std::size_t i = 0; i < n; ++i, ++read) {
    const float sample = kLevel * samples_[read % kCapacity];
    for (int c = 0; c < channels; ++c) *out++ += sample;
  }
  // Released after the last read; sooner, Write could overwrite slots still being mixed.
  read_.store(read, std::memory_order_release);
}

bool SpeechRing::Empty() const {
  return written_.load(std::memory_order_acquire) == read_.load(std::memory_order_relaxed);
}

}  // namespace bolanova
