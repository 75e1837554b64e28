/*
 * Drives a ToneLog with a fake clock and a recording inner tone, then checks the log file's text
 * and the events that reached the inner tone. Setting the clock by hand fixes the time on each
 * line. Opening is tried on a new file, an existing one and a path whose directory is missing.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/tone.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"

namespace bolanova {
namespace {

class ToneLogFile : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    path_ = Path("tones.log");
  }
  std::string Contents() const { return Bytes("tones.log"); }

  std::string path_;
  test::FakeClock clock_;
  // Built from clock_, so clock_ must be declared before it: members are initialised in
  // declaration order.
  test::RecordedTone inner_{clock_};
};

TEST_F(ToneLogFile, WritesALinePerEventAndPassesItOn) {
  auto logOpened = ToneLog::Open(inner_, clock_, path_);
  auto log = std::move(logOpened.value);
  ASSERT_NE(log, nullptr) << logOpened.error;
  clock_.now = 1200;
  log->Start(2000);
  clock_.now = 1208;
  log->Switch(3000);
  clock_.now = 1216;
  log->Stop();
  // Each line is on disk at once: a test reading the log mid-game sees it.
  EXPECT_EQ(Contents(), "1200 start 2000\n1208 switch 3000\n1216 stop\n");
  const std::vector<test::ToneEvent> expected = {
      {test::ToneEvent::Start, 2000, 1200}, {test::ToneEvent::Switch, 3000, 1208}, {test::ToneEvent::Stop, 0, 1216}};
  EXPECT_EQ(inner_.events, expected);
}

TEST_F(ToneLogFile, AppendsToAnExistingLog) {
  // The temporary stream closes at the end of this statement, so the old line is on disk before
  // Open runs.
  std::ofstream(path_) << "5 start 20\n";
  {
    auto logOpened = ToneLog::Open(inner_, clock_, path_);
    auto log = std::move(logOpened.value);
    ASSERT_NE(log, nullptr) << logOpened.error;
    clock_.now = 7;
    log->Stop();
  }
  EXPECT_EQ(Contents(), "5 start 20\n7 stop\n");
}

TEST_F(ToneLogFile, OpenReportsAPathItCannotCreate) {
  const std::string bad = dir_ + "/nao-existe/tones.log";
  const auto opened = ToneLog::Open(inner_, clock_, bad);
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.value, nullptr);
  EXPECT_EQ(test::Utf8(opened.error), bad + ": ficheiro ou directório inexistente");
}

}  // namespace
}  // namespace bolanova
