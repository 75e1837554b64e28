#include "terminal/report.hpp"

#include "terminal/messages.hpp"

namespace bolanova {

void WriteText(std::FILE* stream, const std::string& utf8) {
  std::fputs(ForLocale(utf8, LocaleIsUtf8()).c_str(), stream);
}

void Report(const std::string& message) { WriteText(stderr, "bolanova: " + message + "\n"); }

}  // namespace bolanova
