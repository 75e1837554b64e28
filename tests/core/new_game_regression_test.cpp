// Faults found by fuzzing the new-game set-up (fuzz/newgame_fuzz.cpp); each
// input is kept in fuzz/regressions/newgame/.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/new_game.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

std::vector<std::string> DataSet(const std::string& first, const std::string& second) {
  std::vector<std::string> lines{first, second};
  for (int k = 1; k <= 14; ++k) lines.push_back("Clube " + std::to_string(k));
  return lines;
}

// Long listing texts wrap over several rows; with enough TeamFiles the list
// used to scroll the title, and the code typed after it, off row 1.
struct ListingCase {
  int files;
  std::size_t length;  // of each of the two listing texts
  int shown;           // how many listings fit
};

void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << c.files << " files, listing texts of " << c.length << ", " << c.shown << " shown";
}

class NationalityListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(NationalityListing, NeverScrollsTheTitleAway) {
  const ListingCase c = GetParam();
  TestGame t;
  for (int k = 0; k < c.files; ++k) {
    const std::string code(1, static_cast<char>('a' + k));
    t.files.AddLines("equipas." + code, DataSet(std::string(c.length, 'A'), std::string(c.length, 'B')));
    t.files.AddLines("nomes." + code, std::vector<std::string>(160, "Nome"));
  }
  t.keys.Line("a");
  t.Run(ChooseNationality);

  EXPECT_EQ(t.Row(1), "Nacionalidade das equipas: a");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(3), "Disponíveis:");
  const std::string listing = std::string(c.length, 'A') + " (" + std::string(c.length, 'B') + ")";
  const int rows = static_cast<int>(listing.size() + 79) / 80;
  for (int k = 0; k < c.shown; ++k) {
    const int first = 5 + k * rows;
    EXPECT_EQ(t.Row(first), listing.substr(0, 80)) << "listing " << k + 1;
    EXPECT_EQ(t.Row(first + rows - 1), listing.substr(static_cast<std::size_t>(rows - 1) * 80)) << "listing " << k + 1;
  }
  for (int r = 5 + c.shown * rows; r <= 25; ++r) EXPECT_EQ(t.Row(r), "") << "row " << r;
  EXPECT_EQ(t.game.state.dataSet, "a");
}

INSTANTIATE_TEST_SUITE_P(Listings, NationalityListing,
                         ::testing::Values(
                             // 513 characters: 7 rows each; three fit in rows 5..25 only by scrolling.
                             ListingCase{3, 255, 2}, ListingCase{6, 255, 2},
                             // 203 characters: 3 rows each, six end on row 22; a seventh would scroll.
                             ListingCase{7, 100, 6},
                             // One row each: rows 5..24, the 21st would end the line on row 25.
                             ListingCase{22, 5, 20}),
                         [](const ::testing::TestParamInfo<ListingCase>& p) {
                           return std::to_string(p.param.files) + "Files" + std::to_string(p.param.length) + "Long";
                         });

}  // namespace
}  // namespace bolanova
