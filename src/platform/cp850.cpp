/*
 * Converts text between UTF-8 and code page 850 and picks the character drawn for a screen byte.
 * Both text directions go one character at a time through the shared mapping calls, while the
 * drawing path puts its own pictures ahead of that mapping.
 */
#include "platform/cp850.hpp"

#include <array>

namespace bolanova {

std::string Utf8ToCp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // The header has no step: DecodeUtf8 must advance i, even on malformed input, or the loop never
  // ends.
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = DecodeUtf8(utf8, i);
    int byte = cp == 0xFFFFFFFF ? -1 : UnicodeToCp850(cp);
    // Undecodable and unmappable characters each become one '?'.
    out.push_back(byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte)));
  }
  return out;
}

namespace {
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr char32_t kHouse = 0x2302;  // what the PC shows for byte 0x7F

// clang-format off
// Bytes 0x00..0x1F as the PC text screen draws them.
constexpr std::array<char32_t, 32> kControlPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
// clang-format on
}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // Three bytes at most, so cp must not exceed 0xFFFF; 0x2302 gives E2 8C 82.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Cp850ToUtf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char c : cp850) AppendUtf8(out, Cp850ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

char32_t GlyphOf(unsigned char byte) {
  // Byte 0x0A draws as 0x25D9 here, whereas Cp850ToUtf8 bypasses this table.
  if (byte < kFirstPrintable) return kControlPictures[byte];
  if (byte == kDelete) return kHouse;
  return Cp850ToUnicode(byte);
}

}  // namespace bolanova
