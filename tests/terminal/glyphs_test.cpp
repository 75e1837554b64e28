#include "terminal/glyphs.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <string>

#include "platform/cp850.hpp"

namespace bolanova {
namespace {

bool Everything(char32_t) { return true; }
bool AsciiOnly(char32_t c) { return c < 0x80; }

// Switches LC_CTYPE for one test and puts it back.
class LocaleScope {
 public:
  // A null name only asks for the current locale. The answer is copied into a string because later
  // setlocale calls may overwrite the buffer it points to, and it must be taken before the body
  // switches.
  explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~LocaleScope() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

TEST(Glyphs, PrintableBytesShowTheirCodePage850Character) {
  for (int b = 0x20; b <= 0xFF; ++b) {
    // 0x7F has a picture of its own, checked with the control bytes below.
    if (b == 0x7F) continue;
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(GlyphOf(byte), Cp850ToUnicode(byte)) << b;
  }
}

TEST(Glyphs, ControlBytesShowThePcPictures) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  } cases[] = {{0x00, U' '}, {0x01, U'☺'}, {0x03, U'♥'}, {0x07, U'•'}, {0x09, U'○'}, {0x0D, U'♪'},
               {0x10, U'►'}, {0x18, U'↑'}, {0x1B, U'←'}, {0x1F, U'▼'}, {0x7F, U'⌂'}};
  for (const auto& c : cases) EXPECT_EQ(GlyphOf(c.byte), c.glyph) << int{c.byte};
}

TEST(Glyphs, ATerminalThatShowsEverythingGetsUnicode) {
  const GlyphTable table = BuildGlyphTable(Everything);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(static_cast<char32_t>(table[static_cast<std::size_t>(b)]), GlyphOf(static_cast<unsigned char>(b))) << b;
}

TEST(Glyphs, AnAsciiTerminalGetsOnePrintableAsciiCharacterPerByte) {
  const GlyphTable table = BuildGlyphTable(AsciiOnly);
  for (int b = 0; b < 256; ++b) {
    const wchar_t w = table[static_cast<std::size_t>(b)];
    EXPECT_TRUE(w >= 0x20 && w < 0x7F) << "byte " << b << " shows " << static_cast<long>(w);
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(w, static_cast<wchar_t>(b));
    }
  }
}

TEST(Glyphs, AccentsAreDroppedWhereTheCharacterSetLacksThem) {
  const GlyphTable table = BuildGlyphTable(AsciiOnly);
  const std::string text = "Versão Tácticas Classificação Selecção Histórico Captações ª º ÉÍÓÚÂÊÔÀ ç Ç ü ñ"_cp;
  std::wstring shown;
  // Where char is signed, 0xC6 would index as -58 without the cast.
  for (char c : text) shown += table[static_cast<unsigned char>(c)];
  EXPECT_EQ(shown, L"Versao Tacticas Classificacao Seleccao Historico Captacoes a o EIOUAEOA c C u n");
}

TEST(Glyphs, LineDrawingFallsBackToLinesAndCorners) {
  struct Case {
    const char* utf8;
    char expected;
  } cases[] = {{"─", '-'}, {"═", '='}, {"│", '|'}, {"║", '|'}, {"┌", '+'}, {"╬", '+'}, {"█", '#'}, {"░", '#'}};
  for (const auto& c : cases) {
    const std::string b = Utf8ToCp850(c.utf8);
    // b[0] is read next, so the character must have become exactly one byte.
    ASSERT_EQ(b.size(), 1u) << c.utf8;
    EXPECT_EQ(AsciiFallback(static_cast<unsigned char>(b[0])), c.expected) << c.utf8;
  }
}

// glibc's transliteration agrees with every stand-in where it gives one
// plain character: a table shifted by a place would not.
TEST(Glyphs, StandInsAgreeWithGlibcTransliteration) {
  // glibc takes its transliterations from the LC_CTYPE locale, so the result would depend on the
  // environment without this.
  LocaleScope utf8("C.UTF-8");
  ASSERT_TRUE(utf8.ok());
  iconv_t cd = iconv_open("ASCII//TRANSLIT", "IBM850");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int compared = 0;
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[16] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof(out);
    // Null buffers reset the descriptor, so a byte that failed leaves nothing behind for the next
    // one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
    // iconv lowers outLeft by what it wrote: one character leaves 15 of 16, and the string gets
    // length 1.
    const std::string t(out, sizeof(out) - outLeft);
    // Longer transliterations cannot be compared with a single character, and "?" is glibc's sign
    // that it has none.
    if (t.size() != 1 || t == "?") continue;
    EXPECT_EQ(AsciiFallback(static_cast<unsigned char>(b)), t[0]) << "byte " << b;
    ++compared;
  }
  iconv_close(cd);
  // Skipped bytes prove nothing, so without this count the test would pass even if the loop
  // compared none of the 128.
  EXPECT_GT(compared, 80);  // the letters at least
}

TEST(Glyphs, TheLocaleDecidesWhatCanBeShown) {
  {
    LocaleScope utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    EXPECT_TRUE(LocaleCanShow(U'á'));
    EXPECT_TRUE(LocaleCanShow(U'─'));
    EXPECT_TRUE(LocaleCanShow(U'☺'));
    EXPECT_FALSE(LocaleCanShow(U'\x85'));  // a control character prints nothing
    const GlyphTable table = BuildGlyphTable(LocaleCanShow);
    EXPECT_EQ(table[0xA0], L'á');
  }
  {
    LocaleScope ascii("C");
    ASSERT_TRUE(ascii.ok());
    EXPECT_FALSE(LocaleCanShow(U'á'));
    EXPECT_TRUE(LocaleCanShow(U'a'));
    const GlyphTable table = BuildGlyphTable(LocaleCanShow);
    EXPECT_EQ(table[0xA0], L'a');
    EXPECT_EQ(table[0xC6], L'a');  // ã
    // The smiling face resembles no ASCII character, so it ends as a question mark.
    EXPECT_EQ(table[0x01], L'?');
  }
}

}  // namespace
}  // namespace bolanova
