#pragma once
// Keys come as codes: printable code page 850 characters are their byte
// (32..255), Enter 13, Escape 27, Backspace 8, Ctrl+R 18; special keys have
// codes from 256 on, which menus simply ignore.

#include <cstddef>

#include "platform/awaited.hpp"

namespace bolanova {

namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kCtrlR = 18;
inline constexpr int kEscape = 27;
inline constexpr int kDelete = 256;
inline constexpr int kLeft = 257;
inline constexpr int kRight = 258;
inline constexpr int kUp = 259;
inline constexpr int kDown = 260;
inline constexpr int kHome = 261;
inline constexpr int kEnd = 262;
inline constexpr int kOther = 300;  // any other special key
inline constexpr int kNone = -1;    // no key typed (PollKey)

// A small letter a..z as its capital; every other key as it is.
constexpr int Capital(int k) { return k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k; }
}  // namespace key

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // One of the places where the game blocks (with Clock::SleepUntil,
  // Presenter::Present and the writes of FileSystem): waits until a key is
  // pressed and returns it. A backend blocks
  // the thread (the terminal) or yields to its event loop and comes back
  // with the key (the browser); it never polls. It may do work of its own
  // meanwhile (a window too small, a redraw). Throws Interrupted when the
  // program is asked to end (a signal) while it waits. `awaited` says what
  // the screen will take; a backend may offer or announce it, or ignore it.
  virtual int ReadKey(const Awaited& awaited) = 0;
  // For the extras, which take keys while the game goes on (the pace of a
  // watched match): a key already typed, or key::kNone, without blocking;
  // `offered` says what the game takes meanwhile. A keyboard that cannot
  // tell (a key script) has none.
  virtual int PollKey(const Awaited& offered) {
    (void)offered;
    return key::kNone;
  }
  // For the extras: forgets the keys typed and not yet read, so that keys
  // pressed during a match never answer the questions after it.
  virtual void DropTypeahead() {}
};

// Told by a keyboard that reads bytes (the terminal's) what became of them:
// `bytes` bytes made `keys` keys, which the game will read, or which were
// dropped unread (typed while the window was too small). A byte that
// starts an escape sequence is told once the sequence is whole or given up.
class KeyInputWatcher {
 public:
  virtual ~KeyInputWatcher() = default;
  virtual void Took(std::size_t bytes, std::size_t keys) = 0;
  virtual void Dropped(std::size_t bytes, std::size_t keys) = 0;
};

// Thrown through the game when the program must end at once (SIGINT, SIGTERM,
// SIGHUP, or a key script that ran out); main restores the terminal.
struct Interrupted {
  int signal = 0;
};

}  // namespace bolanova
