#pragma once
// Small platform doubles for the fuzz targets: no test framework, so the
// same targets build as libFuzzer programs with clang and as replay programs
// with g++. A broken promise aborts with a message, which both libFuzzer and
// CTest report.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.hpp"
#include "support/doubles.hpp"

namespace bolanova::fuzz {

[[noreturn]] void Fail(const char* condition, const char* file, int line);

// Checks a promise of the game; a broken one aborts with the condition.
#define FUZZ_CHECK(condition)                                                 \
  do {                                                                        \
    if (!(condition)) ::bolanova::fuzz::Fail(#condition, __FILE__, __LINE__); \
  } while (0)

// Reads the fuzzer's bytes front to back; past the end every byte is 0.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
  std::uint8_t Byte() { return pos_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[pos_++]) : 0; }
  std::string_view Rest() const { return bytes_.substr(pos_); }
  std::string_view All() const { return bytes_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// A seed that depends on every byte of the input, so that one input always
// draws the same numbers.
std::uint64_t SeedOf(std::string_view bytes);

// Splits `text` at the first `separator`: (before, after); without one, the
// whole text comes first and the second part is empty.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator);

// The tests' own scripted keys: a screen that asks for a key the script
// does not hold throws KeysExhausted.
using KeysExhausted = test::ScriptExhausted;
using ScriptKeyboard = test::ScriptedKeyboard;

// Every reading moves the time on by one hundredth.
using StepClock = test::FakeClock;

// A seeded generator that records every draw as (n, value).
class RecordingRandom final : public Random {
 public:
  int Draw(int n) override;
  void Seed(std::uint64_t seed) override { inner_.Seed(seed); }
  std::vector<std::pair<int, int>> draws;

 private:
  SeededRandom inner_;
};

struct ToneEvent {
  char kind;  // 's'tart, 'w' switch, 'x' stop
  int frequency;
  bool operator==(const ToneEvent&) const = default;
};

class RecordingTone final : public Tone {
 public:
  void Start(int f) override { events.push_back({'s', f}); }
  void Switch(int f) override { events.push_back({'w', f}); }
  void Stop() override { events.push_back({'x', 0}); }
  std::vector<ToneEvent> events;
};

// Keeps every screen the game presented (the tests' own recorder).
using SnapshotPresenter = test::RecordingPresenter;

// An in-memory tree of files; "./x" and "x" are one file. Reads of a path in
// `failReads` fail with that error; a path in `replaceReads` reads back those
// bytes instead of what the file holds (a disk that hands back other data).
using MemoryFiles = test::MemoryFileSystem;

// A whole game on these doubles.
struct FuzzGame {
  explicit FuzzGame(Settings settings = {})
      : game(Services{screen, presenter, keys, clock, tone, random, files}, std::move(settings)) {}
  Screen screen;
  SnapshotPresenter presenter{&clock};
  ScriptKeyboard keys;
  StepClock clock;
  RecordingTone tone;
  RecordingRandom random;
  MemoryFiles files;
  Game game;
};

// Whether two screens show the same characters everywhere and the same
// colour in every cell that is not blank.
bool SameCells(const Screen& a, const Screen& b, int firstRow = 1, int lastRow = kScreenRows);

// Whether every cell of the rows is blank.
bool BlankRows(const Screen& s, int firstRow, int lastRow);

}  // namespace bolanova::fuzz
