#pragma once
#include <time.h>

#include "platform/clock.hpp"

namespace bolanova {

// What can make the game stand still (the terminal while its window is too
// small to show the game).
class Standstill {
 public:
  virtual ~Standstill() = default;
  // Blocks for as long as the game must stand still; returns at once
  // otherwise.
  virtual void Hold() = 0;
  // How long the game has stood still so far.
  virtual std::int64_t HeldNanos() const = 0;
};

// The wall clock and calendar of the system, in local time, less the time
// the game stood still: a wait under way when the game was held goes on
// with the time it had left.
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
  // Before and after the sleep the standstill may hold the game (the
  // small-window notice): that time is not the clock's.
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override;
  // Null: nothing holds the game.
  void SetStandstill(Standstill* standstill) { standstill_ = standstill; }

 private:
  struct tm LocalNow(long* nanos);
  Standstill* standstill_ = nullptr;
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
