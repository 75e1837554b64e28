#pragma once
#include "platform/screen.hpp"

namespace bolanova {

// Shows the screen buffer on a real terminal. The game calls Present when it
// starts to wait or to read a key, never in the middle of a computation.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // One of the places where the game may be held (with Keyboard::ReadKey,
  // Clock::SleepUntil and the writes of FileSystem): a presenter whose
  // screen cannot show the buffer (a terminal window too small) may hold
  // the game here, showing a notice, until it can; it never polls, and a
  // signal that asks the program to end ends the hold with Interrupted. A
  // presenter that can always show it returns at once (the browser's does:
  // its Present must never yield, see src/web/CMakeLists.txt).
  virtual void Present(const Screen& screen) = 0;
};

class NullPresenter final : public Presenter {
 public:
  void Present(const Screen&) override { ++count; }
  int count = 0;
};

}  // namespace bolanova
