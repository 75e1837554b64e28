/*
 * Reads a text file's lines and settles whether they are UTF-8 or code page 850, for the file as a
 * whole and not line by line. ReadTextLines first trims characters broken by the read limit, then
 * converts in place, and passes on what was found in the flags of TextLines.
 */
#include "platform/text_file.hpp"

#include <string_view>

#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Above U+10FFFF, the last Unicode character, so no decoded character can equal it.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// The end of a line cut at `max` bytes, when it is the start of a UTF-8
// sequence whose rest was cut off: a lead byte and fewer continuation bytes
// than it announces.
void DropCutSequence(std::string& line, std::size_t max) {
  // Only a line of exactly `max` bytes can have been cut; a shorter one is whole.
  if (line.size() != max) return;
  // Steps back over at most three continuation bytes, so that `start - 1` is where the lead byte
  // should be.
  std::size_t start = line.size();
  while (start > 0 && line.size() - start < 3 && (static_cast<unsigned char>(line[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(line[start - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A line ending in E2 82 has a lead that announces 3 bytes with only 2 there, so both go; a
  // complete E2 82 AC stays.
  if (length > 1 && line.size() - (start - 1) < length) line.resize(start - 1);
}

bool StartsWithByteOrderMark(const std::vector<std::string>& lines) {
  return !lines.empty() && std::string_view(lines.front()).substr(0, kByteOrderMark.size()) == kByteOrderMark;
}
}  // namespace

void DropCutSequences(std::vector<std::string>& lines, std::size_t lineBytes) {
  for (std::string& line : lines) DropCutSequence(line, lineBytes);
}

bool IsUtf8Text(const std::vector<std::string>& lines) {
  if (StartsWithByteOrderMark(lines)) return true;
  bool multiByte = false;
  for (const std::string& line : lines) {
    for (std::size_t i = 0; i < line.size();) {
      if (static_cast<unsigned char>(line[i]) < 0x80) {
        ++i;
        continue;
      }
      // DecodeUtf8 moves `i` past what it read, which is what carries this loop forward.
      if (DecodeUtf8(line, i) == kMalformed) return false;
      multiByte = true;
    }
  }
  // Pure ASCII gives false, and needs no conversion.
  return multiByte;
}

Conversion ToCodePage850(std::vector<std::string>& lines) {
  Conversion result;
  if (!IsUtf8Text(lines)) return result;
  result.utf8 = true;
  if (StartsWithByteOrderMark(lines)) lines.front().erase(0, kByteOrderMark.size());
  for (std::string& line : lines) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
      const char32_t cp = DecodeUtf8(line, i);
      // A malformed sequence is kept from the lookup and takes the same '?' as a character without
      // a byte.
      const int byte = cp == kMalformed ? -1 : UnicodeToCp850(cp);
      if (byte < 0) result.lacking = true;
      out.push_back(byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte)));
    }
    line = std::move(out);
  }
  return result;
}

Result<TextLines> ReadTextLines(FileSystem& files, const std::string& path, const ReadLimit& limit) {
  Result<FileLines> file = files.ReadLines(path, limit);
  if (!file.ok) return Result<TextLines>::Failed(std::move(file.error));
  TextLines text;
  text.lines = std::move(file.value.lines);
  text.cut = file.value.cut;
  // Has to come before the conversion: one broken end would make IsUtf8Text refuse the whole file.
  DropCutSequences(text.lines, limit.lineBytes);
  const Conversion c = ToCodePage850(text.lines);
  text.utf8 = c.utf8;
  text.lacking = c.lacking;
  return Result<TextLines>::Done(std::move(text));
}

}  // namespace bolanova
