#pragma once
#include "platform/clock.hpp"

namespace bolanova {

// The browser's clock in local time. A sleep yields to the page until the
// moment has come: the page is idle between the minutes of a match.
class WebClock final : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override;
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override;
};

}  // namespace bolanova
