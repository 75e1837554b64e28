// The reading of people's text files (ReadTextLines: the data sets, the
// commentary, a saved game) against any bytes. A file is UTF-8 when it
// begins with a byte order mark or is valid UTF-8 with a multi-byte
// sequence; then every character becomes one code page 850 byte ('?' when
// code page 850 lacks it, and the file says so), and the lines are those of
// the file. Any other file reads byte for byte, as the game's own files do.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/text_file.hpp"
#include "support/doubles.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kMalformed = 0xFFFFFFFF;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  test::MemoryFileSystem files;
  files.Add("f", bytes);
  const Result<TextLines> result = ReadTextLines(files, "f");
  FUZZ_CHECK(result.ok);
  const TextLines& read = result.value;
  const std::vector<std::string> raw = SplitLines(bytes);
  FUZZ_CHECK(read.lines.size() == raw.size());

  // A bounded read, with bounds taken from the first two bytes: the first
  // lines of the whole read, each cut to its first bytes; a bound on the
  // bytes ends it where those bytes end.
  if (size >= 2) {
    const std::size_t lines = data[0] % 8;
    const std::size_t lineBytes = 1 + data[1] % 16;
    const std::vector<std::string> bounded = SplitLines(bytes, ReadLimit{lines, lineBytes, SIZE_MAX});
    FUZZ_CHECK(bounded.size() == std::min(lines, raw.size()));
    for (std::size_t l = 0; l < bounded.size(); ++l) FUZZ_CHECK(bounded[l] == raw[l].substr(0, lineBytes));
    const std::size_t prefix = data[1] % (size + 1);
    FUZZ_CHECK(SplitLines(bytes, ReadLimit{SIZE_MAX, SIZE_MAX, prefix}) == SplitLines(bytes.substr(0, prefix)));
  }

  const bool mark = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  bool valid = true, multiByte = false;
  for (const std::string& line : raw)
    for (std::size_t i = 0; i < line.size();) {
      const bool high = static_cast<unsigned char>(line[i]) >= 0x80;
      if (DecodeUtf8(line, i) == kMalformed) valid = false;
      multiByte = multiByte || high;
    }
  FUZZ_CHECK(read.utf8 == (mark || (valid && multiByte)));
  if (!read.utf8) {
    FUZZ_CHECK(read.lines == raw && !read.lacking);
    return 0;
  }

  // Character by character: one byte each, the same character, or '?'.
  bool lacking = false;
  for (std::size_t l = 0; l < raw.size(); ++l) {
    std::string_view line = raw[l];
    if (l == 0 && mark) line.remove_prefix(kByteOrderMark.size());
    const std::string& out = read.lines[l];
    std::size_t k = 0;
    for (std::size_t i = 0; i < line.size(); ++k) {
      const char32_t cp = DecodeUtf8(line, i);
      FUZZ_CHECK(k < out.size());
      const int byte = cp == kMalformed ? -1 : UnicodeToCp850(cp);
      if (byte < 0) lacking = true;
      FUZZ_CHECK(static_cast<unsigned char>(out[k]) == (byte < 0 ? '?' : byte));
    }
    FUZZ_CHECK(k == out.size());
    // Written back in UTF-8, a line without '?' reads as itself.
    if (out.find('?') == std::string::npos) {
      std::vector<std::string> again{Cp850ToUtf8(out)};
      ToCodePage850(again);
      FUZZ_CHECK(again[0] == out);
    }
  }
  FUZZ_CHECK(read.lacking == lacking);
  return 0;
}
