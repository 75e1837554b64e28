#pragma once
#include <time.h>

#include "platform/clock.hpp"

namespace bolanova {

// The wall clock and calendar of the system, in local time.
class SystemClock final : public Clock {
 public:
  SystemClock();
  TimeOfDay Now() override;
  Date Today() override;
  // Sleeps until just after the next change of the hundredths, so a wait
  // still sees every hundredth without keeping a processor busy. A signal that asks the
  // program to end cuts the wait short (throws Interrupted).
  void Pause() override;
  std::int64_t MonotonicHundredths() override;

 private:
  struct tm LocalNow(long* nanos);
  bool cached_ = false;
  time_t cachedSecond_ = 0;
  struct tm cachedLocal_ {};
};

}  // namespace bolanova
