#pragma once
// The terminal for a screen reader (--screen-reader): no curses, no
// alternate screen, no cursor addressing, no colours. What the announcer
// says is written as plain lines that scroll on the normal screen, what
// the game awaits last, so that a terminal screen reader (Orca, Speakup,
// BRLTTY) reads it as a stream. Keys are read and decoded as in the
// full-screen terminal; a typed line is echoed as it is typed, and edited
// with Backspace as a terminal's own line editing does.

#include <termios.h>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/announcing.hpp"
#include "platform/keyboard.hpp"
#include "platform/line_editor.hpp"
#include "platform/presenter.hpp"
#include "platform/result.hpp"
#include "terminal/glyphs.hpp"
#include "terminal/key_decoder.hpp"

namespace bolanova {

// What brings a typed line's echo from what it shows (`shown`, its cursor
// at `shownCursor`) to the editor's text and cursor, by the means of a
// plain terminal: characters written over it, blanks over what is gone,
// and backspaces to move back. Code page 850, one byte a column.
std::string EchoEdit(const std::string& shown, std::size_t shownCursor, const std::string& text, std::size_t cursor);

class LineTerminal final : public Presenter, public Keyboard, public AnnouncementSink {
 public:
  // Takes the keyboard one key at a time, without the terminal's echo.
  // Fails, with a message for the player, when standard input is no
  // terminal that answers. The locale must already be set.
  static Result<std::unique_ptr<LineTerminal>> Open();
  ~LineTerminal() override;
  LineTerminal(const LineTerminal&) = delete;
  LineTerminal& operator=(const LineTerminal&) = delete;

  // Gives the terminal its modes back; safe to call more than once.
  void Restore();

  // The screens are heard, not shown: the announcer has them.
  void Present(const Screen&) override {}
  // Blocks for a key; throws Interrupted when a signal asks the program to
  // end or the terminal goes away. While a line is read, echoes it.
  int ReadKey(const Awaited& awaited) override;
  // Writes the announcement, a line per line of it.
  void Announce(const std::string& text, bool awaits, const Announcer& announcer) override;

  // Code page 850 text in the terminal's character set (line ends and
  // backspaces as they are).
  std::string Shown(std::string_view cp850) const;

 private:
  explicit LineTerminal(const termios& saved);
  void Echo(int key, std::size_t maxLength);
  void Write(const std::string& bytes);

  termios saved_;
  bool restored_ = false;
  GlyphTable glyphs_{};
  KeyDecoder decoder_;
  std::deque<int> keys_;
  // The line being typed, as the game's own editor holds it, and the
  // characters and cursor its echo shows.
  std::optional<LineEditor> line_;
  std::string echoed_;
  std::size_t echoCursor_ = 0;
};

}  // namespace bolanova
