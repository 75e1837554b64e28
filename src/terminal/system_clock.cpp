#include "terminal/system_clock.hpp"

#include <errno.h>
#include <time.h>

#include "terminal/signals.hpp"

namespace bolanova {

namespace {
constexpr long kNanosPerSecond = 1'000'000'000;
constexpr long kNanosPerHundredth = 10'000'000;
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;
constexpr int kHundredthsPerMinute = kSecondsPerMinute * kHundredthsPerSecond;
// A sleep ends just after the hundredths of the clock change, so that the
// reading on waking already shows the moment.
constexpr long kPastTheChangeNanos = 200'000;
constexpr int kFirstYear = 1900;

}  // namespace

// The broken-down local time is worked out again only when the second
// changes.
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

void SystemClock::SleepUntil(TimeInMinute moment) {
  ThrowIfInterrupted();
  // A resize that came before the sleep: the notice first, if it must.
  if (standstill_ != nullptr) standstill_->Hold();
  long nanos = 0;
  const struct tm local = LocalNow(&nanos);
  const long long shown =
      static_cast<long long>(local.tm_sec % kSecondsPerMinute) * kHundredthsPerSecond + nanos / kNanosPerHundredth;
  const long long wanted = static_cast<long long>(moment.seconds) * kHundredthsPerSecond + moment.hundredths;
  const long long ahead = ((wanted - shown) % kHundredthsPerMinute + kHundredthsPerMinute) % kHundredthsPerMinute;
  if (ahead == 0) return;
  const long long toSleep = ahead * kNanosPerHundredth - nanos % kNanosPerHundredth + kPastTheChangeNanos;

  struct timespec deadline {};
  clock_gettime(sleepClock_, &deadline);
  const long long end = static_cast<long long>(deadline.tv_nsec) + toSleep;
  deadline.tv_sec += static_cast<time_t>(end / kNanosPerSecond);
  deadline.tv_nsec = static_cast<long>(end % kNanosPerSecond);
  // Interrupted by a signal, the sleep is not taken up again: the caller
  // reads the clock and decides.
  const int result = clock_nanosleep(sleepClock_, TIMER_ABSTIME, &deadline, nullptr);
  if (result == EINVAL && sleepClock_ != CLOCK_MONOTONIC) {
    // A kernel that cannot sleep on the boot clock: the caller sleeps again.
    sleepClock_ = CLOCK_MONOTONIC;
  }
  ThrowIfInterrupted();
  if (standstill_ != nullptr) standstill_->Hold();
}

std::int64_t SystemClock::MonotonicHundredths() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 100 + now.tv_nsec / kNanosPerHundredth;
}

}  // namespace bolanova
