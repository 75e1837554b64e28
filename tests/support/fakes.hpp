#pragma once
// Test doubles for the platform services that need the test framework's
// ways: scripted keys, a recorded tone and a scripted random source. The
// clock and the in-memory file system, shared with the fuzz targets, are in
// doubles.hpp.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/random.hpp"
#include "platform/tone.hpp"
#include "support/doubles.hpp"

namespace bolanova::test {

struct ToneEvent {
  enum Kind { Start, Switch, Stop } kind;
  int frequency;
  std::int64_t at;  // the fake clock's time in hundredths
  bool operator==(const ToneEvent&) const = default;
};

class RecordedTone final : public Tone {
 public:
  explicit RecordedTone(Clock& clock) : clock_(clock) {}
  void Start(int f) override { events.push_back({ToneEvent::Start, f, clock_.MonotonicHundredths()}); }
  void Switch(int f) override { events.push_back({ToneEvent::Switch, f, clock_.MonotonicHundredths()}); }
  void Stop() override { events.push_back({ToneEvent::Stop, 0, clock_.MonotonicHundredths()}); }
  std::vector<ToneEvent> events;

 private:
  Clock& clock_;
};

// Hands out scripted values first, each checked against the n it is drawn
// with; then falls back to a seeded generator. Records every draw.
class ScriptedRandom final : public Random {
 public:
  int Draw(int n) override;
  void Seed(std::uint64_t seed) override {
    fallback_.Seed(seed);
    seeded = seed;
  }
  // Expect a draw random(n) and answer it with value.
  ScriptedRandom& Expect(int n, int value) {
    script_.push_back({n, value});
    return *this;
  }
  // Answer the next draws with these values whatever their n (each must be
  // below its n).
  ScriptedRandom& Values(std::initializer_list<int> values) {
    for (int v : values) script_.push_back({-1, v});
    return *this;
  }
  std::size_t Remaining() const { return script_.size(); }
  std::vector<std::pair<int, int>> draws;  // (n, value) of every draw
  std::optional<std::uint64_t> seeded;

 private:
  std::deque<std::pair<int, int>> script_;
  SeededRandom fallback_{12345};
};

}  // namespace bolanova::test
