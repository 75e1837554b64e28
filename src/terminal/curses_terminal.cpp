#include "terminal/curses_terminal.hpp"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp850.hpp"
#include "terminal/keys.hpp"
#include "terminal/signals.hpp"
#include "terminal/small_window.hpp"

namespace bolanova {

namespace {

// Escape alone must not wait a second for the rest of a sequence.
constexpr int kEscapeDelayMs = 25;
// get_wch fails this often in a row, with no signal, only when the terminal
// has gone away: leave as after a hangup instead of spinning.
constexpr int kMaxFailedReads = 100;
constexpr int kNoticeColour = 14;
// Terminfo strings that leave the terminal usable after a crash. The
// normal screen comes back first: a terminal may restore the cursor mode it
// had when the game's screen was entered, with the cursor hidden.
constexpr const char* kResetCapabilities[] = {"rmcup", "sgr0", "cnorm", "rmkx"};

const char* Capability(const char* name) {
  const char* s = tigetstr(name);
  return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

std::string ResetBytes() {
  std::string bytes;
  for (const char* name : kResetCapabilities)
    if (const char* s = Capability(name)) bytes += s;
  return bytes;
}

bool NoColourWanted() {
  const char* v = std::getenv("NO_COLOR");
  return v != nullptr && *v != '\0';
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string& error) {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    error = "o terminal não responde: ";
    error += std::strerror(errno);
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "a variável TERM não está definida: não sei que terminal é este";
    return nullptr;
  }
  ::screen* curses = newterm(nullptr, stdout, stdin);
  if (curses == nullptr) {
    error = std::string("o terminal \"") + term + "\" é desconhecido (veja a variável TERM)";
    return nullptr;
  }
  set_term(curses);
  // Without cursor addressing (a "dumb" terminal, a printer) the screen
  // would come out as one long line.
  if (Capability("cup") == nullptr) {
    endwin();
    delscreen(curses);
    std::fflush(stdout);  // before the message goes to standard error
    error = std::string("o terminal \"") + term + "\" não sabe mover o cursor";
    return nullptr;
  }
  return std::unique_ptr<CursesTerminal>(new CursesTerminal(curses, saved));
}

CursesTerminal::CursesTerminal(::screen* curses, const termios& saved) : curses_(curses), saved_(saved) {
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  SetCursorVisible(false);

  if (has_colors() && !NoColourWanted() && start_color() == OK) {
    depth_ = DepthFor(true, COLORS, COLOR_PAIRS, false);
    if (depth_ != ColourDepth::None)
      for (int c = 0; c < 16; ++c) init_pair(PairOf(c), PlanColour(c, depth_).cursesColour, COLOR_BLACK);
  }
  // Outside the game's 80 x 25 cells a larger window is black as well.
  if (depth_ != ColourDepth::None) wbkgdset(stdscr, static_cast<chtype>(COLOR_PAIR(PairOf(7))) | ' ');
  glyphs_ = BuildGlyphTable(LocaleCanShow);
  tooSmall_ = WindowTooSmall(COLS, LINES);
  ArmTerminalRestore(saved_, ResetBytes());
}

CursesTerminal::~CursesTerminal() { Restore(); }

void CursesTerminal::Restore() {
  if (curses_ == nullptr) return;
  endwin();
  // Leaving the game's screen may have brought back the hidden cursor of
  // the moment it was entered: show it on the normal screen.
  if (const char* show = Capability("cnorm")) putp(show);
  delscreen(curses_);
  // What curses still holds goes out before any report on standard error.
  std::fflush(stdout);
  curses_ = nullptr;
  DisarmTerminalRestore();
}

void CursesTerminal::SetCursorVisible(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorVisible_ == wanted) return;
  curs_set(wanted);  // a terminal that cannot hide it keeps it: no harm
  cursorVisible_ = wanted;
}

void CursesTerminal::SyncWindowSize() {
  // curses learns of a new size only when it reads a key; a watched match
  // presents many screens without reading one, so ask the terminal here.
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row == LINES && size.ws_col == COLS) return;
  resizeterm(size.ws_row, size.ws_col);
  tooSmall_ = WindowTooSmall(COLS, LINES);
  drawnValid_ = false;
}

void CursesTerminal::Present(const Screen& screen) {
  if (curses_ == nullptr) return;
  wanted_ = screen;
  SyncWindowSize();
  if (tooSmall_) {
    ShowNotice();
    return;
  }
  DrawChangedCells();
  PlaceCursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::Redraw() {
  tooSmall_ = WindowTooSmall(COLS, LINES);
  drawnValid_ = false;
  // After a resize the terminal may have moved or lost what it showed.
  clearok(curscr, TRUE);
  Present(wanted_);
}

void CursesTerminal::DrawChangedCells() {
  if (!drawnValid_) werase(stdscr);
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = wanted_.At(column, row);
      if (drawnValid_ && drawn_.At(column, row) == cell) continue;
      DrawCell(column, row, cell);
    }
  drawn_ = wanted_;
  drawnValid_ = true;
}

void CursesTerminal::DrawCell(int column, int row, const Cell& cell) {
  const ColourPlan plan = PlanColour(cell.colour, depth_);
  const wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
  cchar_t c{};
  setcchar(&c, text, plan.bold ? A_BOLD : A_NORMAL, plan.coloured ? PairOf(cell.colour) : 0, nullptr);
  // The _nstr form neither moves the cursor nor scrolls at the last cell.
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &c, 1);
}

void CursesTerminal::ShowNotice() {
  werase(stdscr);
  drawnValid_ = false;
  const std::vector<std::string> lines = SmallWindowNotice(COLS, LINES);
  Cell cell;
  cell.colour = kNoticeColour;
  for (std::size_t r = 0; r < lines.size(); ++r)
    for (std::size_t c = 0; c < lines[r].size(); ++c) {
      cell.ch = static_cast<unsigned char>(lines[r][c]);
      DrawCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, cell);
    }
  SetCursorVisible(false);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::PlaceCursor() {
  if (wanted_.CursorVisible()) {
    wmove(stdscr, wanted_.CursorRow() - 1, wanted_.CursorColumn() - 1);
    SetCursorVisible(true);
  } else {
    SetCursorVisible(false);
  }
}

int CursesTerminal::ReadKey() {
  int failures = 0;
  for (;;) {
    ThrowIfInterrupted();
    wint_t character = 0;
    const int result = wget_wch(stdscr, &character);
    if (result == ERR) {
      ThrowIfInterrupted();
      if (++failures >= kMaxFailedReads) throw Interrupted{SIGHUP};
      continue;
    }
    failures = 0;
    const KeyEvent event = result == KEY_CODE_YES ? ConvertKeyCode(static_cast<int>(character))
                                                  : ConvertCharacter(static_cast<unsigned long>(character));
    switch (event.kind) {
      case KeyEvent::Resize: Redraw(); break;
      case KeyEvent::Ignore: break;
      case KeyEvent::Key:
        if (!tooSmall_) return event.code;
        break;
    }
  }
}

}  // namespace bolanova
