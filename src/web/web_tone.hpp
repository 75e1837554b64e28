#pragma once
#include "platform/clock.hpp"
#include "platform/tone.hpp"

namespace bolanova {

// The speaker of the page: a WebAudio square wave, each tone heard for at
// least 30 ms (the page's tone(), bolanova-page.js).
class WebTone final : public Tone {
 public:
  explicit WebTone(Clock& clock) : clock_(clock) {}
  void Start(int frequency) override;
  void Switch(int frequency) override;
  void Stop() override;

 private:
  Clock& clock_;
};

}  // namespace bolanova
