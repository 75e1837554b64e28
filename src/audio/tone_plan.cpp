#include "audio/tone_plan.hpp"

namespace bolanova {

void TonePlan::Start(int hz) {
  if (hz <= 0) {
    Stop();
    return;
  }
  sounding_ = hz;
  played_ = 0;
  pending_ = 0;
}

void TonePlan::Switch(int hz) {
  // A switch with nothing sounding starts a tone.
  if (Silent()) {
    Start(hz);
    return;
  }
  Queue(hz > 0 ? hz : 0);
}

void TonePlan::Stop() {
  if (Silent()) return;
  Queue(0);
}

void TonePlan::Silence() {
  sounding_ = 0;
  played_ = 0;
  pending_ = 0;
}

void TonePlan::Queue(int hz) {
  if (pending_ == kMostPending) --pending_;
  queue_[pending_++] = hz;
}

void TonePlan::Settle() {
  // What waited for the minimum comes now; a stop that came before a
  // switch lets the switch follow at once.
  while (pending_ > 0 && (sounding_ <= 0 || played_ >= minimum_)) {
    sounding_ = queue_[0];
    for (std::size_t i = 1; i < pending_; ++i) queue_[i - 1] = queue_[i];
    --pending_;
    played_ = 0;
  }
}

int TonePlan::Next() {
  Settle();
  if (sounding_ <= 0) return 0;
  ++played_;
  return sounding_;
}

}  // namespace bolanova
