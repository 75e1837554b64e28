#include "terminal/small_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.hpp"

namespace bolanova {
namespace {

TEST(SmallWindow, OnlyAWindowBelow80By25IsTooSmall) {
  struct Case {
    int columns, rows;
    bool tooSmall;
  } cases[] = {{80, 25, false}, {200, 60, false}, {79, 25, true}, {80, 24, true}, {40, 10, true}, {1, 1, true}};
  for (const auto& c : cases) EXPECT_EQ(WindowTooSmall(c.columns, c.rows), c.tooSmall) << c.columns << "x" << c.rows;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + " ";
  return all;
}

TEST(SmallWindow, TheNoticeFitsTheWindowAndSaysWhatIsNeeded) {
  struct Case {
    int columns, rows;
  } cases[] = {{79, 25}, {60, 20}, {40, 10}, {20, 8}, {12, 4}, {5, 2}};
  for (const auto& c : cases) {
    const auto lines = SmallWindowNotice(c.columns, c.rows);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), static_cast<std::size_t>(c.rows)) << c.columns << "x" << c.rows;
    for (const auto& l : lines) EXPECT_LE(l.size(), static_cast<std::size_t>(c.columns)) << "\"" << l << "\"";
    EXPECT_FALSE(lines.front().empty());
  }
}

TEST(SmallWindow, AWindowWithRoomShowsTheWholeNoticeWithTheSizes) {
  const std::string all = Joined(SmallWindowNotice(40, 12));
  EXPECT_NE(all.find("pequena demais"), std::string::npos) << all;
  EXPECT_NE(all.find("80 x 25"), std::string::npos) << all;
  EXPECT_NE(all.find("40 x 12"), std::string::npos) << all;
  EXPECT_NE(all.find(std::string("Aumente a janela para continuar."_cp)), std::string::npos) << all;
  EXPECT_NE(all.find(std::string("A janela é"_cp)), std::string::npos) << all;
}

TEST(SmallWindow, NoRoomAtAllShowsNothing) {
  EXPECT_TRUE(SmallWindowNotice(0, 25).empty());
  EXPECT_TRUE(SmallWindowNotice(80, 0).empty());
}

}  // namespace
}  // namespace bolanova
