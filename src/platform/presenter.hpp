#pragma once
#include "platform/screen.hpp"

namespace bolanova {

// Shows the screen buffer on a real terminal. The game calls Present when it
// starts to wait or to read a key, never in the middle of a computation.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(const Screen& screen) = 0;
};

class NullPresenter final : public Presenter {
 public:
  void Present(const Screen&) override { ++count; }
  int count = 0;
};

}  // namespace bolanova
