#pragma once
// From what curses reads to the game's key codes (platform/keyboard.hpp).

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

// A character get_wch returned (OK): Unicode in, code page 850 out.
KeyEvent ConvertCharacter(unsigned long character);
// A key code get_wch returned (KEY_CODE_YES).
KeyEvent ConvertKeyCode(int keyCode);

}  // namespace bolanova
