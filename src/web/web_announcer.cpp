/*
 * Turns the announcer's code page 850 texts into UTF-8 for the page, then updates the reading
 * view.
 */
#include "web/web_announcer.hpp"

#include "platform/cp850.hpp"
#include "web/announcer_bridge.hpp"

namespace bolanova {

void WebAnnouncer::Announce(const std::string& text, bool awaits, const Announcer& announcer) {
  // The converted strings are temporaries: their pointers are good only until the call returns.
  bolanova_announce(Cp850ToUtf8(text).c_str(), awaits, Cp850ToUtf8(announcer.Title()).c_str(),
                    Cp850ToUtf8(announcer.WholeScreen()).c_str(), Cp850ToUtf8(announcer.Repeat()).c_str());
  for (const MatchLine& line : announcer.MatchLines())
    bolanova_relato_line(Cp850ToUtf8(line.text).c_str(), line.Kept());
  reading_.Show(announcer);
}

}  // namespace bolanova
