#include "web/web_clock.hpp"

#include <emscripten.h>
#include <time.h>

namespace bolanova {

namespace {
constexpr long kNanosPerHundredth = 10'000'000;
constexpr long kNanosPerMilli = 1'000'000;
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

void WebClock::Pause() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  const long nanos = kNanosPerHundredth - now.tv_nsec % kNanosPerHundredth;
  emscripten_sleep(static_cast<unsigned>(nanos / kNanosPerMilli + 1));
}

std::int64_t WebClock::MonotonicHundredths() { return static_cast<std::int64_t>(emscripten_get_now() / 10.0); }

}  // namespace bolanova
