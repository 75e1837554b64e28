#include "terminal/system_clock.hpp"

#include <gtest/gtest.h>
#include <time.h>

namespace bolanova {
namespace {

double Seconds(clockid_t id) {
  struct timespec t {};
  clock_gettime(id, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

TEST(SystemClock, TheTimeOfDayAndTheDateAreTheSystemsLocalOnes) {
  SystemClock clock;
  const time_t before = time(nullptr);
  const TimeOfDay t = clock.Now();
  const Date d = clock.Today();
  struct tm local {};
  localtime_r(&before, &local);
  EXPECT_GE(t.hours, 0);
  EXPECT_LE(t.hours, 23);
  EXPECT_GE(t.minutes, 0);
  EXPECT_LE(t.minutes, 59);
  EXPECT_GE(t.hundredths, 0);
  EXPECT_LE(t.hundredths, 99);
  // Read a moment apart, they can differ only across midnight.
  if (local.tm_hour != 23 || local.tm_min != 59) {
    EXPECT_EQ(d.year, local.tm_year + 1900);
    EXPECT_EQ(d.month, local.tm_mon + 1);
    EXPECT_EQ(d.day, local.tm_mday);
    EXPECT_EQ(t.hours, local.tm_hour);
  }
}

TEST(SystemClock, TheHundredthsMoveOnAndEveryOneIsSeenBetweenPauses) {
  SystemClock clock;
  // A wait reads the clock between pauses; a pause ends just after the next
  // change of the hundredths, so none is skipped.
  int previous = clock.Now().hundredths;
  int changes = 0;
  for (int i = 0; i < 300; ++i) {
    clock.Pause();
    const int h = clock.Now().hundredths;
    if (h != previous) {
      const int step = (h - previous + 100) % 100;
      EXPECT_LE(step, 2) << previous << " -> " << h;
      ++changes;
      previous = h;
    }
  }
  EXPECT_GE(changes, 20);
}

TEST(SystemClock, APauseSleepsInsteadOfKeepingTheProcessorBusy) {
  SystemClock clock;
  const double wall0 = Seconds(CLOCK_MONOTONIC);
  const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  constexpr int kPauses = 300;
  for (int i = 0; i < kPauses; ++i) {
    clock.Pause();
    clock.Now();
  }
  const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  EXPECT_GE(wall, kPauses * 0.0001);
  EXPECT_LT(cpu, wall / 4) << "cpu " << cpu << " s over " << wall << " s";
}

TEST(SystemClock, MonotonicHundredthsNeverGoBack) {
  SystemClock clock;
  std::int64_t previous = clock.MonotonicHundredths();
  for (int i = 0; i < 50; ++i) {
    clock.Pause();
    const std::int64_t now = clock.MonotonicHundredths();
    EXPECT_GE(now, previous);
    previous = now;
  }
}

}  // namespace
}  // namespace bolanova
