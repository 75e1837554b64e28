#pragma once
#include <cstdint>

namespace bolanova {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

struct Date {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual Date Today() = 0;
  // The pause between two readings of a wait: at most 1 ms, so that every
  // hundredth is still seen, but no busy spinning.
  virtual void Pause() = 0;
  // A monotonic time in hundredths, for the tone log's timestamps.
  virtual std::int64_t MonotonicHundredths() = 0;
};

}  // namespace bolanova
