/*
 * Both Report overloads end in WriteText, which converts UTF-8 for the locale; code page 850
 * messages become UTF-8 first.
 */
#include "terminal/report.hpp"

#include "terminal/messages.hpp"

namespace bolanova {

void WriteText(std::FILE* stream, const Utf8String& text) {
  std::fputs(ForLocale(text.utf8(), LocaleIsUtf8()).c_str(), stream);
}

void Report(const Utf8String& message) { WriteText(stderr, "bolanova: " + message + "\n"); }

void Report(const Cp850String& message) { Report(Utf8String::FromCp850(message)); }

}  // namespace bolanova
