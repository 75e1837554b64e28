/*
 * Checks how the directory for the user's files is chosen from the environment, and then how it is
 * made and entered. The first test feeds a table of variables and account homes to DesktopFilesDir
 * and compares the paths. The others call EnterFilesDir under a fresh temporary directory and look
 * at the disk and the working directory afterwards. Entering changes the working directory of the
 * whole process, so the fixture notes the old one before each test and puts it back after it.
 */
#include "terminal/desktop_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "support/encoded_printing.hpp"
#include "support/environment.hpp"
#include "support/temp_dir.hpp"

namespace bolanova {
namespace {

using test::EnvOf;

TEST(DesktopDir, TheUsersDataDirectoryAsTheBaseDirectoryRulesFindIt) {
  struct Case {
    std::map<std::string, std::string> env;
    // Counts only when HOME is missing or empty: the third row gives /home/x beside HOME=/home/ana
    // and expects a path under /home/ana.
    std::string accountHome;
    std::string dir;
  } cases[] = {
      {{{"XDG_DATA_HOME", "/srv/ana/data"}, {"HOME", "/home/ana"}}, "/home/x", "/srv/ana/data/bolanova"},
      {{{"XDG_DATA_HOME", "/srv/ana/data//"}}, "", "/srv/ana/data/bolanova"},
      {{{"HOME", "/home/ana"}}, "/home/x", "/home/ana/.local/share/bolanova"},
      {{{"HOME", "/home/ana/"}}, "", "/home/ana/.local/share/bolanova"},
      // Empty or relative, XDG_DATA_HOME does not count.
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "", "/home/ana/.local/share/bolanova"},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ana"}}, "", "/home/ana/.local/share/bolanova"},
      // Without HOME, the user's own entry says where the home is.
      {{}, "/home/bruno", "/home/bruno/.local/share/bolanova"},
      {{{"HOME", ""}}, "/home/bruno", "/home/bruno/.local/share/bolanova"},
      {{{"HOME", "/"}}, "", "/.local/share/bolanova"},
      {{}, "", ""},
  };
  for (const auto& c : cases) {
    // at() throws for a missing key, so rows without HOME need the count first.
    const std::string home = c.env.count("HOME") != 0 ? c.env.at("HOME") : "(unset)";
    EXPECT_EQ(DesktopFilesDir(EnvOf(c.env), c.accountHome), c.dir) << "HOME " << home;
  }
}

class DesktopDirEnter : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    before_ = std::filesystem::current_path();
  }
  void TearDown() override {
    // Must come before the base class removes the directory, or the process would be left standing
    // in a deleted one.
    std::filesystem::current_path(before_);
    TempDirTest::TearDown();
  }
  std::filesystem::path before_;
};

TEST_F(DesktopDirEnter, MissingDirectoriesAreMadeForTheUserAloneAndEntered) {
  // Three levels are missing here, so making only the last one would fail.
  const std::string dir = Path("share/deep/bolanova");
  const Result<> entered = EnterFilesDir(dir);
  ASSERT_TRUE(entered.ok) << test::Utf8(entered.error);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir));
  for (const std::string& made : {Path("share"), Path("share/deep"), dir}) {
    struct stat st {};
    ASSERT_EQ(stat(made.c_str(), &st), 0) << made;
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
  // A save lands there.
  Put("share/deep/bolanova/ana.sav", "x");
  // The relative name is looked up in the working directory, while Put wrote through the full
  // path.
  EXPECT_TRUE(std::filesystem::exists("ana.sav"));
}

TEST_F(DesktopDirEnter, AnExistingDirectoryIsEnteredAsItIs) {
  const std::string dir = Path("bolanova");
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);  // whatever the umask
  Put("bolanova/ana.sav", "kept");
  const Result<> entered = EnterFilesDir(dir);
  ASSERT_TRUE(entered.ok) << test::Utf8(entered.error);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir));
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  // 0755 differs from the 0700 of a newly made directory, so a change of mode on entry would show.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_EQ(Bytes("bolanova/ana.sav"), "kept");
}

TEST_F(DesktopDirEnter, AFileInTheWayOrNoHomeIsAClearFailureThatStaysPut) {
  Put("share", "not a directory");
  struct Case {
    std::string dir;
    std::string says;
  } cases[] = {
      {Path("share"), Path("share") + ": não é um directório"},
      {Path("share/bolanova"), Path("share/bolanova") + ": não é um directório"},
      {"", "não sei onde guardar os jogos: nem XDG_DATA_HOME nem HOME estão definidos"},
  };
  for (const auto& c : cases) {
    const Result<> entered = EnterFilesDir(c.dir);
    EXPECT_FALSE(entered.ok) << c.dir;
    EXPECT_EQ(test::Utf8(entered.error), c.says);
    // Checked in each round, since a changed directory would carry over into the next case.
    EXPECT_EQ(std::filesystem::current_path(), before_) << c.dir;
  }
  EXPECT_EQ(Bytes("share"), "not a directory");
}

}  // namespace
}  // namespace bolanova
