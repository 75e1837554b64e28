#pragma once
// The platform doubles, shared by the unit tests, the fuzz targets and the
// soak; none needs a test framework: a clock that advances on every reading,
// an in-memory file system, scripted keys, a tone that records what it
// sounds, a random source that answers from a script and records every draw,
// and a presenter that keeps every screen shown.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"
#include "platform/random.hpp"
#include "platform/screen.hpp"
#include "platform/tone.hpp"
#include "support/encoded_printing.hpp"

namespace bolanova::test {

// Every reading advances the clock by `step` hundredths (1 by default). A
// sleep moves it on so that the next reading shows the moment asked for.
class FakeClock final : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override { return date; }
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override { return now; }
  void SetTime(int h, int m, int s, int hundredths) { now = ((h * 60 + m) * 60 + s) * 100 + hundredths; }
  std::int64_t now = 0;  // hundredths since midnight
  int step = 1;
  int readings = 0;
  int sleeps = 0;
  // When set, a sleep runs this instead of moving the clock on: a sleep
  // cut short, a clock set meanwhile, a suspend.
  std::function<void(FakeClock&, TimeInMinute)> onSleep;
  Date date{2026, 9, 1};
};

// An in-memory tree of files. Paths are used as given ("./x" and "x" are the
// same file).
class MemoryFileSystem final : public FileSystem {
 public:
  Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) override;
  Result<Written> WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  Result<> Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  FileStamp Stamp(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  std::string CurrentDirectory() override { return currentDirectory; }
  DirectoryProbe ProbeCurrentDirectory() override {
    return {probeError == 0, currentDirectory, probeError == 0 ? Cp850String() : SystemError(probeError),
            listError == 0, listError == 0 ? Cp850String() : SystemError(listError)};
  }

  // Adds a file from raw bytes (code page 850, any line ends).
  void Add(const std::string& path, std::string_view contents) { files[Normal(path)] = std::string(contents); }
  // Adds a file from lines (UTF-8 in the test, stored as code page 850, CR LF).
  void AddLines(const std::string& path, const std::vector<std::string>& utf8Lines);
  bool Has(const std::string& path) const { return files.count(Normal(path)) != 0; }
  const std::string& Contents(const std::string& path) const { return files.at(Normal(path)); }
  static std::string Normal(const std::string& path);

  std::map<std::string, std::string> files;
  // Names that stand for something other than a regular file (a directory,
  // a FIFO, a device): never listed, never read.
  std::set<std::string> others;
  // List yields the names in reverse order, as a directory may yield them
  // in any order.
  bool listInReverse = false;
  // path -> the error number the system gives (ENOSPC, EACCES, ...)
  std::map<std::string, int> failReads;
  std::map<std::string, int> failWrites;
  std::map<std::string, int> failRemoves;
  // A write here puts the new file in place, but its sync fails after the
  // rename with this error number.
  std::map<std::string, int> unsyncedWrites;
  // A path here reads back these bytes instead of what the file holds: a
  // disk that hands back other data.
  std::map<std::string, std::string> replaceReads;
  int writes = 0;
  // Every ReadLines, and the bytes of the files it went through (what a
  // bounded read needed, not what the file holds).
  int reads = 0;
  std::size_t bytesRead = 0;
  // The current directory, and the error number of a write there (0 when
  // it can be written).
  std::string currentDirectory = "/home/jogador";
  int probeError = 0;
  // The error number of listing the current directory (0 when it can be read).
  int listError = 0;
};

// Thrown when the game asks for a key the script does not hold: the test
// fails instead of hanging, and a fuzz target sees a screen that kept asking
// where it should have gone on.
struct ScriptExhausted {};

class ScriptedKeyboard final : public Keyboard {
 public:
  int ReadKey(const Awaited& awaited) override;
  // What each read waited for, in order, kept beyond the read.
  struct Kept {
    Awaited::Kind kind;
    std::string keys;
    bool foldCase;
    std::size_t maxLength;
    Awaited View() const { return {kind, keys, foldCase, maxLength}; }
    // "enter", "line 8", "keys 12 fold"...
    std::string Words() const { return Describe(View()); }
  };
  std::vector<Kept> awaits;
  // Queues single keys.
  ScriptedKeyboard& Keys(std::initializer_list<int> keys);
  // Queues the characters of a UTF-8 text (converted to code page 850), one
  // key each, without Enter.
  ScriptedKeyboard& Type(std::string_view utf8);
  // Queues a typed line: its characters, then Enter.
  ScriptedKeyboard& Line(std::string_view utf8);
  // Queues code page 850 bytes as they are, one key each, without Enter.
  ScriptedKeyboard& Bytes(std::string_view cp850);
  ScriptedKeyboard& Enter() { return Keys({key::kEnter}); }
  std::size_t Remaining() const { return keys_.size(); }
  int reads = 0;
  // When false, running out of keys only ends the screen (ScriptExhausted)
  // without failing the test: for looking at a screen that waits.
  bool exhaustionFails = true;
  // Called when the keys run out while exhaustionFails holds (the unit
  // tests' support makes it a test failure); null does nothing more.
  static inline void (*onExhausted)() = nullptr;

 private:
  std::deque<int> keys_;
};

struct ToneEvent {
  enum Kind { Start, Switch, Stop } kind;
  int frequency;
  std::int64_t at;  // the clock's time in hundredths
  bool operator==(const ToneEvent&) const = default;
};

// Records every start, switch and stop with the clock's time then.
class RecordedTone final : public Tone {
 public:
  explicit RecordedTone(Clock& clock) : clock_(clock) {}
  void Start(int f) override { events.push_back({ToneEvent::Start, f, clock_.MonotonicHundredths()}); }
  void Switch(int f) override { events.push_back({ToneEvent::Switch, f, clock_.MonotonicHundredths()}); }
  void Stop() override { events.push_back({ToneEvent::Stop, 0, clock_.MonotonicHundredths()}); }
  // What was sounded, without the times: (kind, frequency), 0 for a stop.
  std::vector<std::pair<ToneEvent::Kind, int>> Notes() const;
  std::vector<ToneEvent> events;

 private:
  Clock& clock_;
};

// Hands out scripted values first, each checked against the n it is drawn
// with; then falls back to a seeded generator. Records every draw.
class ScriptedRandom final : public Random {
 public:
  // The generator behind the script starts from `seed` until Seed is called.
  explicit ScriptedRandom(std::uint64_t seed = 12345) : fallback_(seed) {}
  int Draw(int n) override;
  void Seed(std::uint64_t seed) override {
    if (onSeed) onSeed(seed);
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
  std::optional<std::uint64_t> seeded;     // the last seed given
  // When set, runs at every Seed, before the seed is taken: a test notes
  // what the game had done by then.
  std::function<void(std::uint64_t)> onSeed;
  // Called with what is wrong when a draw does not fit its script (the unit
  // tests' support makes it a test failure); null prints it and aborts.
  static inline void (*onMisdraw)(const std::string& what) = nullptr;

 private:
  std::deque<std::pair<int, int>> script_;
  SeededRandom fallback_;
};

// Keeps a copy of the screen each time the game presents it (when it starts
// to wait or to read a key), with the clock's time then: shots[i] was shown
// at times[i] (0 without a clock).
class RecordingPresenter final : public Presenter {
 public:
  explicit RecordingPresenter(Clock* clock = nullptr) : clock_(clock) {}
  void Present(const Screen& screen) override;
  // The first and the last screen shown whose row holds the UTF-8 text;
  // nullptr when none did.
  const Screen* FirstWith(int row, std::string_view utf8) const;
  const Screen* LastWith(int row, std::string_view utf8) const;
  // The screens shown, in order, a screen shown again unchanged only once.
  std::vector<Screen> Distinct() const;
  void Clear();

  std::vector<Screen> shots;
  std::vector<std::int64_t> times;
  int count = 0;  // how many times the game presented

 private:
  Clock* clock_;
};

// A row of a screen as UTF-8, trailing blanks removed.
std::string RowOf(const Screen& screen, int row);

}  // namespace bolanova::test
