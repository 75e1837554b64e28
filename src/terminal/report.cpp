/*
 * Converts the program's messages to the locale's character set and writes them to a stdio stream.
 */
#include "terminal/report.hpp"

#include <cerrno>

#include "terminal/messages.hpp"

namespace bolanova {

void WriteText(std::FILE* stream, const Utf8String& text) {
  std::fputs(ForLocale(text.utf8(), LocaleIsUtf8()).c_str(), stream);
}

int WriteTextChecked(std::FILE* stream, const Utf8String& text) {
  // Cleared first, so that an older error is not returned as the reason; a failure that sets none
  // gives EIO.
  errno = 0;
  if (std::fputs(ForLocale(text.utf8(), LocaleIsUtf8()).c_str(), stream) < 0 || std::fflush(stream) != 0 ||
      std::ferror(stream) != 0)
    return errno != 0 ? errno : EIO;
  return 0;
}

void Report(const Utf8String& message) { WriteText(stderr, "bolanova: " + message + "\n"); }

void Report(const Cp850String& message) { Report(Utf8String::FromCp850(message)); }

}  // namespace bolanova
