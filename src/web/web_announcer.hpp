#pragma once
#include "platform/announcing.hpp"
#include "web/web_reading.hpp"

namespace bolanova {

// Hands each announcement to the page: its live region, its title, and
// what its keys to repeat and to read the screen say; the lines of a
// watched match to the page's relato; and the reading view, which a key
// read may change (what it awaits).
class WebAnnouncer final : public AnnouncementSink {
 public:
  explicit WebAnnouncer(WebReading& reading) : reading_(reading) {}
  void Announce(const std::string& text, bool awaits, const Announcer& announcer) override;

 private:
  WebReading& reading_;
};

}  // namespace bolanova
