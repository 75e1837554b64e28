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

// Holds the game for a given time on its first call, as the terminal does
// while its window is too small.
class FakeStandstill final : public Standstill {
 public:
  void Hold() override {
    ++holds;
    if (holds == 1) held += holdNanos;
  }
  std::int64_t HeldNanos() const override { return held; }
  std::int64_t holdNanos = 0;
  std::int64_t held = 0;
  int holds = 0;
};

int SecondsOfDay(const TimeOfDay& t) { return (t.hours * 60 + t.minutes) * 60 + t.seconds; }

TEST(SystemClock, TheTimeTheGameStoodStillIsNotGameTime) {
  SystemClock clock;
  FakeStandstill still;
  still.holdNanos = 90'000'000'000;  // a minute and a half
  clock.SetStandstill(&still);
  const int before = SecondsOfDay(clock.Now());
  clock.Pause();  // the hold comes during a wait
  EXPECT_EQ(still.holds, 1);
  const int after = SecondsOfDay(clock.Now());
  // 90 s behind the wall clock, a moment later: before - 90, give or take
  // the pause (across midnight the day wraps).
  const int lag = ((before - after) % 86400 + 86400) % 86400;
  EXPECT_GE(lag, 89);
  EXPECT_LE(lag, 90);
  clock.SetStandstill(nullptr);
  EXPECT_LE(((SecondsOfDay(clock.Now()) - before) % 86400 + 86400) % 86400, 1) << "the wall clock again";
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
