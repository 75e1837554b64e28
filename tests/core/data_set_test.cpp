// The data set shipped in data/: every nationality has both files in their
// layouts, and the commentary file reads as the match expects it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "support/encoded_printing.hpp"

namespace bolanova {
namespace {

constexpr std::size_t kTeamFileLines = 16;
constexpr std::size_t kClubs = 14;
constexpr std::size_t kClubNameLength = 16;
constexpr std::size_t kNames = 80;
constexpr std::size_t kCommentaryLineLength = 80;
constexpr std::size_t kBlockLines = 6;
constexpr std::size_t kScreenColumnsForCommentary = 80;
constexpr int kMinimumBlocks = 10;
const std::string kPlaceholders = "#$%&*+/()=¨"_cp;

const std::string kDataDir = std::string(BOLANOVA_SOURCE_DIR) + "/data";

std::string RawBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line ends in CR LF: no bare LF, no CR elsewhere, nothing after the
// last line end.
void ExpectCrLf(const std::string& path) {
  const std::string bytes = RawBytes(path);
  ASSERT_GE(bytes.size(), 2u) << path;
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path << ": the last line has no CR LF";
  std::size_t bad = std::string::npos;
  for (std::size_t i = 0; i < bytes.size() && bad == std::string::npos; ++i) {
    const bool bareLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    const bool bareCr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    if (bareLf || bareCr) bad = i;
  }
  EXPECT_EQ(bad, std::string::npos) << path << ": a line end other than CR LF at byte " << bad;
}

// Text in code page 850 is printable ASCII and the code page's letters and
// signs. A file saved as UTF-8 shows up as box-drawing bytes ("á" is C3 A1,
// which code page 850 reads as "├í"), and a control byte is a damaged file.
bool IsCp850Text(const std::string& line) {
  for (char c : line) {
    const char32_t cp = Cp850ToUnicode(static_cast<unsigned char>(c));
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x2500 && cp <= 0x25FF)) return false;
  }
  return true;
}

std::vector<std::string> ReadDataFile(const std::string& name) {
  PosixFileSystem files;
  const std::string path = JoinPath(kDataDir, name);
  Result<FileLines> read = files.ReadLines(path);
  EXPECT_TRUE(read.ok) << path << ": " << read.error;
  ExpectCrLf(path);
  const std::vector<std::string>& lines = read.value.lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(IsCp850Text(lines[i])) << path << " line " << i + 1 << ": " << Cp850ToUtf8(lines[i]);
  return lines;
}

std::vector<std::string> TeamFiles() {
  PosixFileSystem files;
  std::vector<std::string> names = files.List(kDataDir, "equipas.*");
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataSet, ShipsAtLeastThreeNationalitiesIncludingPortugal) {
  const std::vector<std::string> teams = TeamFiles();
  EXPECT_GE(teams.size(), 3u);
  EXPECT_NE(std::find(teams.begin(), teams.end(), "equipas.pt"), teams.end());
  EXPECT_NE(std::find(teams.begin(), teams.end(), "equipas.br"), teams.end());
}

TEST(DataSet, EveryTeamFileHasListingTextsAndFourteenDistinctClubs) {
  for (const std::string& name : TeamFiles()) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = ReadDataFile(name);
    ASSERT_EQ(lines.size(), kTeamFileLines);
    // The code after the point is what the player types, at most 3
    // characters; the list of nationalities is all he sees, so it shows it.
    const std::string code = name.substr(std::string("equipas.").size());
    EXPECT_LE(code.size(), 3u);
    EXPECT_EQ(lines[0].rfind(code + " - ", 0), 0u) << Cp850ToUtf8(lines[0]);
    EXPECT_FALSE(lines[1].empty());
    std::set<std::string> clubs;
    for (std::size_t k = 2; k < kTeamFileLines; ++k) {
      const std::string& club = lines[k];
      EXPECT_FALSE(club.empty()) << "club " << k - 1;
      EXPECT_LE(club.size(), kClubNameLength) << Cp850ToUtf8(club);
      EXPECT_EQ(club.find_first_not_of(' '), 0u) << Cp850ToUtf8(club) << " starts with a blank";
      EXPECT_NE(club.back(), ' ') << Cp850ToUtf8(club) << " ends with a blank";
      clubs.insert(club);
    }
    EXPECT_EQ(clubs.size(), kClubs) << "a club name appears twice";
  }
}

TEST(DataSet, EveryTeamFileHasANameFileOfEightyFirstNamesAndSurnames) {
  for (const std::string& team : TeamFiles()) {
    const std::string name = "nomes." + team.substr(std::string("equipas.").size());
    SCOPED_TRACE(name);
    PosixFileSystem files;
    ASSERT_TRUE(files.IsRegularFile(JoinPath(kDataDir, name)));
    const std::vector<std::string> lines = ReadDataFile(name);
    ASSERT_EQ(lines.size(), 2 * kNames);
    int surnames = 0;
    for (std::size_t k = 0; k < kNames; ++k) {
      EXPECT_FALSE(lines[k].empty()) << "first name " << k + 1;
      if (!lines[kNames + k].empty()) ++surnames;
    }
    // Most players have a surname; a few are known by one name.
    EXPECT_GE(surnames, static_cast<int>(kNames) * 3 / 4);
  }
}

// The commentary file as the match reads it: '/' comment lines and empty
// lines, a title line, the count N, then N goal blocks and N miss blocks.
struct Commentary {
  int count = -1;
  std::vector<std::vector<std::string>> blocks;  // 2N blocks of 6 lines
};

Commentary ParseCommentary(const std::vector<std::string>& lines) {
  Commentary out;
  std::size_t i = 0;
  while (i < lines.size() && (lines[i].empty() || lines[i][0] == '/')) ++i;
  ++i;  // the title line
  if (i >= lines.size()) return out;
  std::istringstream countLine(lines[i++]);
  if (!(countLine >> out.count)) return out;
  for (int b = 0; b < 2 * out.count && i + kBlockLines <= lines.size(); ++b, i += kBlockLines)
    out.blocks.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(i),
                            lines.begin() + static_cast<std::ptrdiff_t>(i + kBlockLines));
  return out;
}

TEST(DataSet, CommentaryFileHoldsItsCountOfGoalAndMissBlocks) {
  const std::vector<std::string> lines = ReadDataFile("comments.bnv");
  const Commentary commentary = ParseCommentary(lines);
  ASSERT_GE(commentary.count, kMinimumBlocks);
  ASSERT_EQ(commentary.blocks.size(), 2u * static_cast<std::size_t>(commentary.count))
      << "the file ends before its last block";

  std::set<char> used;
  for (std::size_t b = 0; b < commentary.blocks.size(); ++b) {
    const auto& block = commentary.blocks[b];
    SCOPED_TRACE("block " + std::to_string(b + 1) + " " + Cp850ToUtf8(block[0]));
    EXPECT_FALSE(block[0].empty()) << "heading";
    for (std::size_t l = 1; l < kBlockLines; ++l) {
      const std::string& line = block[l];
      EXPECT_FALSE(line.empty()) << "line " << l;
      EXPECT_LE(line.size(), kCommentaryLineLength) << Cp850ToUtf8(line);
      for (char c : line)
        if (kPlaceholders.find(c) != std::string::npos) used.insert(c);
    }
    // Every telling of a shot names the shooter.
    bool namesShooter = false;
    for (std::size_t l = 1; l < kBlockLines; ++l) namesShooter |= block[l].find('*') != std::string::npos;
    EXPECT_TRUE(namesShooter);
  }
  for (char p : kPlaceholders)
    EXPECT_TRUE(used.count(p)) << "placeholder " << Cp850ToUtf8(std::string(1, p)) << " never used";
}

// The longest club name and the longest player name that a nationality's
// files can give (first name, a blank, surname, cut to 40).
struct LongestNames {
  std::string club;
  std::string player;
};

LongestNames LongestOf(const std::string& team) {
  const std::vector<std::string> clubs = ReadDataFile(team);
  const std::vector<std::string> names = ReadDataFile("nomes." + team.substr(std::string("equipas.").size()));
  LongestNames out;
  for (std::size_t k = 2; k < clubs.size() && k < kTeamFileLines; ++k)
    if (clubs[k].size() > out.club.size()) out.club = clubs[k].substr(0, kClubNameLength);
  std::string first, last;
  for (std::size_t k = 0; k < kNames && k < names.size(); ++k)
    if (names[k].size() > first.size()) first = names[k];
  for (std::size_t k = kNames; k < 2 * kNames && k < names.size(); ++k)
    if (names[k].size() > last.size()) last = names[k];
  out.player = (last.empty() ? first : first + " " + last).substr(0, 40);
  return out;
}

// A commentary line is written inline, names and all, from column 1: with the
// longest names of any bundled nationality in every placeholder it must still
// fit its row, or its end wraps onto the next line and is written over.
TEST(DataSet, EveryCommentaryLineFitsItsRowWithTheLongestNames) {
  const Commentary commentary = ParseCommentary(ReadDataFile("comments.bnv"));
  ASSERT_FALSE(commentary.blocks.empty());
  const std::string clubSigns = "+¨"_cp;
  for (const std::string& team : TeamFiles()) {
    const LongestNames longest = LongestOf(team);
    SCOPED_TRACE(team + ": " + Cp850ToUtf8(longest.club) + ", " + Cp850ToUtf8(longest.player));
    ASSERT_FALSE(longest.club.empty());
    ASSERT_FALSE(longest.player.empty());
    for (const auto& block : commentary.blocks)
      for (std::size_t l = 1; l < kBlockLines; ++l) {
        std::string drawn;
        for (char c : block[l].substr(0, kCommentaryLineLength)) {
          if (clubSigns.find(c) != std::string::npos)
            drawn += longest.club;
          else if (kPlaceholders.find(c) != std::string::npos)
            drawn += longest.player;
          else
            drawn += c;
        }
        EXPECT_LE(drawn.size(), kScreenColumnsForCommentary) << Cp850ToUtf8(drawn);
      }
  }
}

TEST(DataSet, CommentaryParserFindsAShortFile) {
  // The parser above must itself tell a short file from a whole one.
  const std::vector<std::string> whole = {"/ c", "",  "Titulo", " 1", "G", "a", "b", "c",
                                          "d",   "e", "F",      "a",  "b", "c", "d", "e"};
  EXPECT_EQ(ParseCommentary(whole).count, 1);
  EXPECT_EQ(ParseCommentary(whole).blocks.size(), 2u);
  std::vector<std::string> shortFile(whole.begin(), whole.end() - 1);
  EXPECT_EQ(ParseCommentary(shortFile).blocks.size(), 1u);
}

}  // namespace
}  // namespace bolanova
