#include "terminal/glyphs.hpp"

#include <climits>
#include <cwchar>

#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// clang-format off
// The ASCII stand-ins of bytes 0x80..0xFF, in code page 850 order.
constexpr char kUpperFallback[] =
    "CueaaaaceeeiiiAA"   // 80 Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "EaAooouuyOUoLOxf"   // 90 É æ Æ ô ö ò û ù ÿ Ö Ü ø £ Ø × ƒ
    "aiounNao?R!?\?!<>"  // A0 á í ó ú ñ Ñ ª º ¿ ® ¬ ½ ¼ ¡ « »
    "###|+AAAc+|++cY+"   // B0 ░ ▒ ▓ │ ┤ Á Â À © ╣ ║ ╗ ╝ ¢ ¥ ┐
    "++++-+aA+++++=+o"   // C0 └ ┴ ┬ ├ ─ ┼ ã Ã ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤
    "dDEEEiIII++#_|I#"   // D0 ð Ð Ê Ë È ı Í Î Ï ┘ ┌ █ ▄ ¦ Ì ▀
    "OsOOoOupPUUUyY-'"   // E0 Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý ¯ ´
    "-+=?PS/,o\".132# ";  // F0 SHY ± ‗ ¾ ¶ § ÷ ¸ ° ¨ · ¹ ³ ² ■ NBSP
// clang-format on
static_assert(sizeof(kUpperFallback) == 128 + 1, "one stand-in per byte 0x80..0xFF");

}  // namespace

char AsciiFallback(unsigned char byte) {
  if (byte < kFirstPrintable) return byte == 0 ? ' ' : '?';
  if (byte == kDelete) return '?';
  if (byte < 0x80) return static_cast<char>(byte);
  return kUpperFallback[byte - 0x80];
}

GlyphTable BuildGlyphTable(const std::function<bool(char32_t)>& canShow) {
  GlyphTable table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t glyph = GlyphOf(byte);
    const bool plain = glyph >= kFirstPrintable && glyph < kDelete;
    table[byte] = plain || canShow(glyph) ? static_cast<wchar_t>(glyph)
                                          : static_cast<wchar_t>(static_cast<unsigned char>(AsciiFallback(byte)));
  }
  return table;
}

bool LocaleCanShow(char32_t character) {
  const auto wide = static_cast<wchar_t>(character);
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  if (std::wcrtomb(bytes, wide, &state) == static_cast<std::size_t>(-1)) return false;
  return wcwidth(wide) == 1;
}

}  // namespace bolanova
