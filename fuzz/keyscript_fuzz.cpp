// The key script (BOLANOVA_KEYS) against any bytes: a script is refused at
// the first entry it cannot read, with that line's number and a reason;
// an accepted one yields, entry by entry, the keys the entries name, every
// one a code the keyboard could send (0..999), and each key written back as
// an entry reads as itself; at most one seed line, read as its number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/key_script.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;

constexpr int kHighestCode = 999;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  KeyScriptError error;
  std::optional<std::uint64_t> seed;
  const auto keys = ParseKeyScript(lines, error, &seed);
  if (!keys) {
    FUZZ_CHECK(error.line >= 1 && error.line <= static_cast<int>(lines.size()) && !error.message.empty());
    const std::string& refused = lines[static_cast<std::size_t>(error.line - 1)];
    FUZZ_CHECK(!refused.empty() && refused[0] != '#');
    // Every entry before it reads on its own.
    KeyScriptError again;
    FUZZ_CHECK(ParseKeyScript(std::vector<std::string>(lines.begin(), lines.begin() + error.line - 1), again));
    return 0;
  }
  std::size_t next = 0;
  int seedLines = 0;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("seed ", 0) == 0) {
      // The one seed line gives the seed: its digits, and nothing else.
      ++seedLines;
      FUZZ_CHECK(seed.has_value() && line.size() > 5 && line.find_first_not_of("0123456789", 5) == std::string::npos &&
                 std::strtoull(line.c_str() + 5, nullptr, 10) == *seed);
      continue;
    }
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    std::deque<int> expected;
    if (word == "key") {
      FUZZ_CHECK(next < keys->size());
      expected.push_back((*keys)[next]);
    } else {
      FUZZ_CHECK(word == "line" || word == "text");
      for (char c : Utf8ToCp850(arg)) expected.push_back(static_cast<unsigned char>(c));
      if (word == "line") expected.push_back(key::kEnter);
    }
    for (int k : expected) {
      FUZZ_CHECK(next < keys->size() && (*keys)[next] == k);
      ++next;
    }
  }
  FUZZ_CHECK(next == keys->size());
  FUZZ_CHECK(seedLines == (seed.has_value() ? 1 : 0));
  for (int k : *keys) {
    FUZZ_CHECK(k >= 0 && k <= kHighestCode);
    KeyScriptError e;
    const auto back = ParseKeyScript({KeyScriptEntry(k)}, e);
    FUZZ_CHECK(back && back->size() == 1 && back->front() == k);
  }
  return 0;
}
