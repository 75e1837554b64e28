/*
 * Sends the page each tone event stamped with the clock's monotonic hundredths, as the double the
 * bridge takes; a stop carries frequency 0.
 */
#include "web/web_tone.hpp"

#include "web/page_bridge.hpp"

namespace bolanova {

namespace {
enum ToneEvent { kStart = 0, kSwitch = 1, kStop = 2 };
}

void WebTone::Start(int frequency) {
  bolanova_tone(kStart, frequency, static_cast<double>(clock_.MonotonicHundredths()));
}
void WebTone::Switch(int frequency) {
  bolanova_tone(kSwitch, frequency, static_cast<double>(clock_.MonotonicHundredths()));
}
void WebTone::Stop() { bolanova_tone(kStop, 0, static_cast<double>(clock_.MonotonicHundredths())); }

}  // namespace bolanova
