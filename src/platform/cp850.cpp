/*
 * Converts text between UTF-8 and code page 850, a character at a time, through the header's table
 * and decoder.
 */
#include "platform/cp850.hpp"

namespace bolanova {

std::string Utf8ToCp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // This call advances i, by one byte when malformed, so a cut-off E2 82 at the end gives two
    // '?'.
    char32_t cp = DecodeUtf8(utf8, i);
    int byte = cp == 0xFFFFFFFF ? -1 : UnicodeToCp850(cp);
    out.push_back(byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte)));
  }
  return out;
}

std::string Cp850ToUtf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char c : cp850) {
    char32_t cp = Cp850ToUnicode(static_cast<unsigned char>(c));
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // No table entry exceeds 0xFFFF, so three bytes suffice: 0xC4 is U+2500, written E2 94 80.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace bolanova
