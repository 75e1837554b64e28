#include "terminal/locale.hpp"

#include <clocale>
#include <cstdlib>
#include <string>

namespace bolanova {

namespace {
constexpr const char* kFallbackLocale = "C.UTF-8";

bool NamesUtf8(const char* name) {
  if (name == nullptr) return false;
  const std::string s(name);
  return s.find("UTF-8") != std::string::npos || s.find("utf8") != std::string::npos ||
         s.find("utf-8") != std::string::npos || s.find("UTF8") != std::string::npos;
}
}  // namespace

void SetUpLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr) return;
  const char* wanted = std::getenv("LC_ALL");
  if (wanted == nullptr || *wanted == '\0') wanted = std::getenv("LC_CTYPE");
  if (wanted == nullptr || *wanted == '\0') wanted = std::getenv("LANG");
  if (NamesUtf8(wanted) && std::setlocale(LC_ALL, kFallbackLocale) != nullptr) return;
  std::setlocale(LC_ALL, "C");
}

}  // namespace bolanova
