#include "terminal/locale.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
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

// The keys' character set is the locale's: UTF-8, or an 8-bit set decoded
// byte by byte. The C locale (ASCII) takes UTF-8, which today's terminals
// send whatever the locale says; so does any other multibyte set.
KeyDecoder DecoderForLocale() {
  const char* codeset = nl_langinfo(CODESET);
  const bool ascii = codeset == nullptr || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
  if (MB_CUR_MAX > 1 || ascii) return KeyDecoder();
  std::array<char32_t, 128> upper{};
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const char byte = static_cast<char>(0x80 + i);
    wchar_t wide = 0;
    std::mbstate_t state{};
    if (std::mbrtowc(&wide, &byte, 1, &state) == 1) upper[i] = static_cast<char32_t>(wide);
  }
  return KeyDecoder(upper);
}

}  // namespace bolanova
