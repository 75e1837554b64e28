#include "terminal/system_clock.hpp"

#include <time.h>

#include "terminal/signals.hpp"

namespace bolanova {

namespace {
constexpr long kNanosPerHundredth = 10'000'000;
constexpr long kPauseNanos = 900'000;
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
  struct timespec pause {
    0, kPauseNanos
  };
  nanosleep(&pause, nullptr);
  ThrowIfInterrupted();
}

std::int64_t SystemClock::MonotonicHundredths() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 100 + now.tv_nsec / kNanosPerHundredth;
}

}  // namespace bolanova
