#include "terminal/keys.hpp"

#include <array>
#include <utility>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"
#include "terminal/key_decoder.hpp"

namespace bolanova {

namespace {

constexpr unsigned long kSpace = 0x20;
constexpr unsigned long kAsciiDelete = 0x7F;
constexpr unsigned long kFirstOutOfRange = 0x110000;

// The keys the line editor uses, by the names of the terminal description's
// capabilities; the keypad's corner keys count as Home and End.
constexpr std::array<std::pair<const char*, int>, 11> kDescribedKeys = {{
    {"kbs", key::kBackspace},
    {"kent", key::kEnter},
    {"kdch1", key::kDelete},
    {"kcub1", key::kLeft},
    {"kcuf1", key::kRight},
    {"kcuu1", key::kUp},
    {"kcud1", key::kDown},
    {"khome", key::kHome},
    {"kend", key::kEnd},
    {"ka1", key::kHome},
    {"kc1", key::kEnd},
}};

}  // namespace

KeyEvent ConvertCharacter(unsigned long character) {
  if (character == '\n' || character == '\r') return {KeyEvent::Key, key::kEnter};
  if (character == kAsciiDelete || character == '\b') return {KeyEvent::Key, key::kBackspace};
  if (character == 0 || character >= kFirstOutOfRange) return {};
  // Control keys (Escape, Ctrl+R, Tab) keep their code; menus ignore those
  // they do not know.
  if (character < kSpace) return {KeyEvent::Key, static_cast<int>(character)};
  const int byte = UnicodeToCp850(static_cast<char32_t>(character));
  if (byte < 0) return {};
  return {KeyEvent::Key, byte};
}

void AddDescribedKeys(KeyDecoder& decoder, const std::function<const char*(const char*)>& capability) {
  for (const auto& [name, code] : kDescribedKeys)
    if (const char* bytes = capability(name); bytes != nullptr) decoder.AddSequence(bytes, code);
}

}  // namespace bolanova
