#pragma once
// Test doubles for the platform services: scripted keys, a clock that
// advances on every reading, a recorded tone, a scripted random source and an
// in-memory file system.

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

namespace bolanova::test {

// Thrown when the game asks for a key the script does not hold: the test
// fails instead of hanging.
struct ScriptExhausted {};

class ScriptedKeyboard final : public Keyboard {
 public:
  int ReadKey() override;
  // Queues single keys.
  ScriptedKeyboard& Keys(std::initializer_list<int> keys);
  // Queues the characters of a UTF-8 text (converted to code page 850), one
  // key each.
  ScriptedKeyboard& Type(std::string_view utf8);
  // Queues a typed line: its characters, then Enter.
  ScriptedKeyboard& Line(std::string_view utf8);
  ScriptedKeyboard& Enter() { return Keys({13}); }
  std::size_t Remaining() const { return keys_.size(); }
  int reads = 0;
  // When false, running out of keys only ends the screen (ScriptExhausted)
  // without failing the test: for looking at a screen that waits.
  bool exhaustionFails = true;

 private:
  std::deque<int> keys_;
};

// Every reading advances the clock by `step` hundredths (1 by default).
class FakeClock final : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override { return date; }
  void Pause() override { ++pauses; }
  std::int64_t MonotonicHundredths() override { return now; }
  void SetTime(int h, int m, int s, int hundredths) { now = ((h * 60 + m) * 60 + s) * 100 + hundredths; }
  std::int64_t now = 0;  // hundredths since midnight
  int step = 1;
  int readings = 0;
  int pauses = 0;
  Date date{2026, 9, 1};
};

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
  void Seed(std::uint64_t seed) override { fallback_.Seed(seed); seeded = seed; }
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

// An in-memory tree of files. Paths are used as given ("./x" and "x" are the
// same file).
class MemoryFileSystem final : public FileSystem {
 public:
  ReadResult ReadLines(const std::string& path) override;
  WriteResult WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  WriteResult Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;

  // Adds a file from raw bytes (code page 850, any line ends).
  void Add(const std::string& path, std::string contents) { files[Normal(path)] = std::move(contents); }
  // Adds a file from lines (UTF-8 in the test, stored as code page 850, CR LF).
  void AddLines(const std::string& path, const std::vector<std::string>& utf8Lines);
  bool Has(const std::string& path) const { return files.count(Normal(path)) != 0; }
  const std::string& Contents(const std::string& path) const { return files.at(Normal(path)); }
  static std::string Normal(const std::string& path);

  std::map<std::string, std::string> files;
  std::map<std::string, std::string> failReads;   // path -> error
  std::map<std::string, std::string> failWrites;  // path -> error
  std::map<std::string, std::string> failRemoves; // path -> error
  int writes = 0;
};

}  // namespace bolanova::test
