/*
 * Checks the code page 850 conversions in both directions, using glibc's iconv as an independent
 * reference where one exists and fixed tables elsewhere. A small wrapper owns an iconv descriptor
 * and turns a rejected input into an empty optional, and a helper opens it under whichever name
 * glibc accepts. Single characters pass through UTF-32LE, so each is exactly four bytes, while
 * whole strings pass through UTF-8. The remaining tests pin down the replacement of malformed
 * input by question marks, the bytes behind the _cp literals, and the glyph drawn for a screen
 * cell.
 */
#include "platform/cp850.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bolanova {
namespace {

// glibc's own code page 850, the reference the table is checked against.
class Iconv {
 public:
  // A failed iconv_open is only recorded here, so ok() has to be checked before Convert is called.
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  // A copy would hold the same descriptor, and the two destructors would close it twice.
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The converted bytes, or nothing when iconv rejects the input.
  std::optional<std::string> Convert(const std::string& in) {
    // Puts the descriptor back in its initial state, so a conversion that was rejected midway
    // cannot affect the next one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input = in;
    // Four bytes for each input byte cover UTF-32 and UTF-8 output from a single-byte code page,
    // so a failure below means rejected input and not a full buffer.
    std::string output(input.size() * 4 + 8, '\0');
    char* src = input.data();
    char* dst = output.data();
    std::size_t srcLeft = input.size();
    std::size_t dstLeft = output.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    // iconv lowers dstLeft by what it wrote: one byte into UTF-32LE leaves 8 of the 12 bytes, so 4
    // are kept.
    output.resize(output.size() - dstLeft);
    return output;
  }

 private:
  iconv_t cd_;
};

// glibc knows the code page as "IBM850" and "CP850".
std::unique_ptr<Iconv> OpenCp850(const char* other, bool toCp850) {
  for (const char* name : {"IBM850", "CP850"}) {
    auto cd = toCp850 ? std::make_unique<Iconv>(name, other) : std::make_unique<Iconv>(other, name);
    if (cd->ok()) return cd;
  }
  return nullptr;
}

// Starts from the highest byte, the last one: E7 00 00 00 gives U+00E7. The string must hold at
// least four bytes, and the unsigned cast keeps a byte above 0x7F from spreading its sign over the
// upper bits.
char32_t ReadUtf32Le(const std::string& bytes) {
  char32_t cp = 0;
  for (int k = 3; k >= 0; --k) cp = (cp << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(k)]);
  return cp;
}

std::string Utf32Le(char32_t cp) {
  std::string out;
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((cp >> (8 * k)) & 0xFF));
  return out;
}

TEST(Cp850, EveryByteMapsAsGlibcIbm850Does) {
  auto decode = OpenCp850("UTF-32LE", false);
  ASSERT_NE(decode, nullptr) << "glibc has no IBM850 converter";
  for (int b = 0; b < 256; ++b) {
    auto got = decode->Convert(std::string(1, static_cast<char>(b)));
    ASSERT_TRUE(got.has_value()) << "byte " << b;
    ASSERT_EQ(got->size(), 4u) << "byte " << b;
    EXPECT_EQ(static_cast<std::uint32_t>(Cp850ToUnicode(static_cast<unsigned char>(b))),
              static_cast<std::uint32_t>(ReadUtf32Le(*got)))
        << "byte 0x" << std::hex << b;
  }
}

TEST(Cp850, ReverseMappingAgreesWithGlibcForLatin1AndBeyond) {
  auto encode = OpenCp850("UTF-32LE", true);
  ASSERT_NE(encode, nullptr);
  // Latin-1, the box-drawing block and a few characters code page 850 lacks.
  std::vector<char32_t> points;
  for (char32_t cp = 0; cp < 0x100; ++cp) points.push_back(cp);
  // The end is exclusive, so the last point is U+25A0, the black square at byte 0xFE.
  for (char32_t cp = 0x2500; cp < 0x25A1; ++cp) points.push_back(cp);
  for (char32_t cp : {0x0131, 0x0192, 0x2017, 0x20AC, 0x0100, 0x4E2D, 0x1F600}) points.push_back(cp);
  for (char32_t cp : points) {
    auto got = encode->Convert(Utf32Le(cp));
    // A character iconv rejects is expected as -1. The unsigned cast keeps the upper half
    // positive, so byte 0x87 is 135 and cannot be confused with a negative result.
    int expected = got.has_value() && got->size() == 1 ? static_cast<unsigned char>((*got)[0]) : -1;
    EXPECT_EQ(UnicodeToCp850(cp), expected) << "U+" << std::hex << static_cast<std::uint32_t>(cp);
  }
}

// If two bytes shared a character, the reverse lookup could return only one of them and the other
// would fail here.
TEST(Cp850, TableIsOneToOne) {
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(UnicodeToCp850(Cp850ToUnicode(static_cast<unsigned char>(b))), b) << "byte " << b;
}

TEST(Cp850, Utf8ConversionMatchesGlibcAndRoundTrips) {
  auto toUtf8 = OpenCp850("UTF-8", false);
  ASSERT_NE(toUtf8, nullptr);
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp850ToUtf8(all);
  auto expected = toUtf8->Convert(all);
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(utf8, *expected);
  EXPECT_EQ(Utf8ToCp850(utf8), all);
}

// A well-formed character without a byte costs one question mark whatever its length, while
// malformed input costs one for each bad byte: the emoji's four bytes give one, the surrogate's
// three give three. A lead byte does not swallow what follows it, so the bracket after C3
// survives.
TEST(Cp850, Utf8ToCp850ReplacesWhatItCannotShow) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp850;
  } cases[] = {
      {"plain", "Selecção", "Selec\x87\xC6o"},
      {"euro sign", "5\xE2\x82\xAC", "5?"},
      {"four-byte emoji is one character", "a\xF0\x9F\x98\x80z", "a?z"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"lead byte at the end", "ab\xC3", "ab?"},
      {"lead byte before ASCII", "\xC3(", "?("},
      {"invalid byte", "\xFF", "?"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"overlong three-byte", "\xE0\x80\xA1", "???"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp850(c.utf8), c.cp850) << c.name;
}

TEST(Cp850, LiteralGivesCodePage850Bytes) {
  // The table keeps views of the literals past the statement that made them:
  // the bytes must outlive it (a sanitizer build checks).
  struct Case {
    std::string_view got;
    std::string_view expected;
  } cases[] = {
      {"ç"_cp, "\x87"},
      {"ª"_cp, "\xA6"},
      {"º"_cp, "\xA7"},
      {"¨"_cp, "\xF9"},
      {"ã"_cp, "\xC6"},
      {"Ã"_cp, "\xC7"},
      {"õ"_cp, "\xE4"},
      {"Tácticas"_cp,
       "T\xA0"
       "cticas"},
      {"Você"_cp, "Voc\x88"},
      {"ASCII stays"_cp, "ASCII stays"},
      {""_cp, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.expected) << Cp850ToUtf8(c.expected);
    EXPECT_EQ(c.got.size(), c.expected.size());
  }
  // The UTF-8 source has ten bytes, since ç and ã take two each; the check also proves the
  // conversion can run at compile time.
  static_assert("Selecção"_cp.size() == 8, "one byte per character");
}

}  // namespace
}  // namespace bolanova

namespace bolanova {
namespace {

// What both editions draw for a cell's byte, in UTF-8: the control bytes
// and 0x7F as the PC's pictures, the rest as code page 850, one to three
// bytes each.
TEST(ScreenGlyphs, EachCellByteIsDrawnAsThePcShowsIt) {
  struct GlyphCase {
    unsigned char byte;
    const char* utf8;
  };
  const GlyphCase cases[] = {
      {0x00, " "}, {0x01, "☺"}, {0x0D, "♪"}, {0x1F, "▼"}, {'A', "A"},  {0x7F, "⌂"},
      {0x82, "é"}, {0xA6, "ª"}, {0xC9, "╔"}, {0xEF, "´"}, {0xFE, "■"}, {0xFF, "\u00A0"},
  };
  for (const GlyphCase& c : cases) {
    std::string drawn;
    AppendUtf8(drawn, GlyphOf(c.byte));
    EXPECT_EQ(drawn, c.utf8) << static_cast<int>(c.byte);
  }
}

}  // namespace
}  // namespace bolanova
