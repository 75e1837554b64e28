#pragma once
#include "platform/clock.hpp"

namespace bolanova {

// The wall clock and calendar of the system, in local time.
class SystemClock final : public Clock {
 public:
  SystemClock();
  TimeOfDay Now() override;
  Date Today() override;
  // Sleeps a little under a millisecond, so a watched wait still sees every
  // hundredth without keeping a processor busy. A signal that asks the
  // program to end cuts the wait short (throws Interrupted).
  void Pause() override;
  std::int64_t MonotonicHundredths() override;
};

}  // namespace bolanova
