// Faults found by fuzzing the new-game set-up (fuzz/newgame_fuzz.cpp); each
// input is kept in fuzz/regressions/newgame/.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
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

// A listing text of any length takes one row, cut at the row's end; the
// list never scrolls the title, and the code typed after it, off row 1.
struct ListingCase {
  int files;
  std::size_t length;  // of each of the two listing texts
  int shown;           // how many listings the first page holds
};

void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << c.files << " files, listing texts of " << c.length << ", " << c.shown << " shown";
}

class NationalityListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(NationalityListing, CutsEachListingToItsRow) {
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
  EXPECT_EQ(t.Row(3).rfind("Disponíveis:", 0), 0u);
  const std::string listing = std::string(c.length, 'A') + " (" + std::string(c.length, 'B') + ")";
  for (int k = 0; k < c.shown; ++k) EXPECT_EQ(t.Row(5 + k), listing.substr(0, 80)) << "listing " << k + 1;
  for (int r = 5 + c.shown; r <= 25; ++r) EXPECT_EQ(t.Row(r), "") << "row " << r;
  EXPECT_EQ(t.game.state.dataSet, "a");
}

INSTANTIATE_TEST_SUITE_P(Listings, NationalityListing,
                         ::testing::Values(
                             // 513 characters: cut to 80, one row each.
                             ListingCase{3, 255, 3}, ListingCase{6, 255, 6}, ListingCase{7, 100, 7},
                             // Rows 5..24 hold 20; the 21st and 22nd are on the next page.
                             ListingCase{22, 5, 20}),
                         [](const ::testing::TestParamInfo<ListingCase>& p) {
                           return std::to_string(p.param.files) + "Files" + std::to_string(p.param.length) + "Long";
                         });

// A data set's binary first line (no line end for a long way) is cut to its
// row, and what the data set lacks still shows after it.
TEST(NationalityListing, ABinaryListingLineIsCutAndItsProblemStillShows) {
  TestGame t;
  std::string binary(100000, '\x01');
  for (std::size_t i = 0; i < binary.size(); i += 7) binary[i] = '\xDB';
  t.files.Add("equipas.bin", binary);
  t.keys.Line("");
  t.RunUntilWaiting(ChooseNationality);
  const std::string problem = " equipas.bin tem 0 clubes de 14";
  const std::string row = t.Row(5);
  ASSERT_GT(row.size(), problem.size());
  EXPECT_EQ(row.substr(row.size() - problem.size()), problem);  // ends at column 80
  EXPECT_EQ(t.ColourAt(80, 5), 4);
  EXPECT_EQ(t.Row(6), "");
}

// With more data sets than rows, the list is shown a page at a time: Enter on
// an empty code turns the page, and every data set, the bundled ones (of the
// data directory) among them, is on one of the pages.
TEST(NationalityListing, EveryDataSetIsOnAPage) {
  Settings s;
  s.dataDir = "/usr/share/bolanova";
  TestGame t(s);
  for (int k = 0; k < 45; ++k) {
    const std::string code = "c" + std::to_string(10 + k);
    t.files.AddLines("equipas." + code, DataSet("Liga " + code, "Local"));
    t.files.AddLines("nomes." + code, std::vector<std::string>(160, "Nome"));
  }
  for (const std::string code : {"pt", "br"}) {
    t.files.AddLines(s.dataDir + "/equipas." + code, DataSet("Liga " + code, "Incluída"));
    t.files.AddLines(s.dataDir + "/nomes." + code, std::vector<std::string>(160, "Nome"));
  }
  std::set<std::string> listed;
  std::vector<std::string> hints;
  for (int turns = 0; turns < 4; ++turns) {
    for (int k = 0; k < turns; ++k) t.keys.Line("");
    t.RunUntilWaiting(ChooseNationality);
    hints.push_back(t.Row(3));
    for (int r = 5; r <= 24; ++r)
      if (!t.Row(r).empty()) listed.insert(t.Row(r));
    EXPECT_EQ(t.Row(25), "");
    EXPECT_EQ(t.Row(1), "Nacionalidade das equipas:");
  }
  EXPECT_EQ(listed.size(), 47u);
  EXPECT_TRUE(listed.count("Liga pt (Incluída)"));
  EXPECT_TRUE(listed.count("Liga br (Incluída)"));
  EXPECT_EQ(hints[0], "Disponíveis:  (página 1 de 3: ENTER mostra a seguinte, * sai)");
  EXPECT_EQ(hints[1], "Disponíveis:  (página 2 de 3: ENTER mostra a seguinte, * sai)");
  EXPECT_EQ(hints[2], "Disponíveis:  (página 3 de 3: ENTER mostra a seguinte, * sai)");
  EXPECT_EQ(hints[3], hints[0]);  // and round again
  t.keys.Line("pt");
  t.Run(ChooseNationality);
  EXPECT_EQ(t.game.state.dataSet, "pt");
}

}  // namespace
}  // namespace bolanova
