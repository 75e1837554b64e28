/*
 * Decides whether a key answers a read's wait, and writes that wait as a line of printable ASCII.
 */
#include "platform/awaited.hpp"

#include <cstdio>

#include "platform/keyboard.hpp"

namespace bolanova {

bool Awaited::Takes(int key) const {
  switch (kind) {
    case Kind::Enter: return key == key::kEnter;
    case Kind::Line: return true;
    case Kind::Keys: break;
  }
  if (foldCase) key = key::Capital(key);
  // The range is checked before the cast, which would otherwise narrow 256 + 'S' to 'S' and take
  // it.
  return key > 0 && key < 256 && keys.find(static_cast<char>(key)) != std::string_view::npos;
}

std::string Describe(const Awaited& awaited) {
  switch (awaited.kind) {
    case Awaited::Kind::Enter: return "enter";
    case Awaited::Kind::Line: return "line " + std::to_string(awaited.maxLength);
    case Awaited::Kind::Keys: break;
  }
  std::string text = "keys ";
  for (const char c : awaited.keys) {
    // Unsigned, so that 0x87 becomes \x87, four characters and the final zero, and not a negative
    // number's longer hex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) {
      text += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    }
  }
  if (awaited.foldCase) text += " fold";
  return text;
}

}  // namespace bolanova
