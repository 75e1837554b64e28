#pragma once
#include "platform/clock.hpp"

namespace bolanova {

// The browser's clock in local time. A pause sleeps (yielding to the page)
// until just after the hundredths change.
class WebClock final : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override;
  void Pause() override;
  std::int64_t MonotonicHundredths() override;
};

}  // namespace bolanova
