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

// A moment of the coming minute, named by the seconds and hundredths that
// the time of day shows from that moment on. The waits of the game never
// look further ahead than a minute, and never at the hours or minutes, so
// a change of the hour (summer time) or of the day cannot move it.
struct TimeInMinute {
  int seconds = 0;     // 0..59
  int hundredths = 0;  // 0..99
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual Date Today() = 0;
  // One of the places where the game blocks (with Keyboard::ReadKey,
  // Presenter::Present and the writes of FileSystem): sleeps
  // until the time of day next shows `moment` (returns at once when it
  // shows it now). A backend blocks the thread (the terminal) or yields to
  // its event loop and comes back (the browser); it never polls. It may do
  // work of its own meanwhile (a notice on screen), and its clock may stand
  // still for that while: the moment is one of this clock's time of day.
  // It may return before the moment (a signal, a clock that was set, a
  // notice that came and went): the caller reads Now() again and sleeps
  // again when its moment has not come. It never returns later than the
  // moment by more than the system's timer slack, a suspend apart. A
  // signal that asks the program to end ends the sleep with Interrupted.
  virtual void SleepUntil(TimeInMinute moment) = 0;
  // A monotonic time in hundredths, for the tone log's timestamps.
  virtual std::int64_t MonotonicHundredths() = 0;
};

}  // namespace bolanova
