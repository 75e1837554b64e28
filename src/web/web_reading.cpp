/*
 * Sends the announcer's lines as one UTF-8 text with each line's screen row alongside, unless
 * lines and awaited text are both unchanged.
 */
#include "web/web_reading.hpp"

#include "platform/cp850.hpp"
#include "web/page_bridge.hpp"

namespace bolanova {

void WebReading::Show(const Announcer& announcer) {
  std::vector<Announcer::ShownLine> lines = announcer.ShownLines();
  if (shown_ && lines == lines_ && announcer.AwaitedNow() == awaited_) return;
  shown_ = true;
  lines_ = std::move(lines);
  awaited_ = announcer.AwaitedNow();
  std::string text;
  std::vector<int> rows;
  for (const Announcer::ShownLine& line : lines_) {
    // Tests rows, not text, so that an empty first line still gets its newline.
    if (!rows.empty()) text += '\n';
    text += Cp850ToUtf8(line.text);
    rows.push_back(line.row);
  }
  bolanova_reading(text.c_str(), rows.data(), static_cast<int>(rows.size()), Cp850ToUtf8(awaited_).c_str());
}

}  // namespace bolanova
