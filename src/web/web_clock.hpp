#pragma once
#include "platform/clock.hpp"
#include "web/web_progress.hpp"

namespace bolanova {

// The browser's clock in local time. A sleep yields to the page until the
// moment has come: the page is idle between the minutes of a match. Before
// a sleep the page is told of progress not saved (`progress`).
class WebClock final : public Clock {
 public:
  explicit WebClock(WebProgress& progress) : progress_(progress) {}
  TimeOfDay Now() override;
  Date Today() override;
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override;

 private:
  WebProgress& progress_;
};

}  // namespace bolanova
