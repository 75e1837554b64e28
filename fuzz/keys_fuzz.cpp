// The terminal's key decoder against any bytes: every key it hands over is
// a code of the game's key set; a byte completes at most two keys (Escape
// and the key typed with it); no escape sequence stays under way past its
// longest length; and whatever came before, Enter works at once, and after
// the escape delay nothing is under way and the next letter is that letter.
//
// Input: a mode byte (bit 0: an 8-bit character set, Latin-1, instead of
// UTF-8), a byte n (every nth byte is followed by the escape delay running
// out; 0 never), then the bytes the terminal sends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/keyboard.hpp"
#include "support/fuzz_game.hpp"
#include "terminal/key_decoder.hpp"

namespace {

using namespace bolanova;

constexpr std::size_t kHeader = 2;
constexpr std::uint8_t kEscapeByte = 0x1B;
constexpr std::size_t kLongestRun = KeyDecoder::kLongestSequence + 1;

KeyDecoder MakeDecoder(bool eightBit) {
  if (!eightBit) return KeyDecoder();
  std::array<char32_t, 128> latin1{};
  for (std::size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(0x80 + i);
  return KeyDecoder(latin1);
}

void CheckKeys(const std::vector<int>& keys) {
  for (int k : keys) FUZZ_CHECK(IsGameKey(k));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  KeyDecoder decoder = MakeDecoder((data[0] & 1) != 0);
  decoder.AddSequence("\x1b[200z", key::kHome);
  const std::size_t period = data[1];
  std::size_t run = 0;
  for (std::size_t i = kHeader; i < size; ++i) {
    std::vector<int> keys;
    decoder.Feed(data[i], keys);
    FUZZ_CHECK(keys.size() <= 2);
    CheckKeys(keys);
    // An Escape begins a new sequence, whatever was under way.
    if (data[i] == kEscapeByte) run = 0;
    run = decoder.InEscape() ? run + 1 : 0;
    FUZZ_CHECK(run <= kLongestRun);

    KeyDecoder enter = decoder;
    std::vector<int> afterEnter;
    enter.Feed('\r', afterEnter);
    FUZZ_CHECK(!afterEnter.empty() && afterEnter.back() == key::kEnter && !enter.InEscape());
    CheckKeys(afterEnter);

    KeyDecoder late = decoder;
    std::vector<int> afterDelay;
    late.Timeout(afterDelay);
    FUZZ_CHECK(afterDelay.size() <= 1 && !late.InEscape());
    CheckKeys(afterDelay);
    std::vector<int> letter;
    late.Feed('a', letter);
    FUZZ_CHECK(letter.size() == 1 && letter[0] == 'a');

    if (period != 0 && (i - kHeader) % period == period - 1) {
      std::vector<int> timed;
      decoder.Timeout(timed);
      CheckKeys(timed);
      run = 0;
    }
  }
  return 0;
}
