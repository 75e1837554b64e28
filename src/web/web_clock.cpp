/*
 * Reads the system's clock in local time and waits by yielding to the browser. Now, Today and
 * SleepUntil share LocalNow, which asks the system afresh at each call, while MonotonicHundredths
 * counts on a separate timer. SleepUntil sleeps at most once and returns nothing, so a caller that
 * needs the exact moment reads the clock again.
 */
#include "web/web_clock.hpp"

#include <emscripten.h>
#include <time.h>

#include <cmath>

namespace bolanova {

namespace {
constexpr long kNanosPerHundredth = 10'000'000;
constexpr double kNanosPerMilli = 1'000'000.0;
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;
constexpr int kHundredthsPerMinute = kSecondsPerMinute * kHundredthsPerSecond;
// Woken a little after the hundredth begins, the clock already shows it.
constexpr double kPastTheChangeMillis = 0.5;
constexpr int kFirstYear = 1900;

struct tm LocalNow(long* nanos) {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  struct tm local {};
  localtime_r(&now.tv_sec, &local);
  if (nanos != nullptr) *nanos = now.tv_nsec;
  return local;
}
}  // namespace

TimeOfDay WebClock::Now() {
  long nanos = 0;
  const struct tm t = LocalNow(&nanos);
  return {t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(nanos / kNanosPerHundredth)};
}

Date WebClock::Today() {
  const struct tm t = LocalNow(nullptr);
  return {t.tm_year + kFirstYear, t.tm_mon + 1, t.tm_mday};
}

void WebClock::SleepUntil(TimeInMinute moment) {
  long nanos = 0;
  const struct tm local = LocalNow(&nanos);
  const long shown =
      static_cast<long>(local.tm_sec % kSecondsPerMinute) * kHundredthsPerSecond + nanos / kNanosPerHundredth;
  const long wanted = static_cast<long>(moment.seconds) * kHundredthsPerSecond + moment.hundredths;
  // The distance forward within the minute, 0 to 5999; the second remainder is needed because the
  // first can be negative. From 59.90 to 0.10 it is 10 - 5990 = -5980, which becomes 20. A moment
  // one hundredth past gives 5999, nearly a whole minute.
  const long ahead = ((wanted - shown) % kHundredthsPerMinute + kHundredthsPerMinute) % kHundredthsPerMinute;
  if (ahead == 0) return;
  const double millis =
      (ahead * kNanosPerHundredth - nanos % kNanosPerHundredth) / kNanosPerMilli + kPastTheChangeMillis;
  // A timer of the page: the game yields to the browser until it fires.
  progress_.Look(false);
  // Rounded up, since the timer takes whole milliseconds and a fraction cut off would wake it
  // earlier.
  emscripten_sleep(static_cast<unsigned>(std::ceil(millis)));
}

std::int64_t WebClock::MonotonicHundredths() { return static_cast<std::int64_t>(emscripten_get_now() / 10.0); }

}  // namespace bolanova
