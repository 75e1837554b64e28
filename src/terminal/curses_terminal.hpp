#pragma once
// The real terminal, through ncursesw: it presents the game's screen buffer
// and reads its keys.

#include <termios.h>

#include <memory>
#include <string>

#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"
#include "platform/screen.hpp"
#include "terminal/colours.hpp"
#include "terminal/glyphs.hpp"

struct screen;  // curses' SCREEN

namespace bolanova {

class CursesTerminal final : public Presenter, public Keyboard {
 public:
  // Starts curses on standard input and output. Returns null, with a
  // message for the player, when the terminal cannot be used. The locale
  // must already be set (it decides the character set on screen).
  static std::unique_ptr<CursesTerminal> Open(std::string& error);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();

  // Copies the cells that changed since the last call and updates the
  // terminal once. While the window is too small the notice stays up and
  // the screen is kept to be drawn when the window grows.
  void Present(const Screen& screen) override;
  // Blocks for a key; throws Interrupted when a signal asks the program to
  // end. A resize redraws and reads on; keys typed while the window is too
  // small to see the game are dropped.
  int ReadKey() override;

 private:
  CursesTerminal(::screen* curses, const termios& saved);
  void SyncWindowSize();
  void Redraw();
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
};

}  // namespace bolanova
