#pragma once
#include "platform/announcing.hpp"

namespace bolanova {

// Hands each announcement to the page: its live region, its title, and
// what its keys to repeat and to read the screen say; and the lines of a
// watched match to the page's relato.
class WebAnnouncer final : public AnnouncementSink {
 public:
  void Announce(const std::string& text, bool awaits, const Announcer& announcer) override;
};

}  // namespace bolanova
