#pragma once
#include <string>

#include "platform/keyboard.hpp"
#include "web/web_progress.hpp"

namespace bolanova {

// The keys of the page: its script turns DOM keyboard and input events into
// the game's key codes (code page 850 characters, Enter, the arrows...) and
// queues them, so keys typed while the game is busy wait their turn as in a
// terminal. A read with the queue empty yields to the browser. Each read
// first tells the page what it takes, from which the page draws its key bar,
// and whether the game holds progress not saved (`progress`).
class WebKeyboard final : public Keyboard {
 public:
  explicit WebKeyboard(WebProgress& progress) : progress_(progress) {}
  int ReadKey(const Awaited& awaited) override;
  int PollKey(const Awaited& offered) override;
  void DropTypeahead() override;

 private:
  WebProgress& progress_;
  std::string offered_;
};

}  // namespace bolanova
