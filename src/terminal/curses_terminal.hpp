#pragma once
// The real terminal, through ncursesw: it presents the game's screen buffer
// and reads its keys.

#include <termios.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"
#include "platform/result.hpp"
#include "platform/screen.hpp"
#include "terminal/colours.hpp"
#include "terminal/glyphs.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/system_clock.hpp"

struct screen;  // curses' SCREEN

namespace bolanova {

class CursesTerminal final : public Presenter, public Keyboard, public Standstill {
 public:
  // Starts curses on standard input and output. Fails, with a message for
  // the player, when the terminal cannot be used. The locale must already
  // be set (it decides the character set on screen).
  static Result<std::unique_ptr<CursesTerminal>> Open();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();
  // After Restore: writes the screen's rows, up to the last that holds
  // anything, to the normal screen in the terminal's character set, the
  // coloured text in its colour where the terminal has colours, so that
  // the farewell stays in view.
  void WriteFarewell(const Screen& screen);

  // Copies the cells that changed since the last call and updates the
  // terminal once, centred in a window larger than the game's screen (a
  // window of 24 rows shows a screen whose row 25 is blank). While the
  // window is too small for the screen the notice is up and the game stands
  // still here until the window is big enough.
  void Present(const Screen& screen) override;
  // Blocks for a key; throws Interrupted when a signal asks the program to
  // end. A resize, or a stop (Ctrl+Z) and its continuation, redraws and
  // reads on; only keys typed while the notice is up are dropped.
  int ReadKey(const Awaited& awaited) override;
  int PollKey(const Awaited& offered) override;
  void DropTypeahead() override;
  // Tells `watcher` (null: nobody) what the keyboard's bytes made.
  void WatchInput(KeyInputWatcher* watcher) { inputWatcher_ = watcher; }

  // The clock's waits call this: the game stands still here while the
  // window is too small, and is stopped here on Ctrl+Z; the time it stood
  // still or was stopped is not game time.
  void Hold() override;
  std::int64_t HeldNanos() const override { return heldNanos_; }

 private:
  CursesTerminal(::screen* curses, const termios& saved);
  // True when the window's size changed.
  bool SyncWindowSize();
  void Redraw();
  void Draw();
  void HoldWhileTooSmall();
  // A stop asked for, a continuation, a new size: the game is stopped, or
  // redrawn whole (and held if the window is too small now).
  void TakeSignals();
  // Gives the terminal back and stops the game, until it is continued.
  void Suspend();
  // The bytes already typed, decoded and queued.
  void KeepTypedAhead();
  enum class Woken { Timeout, Input, Signal };
  void TakeTypedInput();
  // Waits, at most `timeoutMs` (-1: for ever), for the keyboard's bytes or
  // a signal; reads nothing of the keyboard.
  Woken WaitForInput(int timeoutMs);
  // Appends what the keyboard has sent; throws Interrupted when the
  // terminal has gone away.
  void ReadInput(std::vector<unsigned char>& bytes);
  void Decode(const std::vector<unsigned char>& bytes);
  void DrawChangedCells();
  void DrawCell(int column, int row, const Cell& cell);
  void ShowNotice();
  void PlaceCursor();
  void SetCursorVisible(bool visible);

  ::screen* curses_;
  termios saved_;
  GlyphTable glyphs_{};
  ColourDepth depth_ = ColourDepth::None;
  Screen wanted_;  // the game's latest screen
  Screen drawn_;   // what curses' window holds
  bool drawnValid_ = false;
  bool tooSmall_ = false;
  int cursorVisible_ = -1;  // unknown at first
  int columnOffset_ = 0;    // where the game's screen starts in a larger window
  int rowOffset_ = 0;
  KeyDecoder decoder_;
  std::deque<int> keys_;  // decoded, not yet handed to the game
  KeyInputWatcher* inputWatcher_ = nullptr;
  // Bytes fed to the decoder and the keys they made, not yet told to the
  // watcher (an escape sequence is under way).
  std::size_t untoldBytes_ = 0;
  std::size_t untoldKeys_ = 0;
  // Tells the watcher what the bytes fed made, once no sequence is under
  // way (or at once with `settled`).
  void TellInput(bool dropped, bool settled = false);
  std::size_t KeysOf(const std::vector<unsigned char>& bytes) const;
  std::int64_t heldNanos_ = 0;
  // What the farewell needs once curses is gone: the bytes that start each
  // colour (empty without colours) and the one that ends it.
  std::array<std::string, 16> colourOn_{};
  std::string colourOff_;
};

}  // namespace bolanova
