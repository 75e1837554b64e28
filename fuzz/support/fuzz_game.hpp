#pragma once
// What the fuzz targets share: a whole game on the tests' own doubles
// (tests/support/doubles.hpp, no test framework, so the same targets build
// as libFuzzer programs with clang and as replay programs with g++), and
// checks of the game's promises. A broken promise aborts with a message,
// which both libFuzzer and CTest report.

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

// The line that a reader's refusal names ("linha N: why", with a why), or 0
// when the refusal is not of that form.
std::size_t RefusedLine(std::string_view error);

// A whole game on the tests' doubles. Keys that run out throw
// test::ScriptExhausted; the random source has no script, so every draw
// comes from the seeded generator (seed 0 until the target seeds it).
struct FuzzGame {
  explicit FuzzGame(Settings settings = {})
      : game(Services{screen, presenter, keys, clock, tone, random, files}, std::move(settings)) {}
  Screen screen;
  test::RecordingPresenter presenter{&clock};
  test::ScriptedKeyboard keys;
  test::FakeClock clock;
  test::RecordedTone tone{clock};
  test::ScriptedRandom random{0};
  test::MemoryFileSystem files;
  Game game;
};

// What a tone sounded, without the times (test::RecordedTone::Notes).
using Notes = std::vector<std::pair<test::ToneEvent::Kind, int>>;

// Whether two screens show the same characters everywhere and the same
// colour in every cell that is not blank.
bool SameCells(const Screen& a, const Screen& b, int firstRow = 1, int lastRow = kScreenRows);

// Whether every cell of the rows is blank.
bool BlankRows(const Screen& s, int firstRow, int lastRow);

}  // namespace bolanova::fuzz
