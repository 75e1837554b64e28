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
  // Sleeps in one call until just after the time of day turns to the
  // moment. The sleep runs on the clock of the time since boot, which goes
  // on during a suspend and is never set: a suspend ends it at the resume,
  // a clock set meanwhile only makes the caller check again. Any signal
  // ends it early; one that asks the program to end throws Interrupted.
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override;

 private:
  struct tm LocalNow(long* nanos);
  bool cached_ = false;
  time_t cachedSecond_ = 0;
  struct tm cachedLocal_ {};
#ifdef CLOCK_BOOTTIME
  clockid_t sleepClock_ = CLOCK_BOOTTIME;
#else
  clockid_t sleepClock_ = CLOCK_MONOTONIC;
#endif
};

}  // namespace bolanova
