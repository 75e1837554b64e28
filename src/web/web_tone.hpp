#pragma once
#include "platform/clock.hpp"
#include "platform/tone.hpp"

namespace bolanova {

// The speaker of the page: a WebAudio square wave, each tone heard for at
// least 30 ms. Every event also goes to window.bolanovaToneLog in the tone
// log's format.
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
