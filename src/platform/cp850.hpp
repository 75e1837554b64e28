#pragma once
// Code page 850: the character set of every text inside the game and in
// every file it reads or writes. One byte is one character and one screen
// cell; the lower half is ASCII.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bolanova {

// Unicode code point of each byte 0x80..0xFF.
inline constexpr std::array<char32_t, 128> kCp850Upper = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char32_t Cp850ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : kCp850Upper[byte - 0x80];
}

// The byte for a code point, or -1 when code page 850 lacks it.
constexpr int UnicodeToCp850(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kCp850Upper.size(); ++i)
    if (kCp850Upper[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. Returns
// 0xFFFFFFFF for a malformed sequence (and skips one byte). Overlong forms,
// surrogates and values beyond U+10FFFF are malformed: an overlong "/" must
// not pass for a real one.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFFFFFF;
  }
  char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFFFFFF;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFFFFFF;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Converts UTF-8 to code page 850 at run time; characters that code page 850
// lacks become '?'.
std::string Utf8ToCp850(std::string_view utf8);
// Converts code page 850 bytes to UTF-8.
std::string Cp850ToUtf8(std::string_view cp850);
// Appends the UTF-8 bytes of a character below U+10000 (every character of
// code page 850 and every glyph a screen cell shows is).
void AppendUtf8(std::string& out, char32_t cp);
// The Unicode character a screen cell's byte shows, in both editions: code
// page 850 for the printable bytes, and for the control bytes and 0x7F the
// pictures the PC text screen draws for them.
char32_t GlyphOf(unsigned char byte);

namespace detail {
template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  consteval std::size_t Cp850Length() const {
    std::string_view v(chars, N - 1);
    std::size_t count = 0;
    for (std::size_t i = 0; i < v.size();) {
      DecodeUtf8(v, i);
      ++count;
    }
    return count;
  }
};

template <std::size_t N>
struct Cp850Literal {
  char chars[N + 1]{};
  constexpr operator std::string_view() const { return {chars, N}; }
  constexpr std::string_view view() const { return {chars, N}; }
  constexpr std::size_t size() const { return N; }
  operator std::string() const { return std::string(chars, N); }
};

void CharacterMissingFromCodePage850();  // not constexpr: calling it is a compile error

template <Utf8Literal S>
consteval auto ToCp850() {
  constexpr std::size_t n = S.Cp850Length();
  Cp850Literal<n> out{};
  std::string_view v(S.chars, sizeof(S.chars) - 1);
  std::size_t k = 0;
  for (std::size_t i = 0; i < v.size();) {
    char32_t cp = DecodeUtf8(v, i);
    int byte = cp == 0xFFFFFFFF ? -1 : UnicodeToCp850(cp);
    if (byte < 0) CharacterMissingFromCodePage850();
    out.chars[k++] = static_cast<char>(static_cast<unsigned char>(byte));
  }
  return out;
}

// One object per distinct literal, for the whole run.
template <Utf8Literal S>
inline constexpr auto kCp850Bytes = ToCp850<S>();
}  // namespace detail

// "Tácticas"_cp: the literal written in UTF-8 in the source, as code page 850
// bytes in the game. A character that code page 850 lacks does not compile.
// The bytes live as long as the program, so a string_view of them (a table of
// texts, a local) never dangles.
template <detail::Utf8Literal S>
consteval const auto& operator""_cp() {
  return detail::kCp850Bytes<S>;
}

}  // namespace bolanova
