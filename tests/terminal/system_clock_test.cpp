#include "terminal/system_clock.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

#include <csignal>

#include "core/console.hpp"
#include "support/test_game.hpp"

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

// The moment `ahead` hundredths after the reading.
TimeInMinute Ahead(const TimeOfDay& t, int ahead) {
  const int m = (t.seconds * 100 + t.hundredths + ahead) % 6000;
  return {m / 100, m % 100};
}

int HundredthsFrom(TimeInMinute from, const TimeOfDay& to) {
  return ((to.seconds * 100 + to.hundredths) - (from.seconds * 100 + from.hundredths) + 6000) % 6000;
}

long VoluntarySwitches() {
  struct rusage usage {};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

TEST(SystemClock, ASleepEndsAsTheTimeOfDayShowsTheMoment) {
  SystemClock clock;
  for (int ahead : {1, 7, 30, 99, 130}) {
    const TimeInMinute moment = Ahead(clock.Now(), ahead);
    clock.SleepUntil(moment);
    const TimeOfDay woke = clock.Now();
    // Never before the moment; after it only by what a busy machine adds.
    const int late = HundredthsFrom(moment, woke);
    EXPECT_LT(late, 50) << "asked " << ahead << " ahead, woke " << late << " hundredths late";
  }
}

TEST(SystemClock, ASleepIsOneBlockingCallThatUsesNoProcessor) {
  SystemClock clock;
  const double wall0 = Seconds(CLOCK_MONOTONIC);
  const double cpu0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
  const long switches0 = VoluntarySwitches();
  clock.SleepUntil(Ahead(clock.Now(), 50));
  const long switches = VoluntarySwitches() - switches0;
  const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
  const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
  EXPECT_GE(wall, 0.40);
  EXPECT_LE(switches, 2) << "the thread woke " << switches << " times in one sleep";
  EXPECT_LT(cpu, 0.01) << "cpu " << cpu << " s over " << wall << " s";
}

TEST(SystemClock, ASleepForTheMomentShownNowReturnsAtOnce) {
  SystemClock clock;
  // Read until the hundredths change: the reading is then at the start of
  // its hundredth, so that the moment is still shown when the sleep looks
  // (a moment just gone would be a minute's sleep).
  TimeOfDay t = clock.Now();
  for (const int first = t.hundredths; t.hundredths == first;) t = clock.Now();
  const double start = Seconds(CLOCK_MONOTONIC);
  clock.SleepUntil({t.seconds, t.hundredths});
  EXPECT_LT(Seconds(CLOCK_MONOTONIC) - start, 0.01);
}

extern "C" void IgnoreAlarm(int) {}

TEST(SystemClock, ASignalEndsTheSleepEarly) {
  struct sigaction alarm {};
  struct sigaction old {};
  alarm.sa_handler = IgnoreAlarm;
  sigemptyset(&alarm.sa_mask);
  alarm.sa_flags = 0;
  sigaction(SIGALRM, &alarm, &old);
  struct itimerval timer {};
  timer.it_value.tv_usec = 100'000;
  setitimer(ITIMER_REAL, &timer, nullptr);

  SystemClock clock;
  const double start = Seconds(CLOCK_MONOTONIC);
  clock.SleepUntil(Ahead(clock.Now(), 300));
  const double slept = Seconds(CLOCK_MONOTONIC) - start;
  sigaction(SIGALRM, &old, nullptr);
  EXPECT_LT(slept, 2.0) << "the caller checks the clock again on waking";
  EXPECT_GE(slept, 0.05);
}

// Holds the game on one of its calls, as the terminal does while its
// window is too small: for `holdNanos` of real time, which are then no game
// time.
class FakeStandstill final : public Standstill {
 public:
  void Hold() override {
    if (++holds != holdOnCall) return;
    struct timespec pause {
      static_cast<time_t>(holdNanos / 1'000'000'000), static_cast<long>(holdNanos % 1'000'000'000)
    };
    if (sleeps) nanosleep(&pause, nullptr);
    held += holdNanos;
  }
  std::int64_t HeldNanos() const override { return held; }
  std::int64_t holdNanos = 0;
  int holdOnCall = 1;
  bool sleeps = true;
  std::int64_t held = 0;
  int holds = 0;
};

int SecondsOfDay(const TimeOfDay& t) { return (t.hours * 60 + t.minutes) * 60 + t.seconds; }

TEST(SystemClock, TheTimeTheGameStoodStillIsNotGameTime) {
  SystemClock clock;
  FakeStandstill still;
  still.holdNanos = 90'000'000'000;  // a minute and a half
  still.holdOnCall = 2;              // on waking from the sleep
  still.sleeps = false;
  clock.SetStandstill(&still);
  const TimeOfDay start = clock.Now();
  clock.SleepUntil({(start.seconds + (start.hundredths + 5) / 100) % 60, (start.hundredths + 5) % 100});
  EXPECT_EQ(still.holds, 2) << "the sleep did not ask the terminal before and after";
  const int before = SecondsOfDay(start);
  const int after = SecondsOfDay(clock.Now());
  // 90 s behind the wall clock, a moment later (across midnight the day
  // wraps).
  const int lag = ((before - after) % 86400 + 86400) % 86400;
  EXPECT_GE(lag, 89);
  EXPECT_LE(lag, 90);
  clock.SetStandstill(nullptr);
  EXPECT_LE(((SecondsOfDay(clock.Now()) - before) % 86400 + 86400) % 86400, 1) << "the wall clock again";
}

TEST(SystemClock, AWaitHeldUnderWayGoesOnWithTheTimeItHadLeft) {
  SystemClock clock;
  FakeStandstill still;
  still.holdNanos = 500'000'000;  // the notice is up for half a second, as the wait begins
  clock.SetStandstill(&still);
  test::TestGame t;
  Game game(Services{t.screen, t.presenter, t.keys, clock, t.tone, t.random, t.files});
  const double start = Seconds(CLOCK_MONOTONIC);
  WaitHundredths(game, 50);
  const double elapsed = Seconds(CLOCK_MONOTONIC) - start;
  EXPECT_EQ(still.held, still.holdNanos);
  // The held half second and then the half second the wait still had (its
  // window ends it from 0.36 s to 0.65 s on); had the wait run on behind the
  // hold, it would have ended with it.
  EXPECT_GE(elapsed, 0.8);
  EXPECT_LE(elapsed, 1.5);
}

TEST(SystemClock, MonotonicHundredthsNeverGoBack) {
  SystemClock clock;
  std::int64_t previous = clock.MonotonicHundredths();
  for (int i = 0; i < 20; ++i) {
    clock.SleepUntil(Ahead(clock.Now(), 1));
    const std::int64_t now = clock.MonotonicHundredths();
    EXPECT_GE(now, previous);
    previous = now;
  }
}

}  // namespace
}  // namespace bolanova
