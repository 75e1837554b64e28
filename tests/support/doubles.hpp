#pragma once
// Platform doubles that need no test framework, shared by the unit tests
// and the fuzz targets: a clock that advances on every reading, an
// in-memory file system and a presenter that keeps every screen shown.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"
#include "platform/screen.hpp"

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
  ReadResult ReadLines(const std::string& path) override;
  WriteResult WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  WriteResult Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  DirectoryProbe ProbeCurrentDirectory() override { return {probeError.empty(), currentDirectory, probeError}; }

  // Adds a file from raw bytes (code page 850, any line ends).
  void Add(const std::string& path, std::string_view contents) { files[Normal(path)] = std::string(contents); }
  // Adds a file from lines (UTF-8 in the test, stored as code page 850, CR LF).
  void AddLines(const std::string& path, const std::vector<std::string>& utf8Lines);
  bool Has(const std::string& path) const { return files.count(Normal(path)) != 0; }
  const std::string& Contents(const std::string& path) const { return files.at(Normal(path)); }
  static std::string Normal(const std::string& path);

  std::map<std::string, std::string> files;
  std::map<std::string, std::string> failReads;    // path -> error
  std::map<std::string, std::string> failWrites;   // path -> error
  std::map<std::string, std::string> failRemoves;  // path -> error
  // A path here reads back these bytes instead of what the file holds: a
  // disk that hands back other data.
  std::map<std::string, std::string> replaceReads;
  int writes = 0;
  // The current directory, and the error of a write there ("" when it can be
  // written).
  std::string currentDirectory = "/home/jogador";
  std::string probeError;
};

// Thrown when the game asks for a key the script does not hold: the test
// fails instead of hanging, and a fuzz target sees a screen that kept asking
// where it should have gone on.
struct ScriptExhausted {};

class ScriptedKeyboard final : public Keyboard {
 public:
  int ReadKey() override;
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
