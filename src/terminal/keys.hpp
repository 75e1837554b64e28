#pragma once
// From the terminal's characters and key descriptions to the game's key
// codes (platform/keyboard.hpp).

#include <functional>

namespace bolanova {

struct KeyEvent {
  enum Kind {
    Key,     // hand `code` to the game
    Ignore,  // a character code page 850 lacks: read on
    Resize,  // the window changed size
  } kind = Ignore;
  int code = 0;
  bool operator==(const KeyEvent&) const = default;
};

class KeyDecoder;

// A typed character: Unicode in, code page 850 out.
KeyEvent ConvertCharacter(unsigned long character);
// Adds to the decoder the escape sequences the terminal's description gives
// for the keys the game uses (`capability` looks one up by its terminfo
// name, null when the terminal has none).
void AddDescribedKeys(KeyDecoder& decoder, const std::function<const char*(const char*)>& capability);

}  // namespace bolanova
