#include "terminal/system_clock.hpp"

#include <time.h>

#include "terminal/signals.hpp"

namespace bolanova {

namespace {
constexpr long kNanosPerHundredth = 10'000'000;
constexpr long kNanosPerSecond = 1'000'000'000;
// A pause ends just after the hundredths of the clock change: every value
// is still read, with about a hundred wake-ups a second instead of a
// thousand.
constexpr long kPastTheChangeNanos = 200'000;
constexpr long kShortestPauseNanos = 100'000;
constexpr int kFirstYear = 1900;

}  // namespace

// The waits read the clock about a thousand times a second: the broken-down
// local time is worked out again only when the second changes.
struct tm SystemClock::LocalNow(long* nanos) {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  if (standstill_ != nullptr) {
    const std::int64_t held = standstill_->HeldNanos();
    now.tv_sec -= static_cast<time_t>(held / kNanosPerSecond);
    now.tv_nsec -= static_cast<long>(held % kNanosPerSecond);
    if (now.tv_nsec < 0) {
      now.tv_nsec += kNanosPerSecond;
      --now.tv_sec;
    }
  }
  if (!cached_ || now.tv_sec != cachedSecond_) {
    localtime_r(&now.tv_sec, &cachedLocal_);
    cachedSecond_ = now.tv_sec;
    cached_ = true;
  }
  if (nanos != nullptr) *nanos = now.tv_nsec;
  return cachedLocal_;
}

// localtime_r need not read the time zone again on every call; read it once.
SystemClock::SystemClock() { tzset(); }

TimeOfDay SystemClock::Now() {
  long nanos = 0;
  const struct tm t = LocalNow(&nanos);
  return {t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(nanos / kNanosPerHundredth)};
}

Date SystemClock::Today() {
  const struct tm t = LocalNow(nullptr);
  return {t.tm_year + kFirstYear, t.tm_mon + 1, t.tm_mday};
}

void SystemClock::Pause() {
  ThrowIfInterrupted();
  long now = 0;  // of the game's time, which may lag behind the wall clock
  LocalNow(&now);
  long nanos = kNanosPerHundredth - now % kNanosPerHundredth + kPastTheChangeNanos;
  if (nanos < kShortestPauseNanos) nanos = kShortestPauseNanos;
  struct timespec pause {
    0, nanos
  };
  nanosleep(&pause, nullptr);
  ThrowIfInterrupted();
  if (standstill_ != nullptr) standstill_->Hold();
}

std::int64_t SystemClock::MonotonicHundredths() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 100 + now.tv_nsec / kNanosPerHundredth;
}

}  // namespace bolanova
