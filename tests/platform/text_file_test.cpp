#include "platform/text_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/doubles.hpp"

namespace bolanova {
namespace {

using Lines = std::vector<std::string>;

struct DecodeCase {
  const char* name;
  std::string bytes;  // the file as it lies on disk
  Lines lines;        // what the game reads, code page 850
  bool utf8;
  bool lacking;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class TextFileDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TextFileDecoding, ReadsIntoCodePage850) {
  const DecodeCase& c = GetParam();
  test::MemoryFileSystem files;
  files.Add("f", c.bytes);
  const Result<TextLines> read = ReadTextLines(files, "f");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.value.lines, c.lines);
  EXPECT_EQ(read.value.utf8, c.utf8);
  EXPECT_EQ(read.value.lacking, c.lacking);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileDecoding,
    ::testing::Values(
        // "Utópia" and "Águias do Sul", written by a Linux editor.
        DecodeCase{
            "Utf8WithLf", "Ut\xC3\xB3pia\n\xC3\x81guias do Sul\n", {"Ut\xA2pia", "\xB5guias do Sul"}, true, false},
        DecodeCase{"Utf8WithCrLfAndNoLastLineEnd", "Ut\xC3\xB3pia\r\nFim", {"Ut\xA2pia", "Fim"}, true, false},
        DecodeCase{"ByteOrderMarkAlone", "\xEF\xBB\xBFPortugal\r\nLiga\r\n", {"Portugal", "Liga"}, true, false},
        DecodeCase{"ByteOrderMarkAndAccents",
                   "\xEF\xBB\xBF\xC3\x81"
                   "frica\n",
                   {"\xB5"
                    "frica"},
                   true,
                   false},
        // The same names in code page 850 are left as they are.
        DecodeCase{"Cp850", "Ut\xA2pia\r\n\xB5guias\r\n", {"Ut\xA2pia", "\xB5guias"}, false, false},
        DecodeCase{"Ascii", "Porto\nBraga", {"Porto", "Braga"}, false, false},
        // One byte that cannot be UTF-8 makes the whole file code page 850.
        DecodeCase{"MostlyUtf8ButOneStrayByte", "Ut\xC3\xB3pia\n\xA2\n", {"Ut\xC3\xB3pia", "\xA2"}, false, false},
        // Characters code page 850 lacks become '?', one each.
        DecodeCase{"LackingCharacters",
                   "\xC5\x81\xC3\xB3"
                   "d\xC5\xBA\n\xE2\x82\xAC 5\n",
                   {"?\xA2"
                    "d?",
                    "? 5"},
                   true,
                   true},
        DecodeCase{"FourByteCharacter", "golo \xF0\x9F\x98\x80!\n", {"golo ?!"}, true, true},
        // After a byte order mark the file is UTF-8 whatever follows.
        DecodeCase{"ByteOrderMarkThenABrokenByte", "\xEF\xBB\xBFok\n\xFF\n", {"ok", "?"}, true, true},
        DecodeCase{"Empty", "", {}, false, false}),
    [](const ::testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

// Limits count characters once the file is read: 16 letters of a club
// name are 16 bytes in code page 850, whatever they took in UTF-8.
TEST(TextFile, ACutAfterReadingNeverSplitsALetter) {
  test::MemoryFileSystem files;
  files.Add("equipas.xx", "Atl\xC3\xA9tico Nazar\xC3\xA9 FC\n");
  const std::vector<std::string> lines = ReadTextLines(files, "equipas.xx").value.lines;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 18u);
  EXPECT_EQ(lines[0].substr(0, 16), "Atl\x82tico Nazar\x82 ");
}

TEST(TextFile, AFileThatCannotBeReadSaysWhy) {
  test::MemoryFileSystem files;
  files.Add("f", "x");
  files.failReads["f"] = EACCES;
  const Result<TextLines> read = ReadTextLines(files, "f");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "permissão negada"_cp);
}

}  // namespace
}  // namespace bolanova
