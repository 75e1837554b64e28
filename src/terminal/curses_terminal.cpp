#include "terminal/curses_terminal.hpp"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <utility>

#include "platform/cp850.hpp"
#include "platform/palette.hpp"
#include "platform/system_error.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/keys.hpp"
#include "terminal/locale.hpp"
#include "terminal/signals.hpp"
#include "terminal/small_window.hpp"

namespace bolanova {

namespace {

// Escape alone must not wait a second for the rest of a sequence.
constexpr int kEscapeDelayMs = 25;
// poll fails this often in a row, with no signal, only when the terminal
// has gone away: leave as after a hangup instead of spinning.
constexpr int kMaxFailedWaits = 100;
constexpr std::size_t kReadChunk = 256;
// What is read at once of the keys typed before the notice: a terminal that
// floods the game with bytes cannot hold it there.
constexpr int kMostTypedAheadChunks = 64;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosPerMilli = 1'000'000;
// A key typed as the window grows again can come before the new size does
// (tmux passes a size on up to a quarter of a second late, later on a busy
// machine): a key that came while the notice was up is dropped only once
// the window has stayed too small this long after it.
constexpr std::int64_t kBlindKeyNanos = 500 * kNanosPerMilli;
// Light grey is curses' white, the terminal's own text colour, as white is
// its bold: the game's text in either is left in the terminal's colours.
constexpr std::uint8_t kTerminalTextColour = PaletteNumber(Colour::LightGrey);
constexpr std::uint8_t kWhite = PaletteNumber(Colour::White);
constexpr std::uint8_t kNoticeColour = PaletteNumber(kHighlightColour);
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

std::int64_t MonotonicNanos() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

bool NoColourWanted() {
  const char* v = std::getenv("NO_COLOR");
  return v != nullptr && *v != '\0';
}

}  // namespace

Result<std::unique_ptr<CursesTerminal>> CursesTerminal::Open() {
  using Made = Result<std::unique_ptr<CursesTerminal>>;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return Made::Failed("o terminal não responde: "_cp + SystemError(errno));
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    return Made::Failed("a variável TERM não está definida: não sei que terminal é este"_cp);
  // Ctrl+Z is ours, not curses'.
  InstallStopHandler();
  // From here on a crash gives the terminal its modes back, whatever curses
  // has changed of them so far.
  ArmTerminalRestore(saved, "");
  TerminalOutput writing;
  ::screen* curses = newterm(nullptr, stdout, stdin);
  if (curses == nullptr) {
    DisarmTerminalRestore();
    return Made::Failed("o terminal \""_cp + Cp850String::FromUtf8(term) +
                        "\" é desconhecido (veja a variável TERM)"_cp);
  }
  set_term(curses);
  // Without cursor addressing (a "dumb" terminal, a printer) the screen
  // would come out as one long line; the game line by line works there.
  if (Capability("cup") == nullptr) {
    endwin();
    delscreen(curses);
    std::fflush(stdout);  // before the message goes to standard error
    DisarmTerminalRestore();
    return Made::Failed("o terminal \""_cp + Cp850String::FromUtf8(term) +
                        "\" não sabe mover o cursor: use a opção --screen-reader"_cp);
  }
  return Made::Done(std::unique_ptr<CursesTerminal>(new CursesTerminal(curses, saved)));
}

CursesTerminal::CursesTerminal(::screen* curses, const termios& saved) : curses_(curses), saved_(saved) {
  TerminalOutput writing;
  cbreak();
  noecho();
  // Ctrl+S and Ctrl+Q are keys like any other (which the game ignores
  // where it wants none): the terminal's flow control would otherwise stop
  // the game's output, and the game with it, until Ctrl+Q. curses keeps
  // these modes as its own, for every return from a stop.
  if (termios modes{}; tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= static_cast<tcflag_t>(~IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }
  // The keypad's transmit mode: the sequences of the terminal's description
  // are then the ones it sends. The keys are read as bytes and decoded here.
  keypad(stdscr, TRUE);
  // Keys waiting to be read must not cut a screen's update short: the game
  // is about to read them and must be seen first.
  typeahead(-1);
  SetCursorVisible(false);
  decoder_ = DecoderForLocale();
  AddDescribedKeys(decoder_, [](const char* name) { return Capability(name); });

  if (has_colors() && !NoColourWanted() && start_color() == OK) {
    depth_ = DepthFor(true, COLORS, COLOR_PAIRS, false);
    if (depth_ != ColourDepth::None)
      for (int c = 0; c < 16; ++c) init_pair(PairOf(c), PlanColour(c, depth_).cursesColour, COLOR_BLACK);
  }
  // Outside the game's 80 x 25 cells a larger window is black as well.
  if (depth_ != ColourDepth::None) wbkgdset(stdscr, static_cast<chtype>(COLOR_PAIR(PairOf(kTerminalTextColour))) | ' ');
  glyphs_ = BuildGlyphTable(LocaleCanShow);
  if (depth_ != ColourDepth::None) {
    const char* setaf = Capability("setaf");
    const char* bold = Capability("bold");
    const char* off = Capability("sgr0");
    if (setaf != nullptr && off != nullptr) {
      colourOff_ = off;
      for (int c = 0; c < 16; ++c) {
        const ColourPlan plan = PlanColour(c, depth_);
        colourOn_[static_cast<std::size_t>(c)] =
            tparm(setaf, static_cast<long>(plan.cursesColour), 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
        if (plan.bold && bold != nullptr) colourOn_[static_cast<std::size_t>(c)] += bold;
      }
    }
  }
  SyncWindowSize();
  ArmTerminalRestore(saved_, ResetBytes());
}

CursesTerminal::~CursesTerminal() { Restore(); }

void CursesTerminal::Restore() {
  if (curses_ == nullptr) return;
  TerminalOutput writing;
  // Output someone stopped would hold the game here for good.
  ResumeTerminalOutput();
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
  TerminalOutput writing;
  curs_set(wanted);  // a terminal that cannot hide it keeps it: no harm
  cursorVisible_ = wanted;
}

bool CursesTerminal::SyncWindowSize() {
  // curses learns of a new size only when it reads a key, which it never
  // does here: ask the terminal.
  struct winsize size {};
  bool changed = false;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row != 0 && size.ws_col != 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
    drawnValid_ = false;
    changed = true;
  }
  tooSmall_ = WindowTooSmall(COLS, LINES, RowsNeeded(wanted_));
  // A larger window shows the game in its middle, the margins black; one
  // of 24 rows shows rows 1 to 24 in place.
  columnOffset_ = tooSmall_ ? 0 : (COLS - kScreenColumns) / 2;
  rowOffset_ = tooSmall_ ? 0 : std::max(0, (LINES - kScreenRows) / 2);
  return changed;
}

void CursesTerminal::Present(const Screen& screen) {
  if (curses_ == nullptr) return;
  wanted_ = screen;
  SyncWindowSize();
  if (tooSmall_) HoldWhileTooSmall();
  Draw();
}

void CursesTerminal::Draw() {
  TerminalOutput writing;
  DrawChangedCells();
  PlaceCursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::Redraw() {
  drawnValid_ = false;
  // After a resize or a stop the terminal may have moved or lost what it
  // showed.
  clearok(curscr, TRUE);
  Present(wanted_);
}

void CursesTerminal::Hold() {
  if (curses_ == nullptr) return;
  TakeSignals();
}

void CursesTerminal::TakeSignals() {
  bool redraw = false;
  if (TakeStopRequest()) {
    // The time stopped is not game time: a wait under way goes on with the
    // time it had left.
    const std::int64_t start = MonotonicNanos();
    Suspend();
    heldNanos_ += MonotonicNanos() - start;
    redraw = true;
  }
  // Both are taken, whichever came.
  const bool continued = TakeContinued();
  const bool resized = TakeWindowChange();
  if (!redraw && !continued && !resized) return;
  // Whatever the size became meanwhile, the whole screen again, in its
  // place for that size.
  SyncWindowSize();
  Redraw();
}

void CursesTerminal::Suspend() {
  // The shell gets its own screen, its modes and the cursor back while the
  // game is stopped; the next update puts the game's back.
  TerminalOutput writing;
  endwin();
  std::fflush(stdout);
  StopUntilContinued();
  // curses turns the keypad's transmit mode off on leaving, but not on again.
  keypad(stdscr, TRUE);
  cursorVisible_ = -1;
  drawnValid_ = false;
}

void CursesTerminal::HoldWhileTooSmall() {
  const std::int64_t start = MonotonicNanos();
  // Keys typed before the notice went up still count.
  KeepTypedAhead();
  ShowNotice();
  // The keys that came since, as they came, while they may still count.
  std::deque<std::pair<std::int64_t, std::vector<unsigned char>>> blind;
  for (;;) {
    ThrowIfInterrupted();
    bool changed = false;
    if (TakeStopRequest()) {
      Suspend();
      changed = true;
    }
    changed = TakeContinued() || changed;
    changed = TakeWindowChange() || changed;
    // The size as it is now, whether its signal has come or not.
    SyncWindowSize();
    if (!tooSmall_) break;
    if (changed) ShowNotice();
    const std::int64_t now = MonotonicNanos();
    while (!blind.empty() && now - blind.front().first >= kBlindKeyNanos) {
      if (inputWatcher_ != nullptr) inputWatcher_->Dropped(blind.front().second.size(), KeysOf(blind.front().second));
      blind.pop_front();
      // Keys typed blind do nothing, nor does what they cut short.
      decoder_.Reset();
    }
    const int timeoutMs =
        blind.empty() ? -1 : static_cast<int>((blind.front().first + kBlindKeyNanos - now) / kNanosPerMilli + 1);
    if (WaitForInput(timeoutMs) != Woken::Input) continue;
    blind.emplace_back(MonotonicNanos(), std::vector<unsigned char>());
    ReadInput(blind.back().second);
  }
  for (const auto& [arrived, bytes] : blind) Decode(bytes);
  heldNanos_ += MonotonicNanos() - start;
  drawnValid_ = false;
  clearok(curscr, TRUE);
}

void CursesTerminal::KeepTypedAhead() {
  std::vector<unsigned char> bytes;
  for (int chunk = 0; chunk < kMostTypedAheadChunks && WaitForInput(0) == Woken::Input; ++chunk) ReadInput(bytes);
  Decode(bytes);
  // An escape sequence cut off here would run into what comes after the
  // notice: its rest comes at once, or it was Escape.
  if (decoder_.InEscape() && WaitForInput(kEscapeDelayMs) == Woken::Input) {
    bytes.clear();
    ReadInput(bytes);
    Decode(bytes);
  }
  if (decoder_.InEscape()) {
    std::vector<int> keys;
    decoder_.Timeout(keys);
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    untoldKeys_ += keys.size();
    TellInput(false);
  }
}

CursesTerminal::Woken CursesTerminal::WaitForInput(int timeoutMs) {
  for (int failures = 0;;) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, timeoutMs);
    if (ready == 0) return Woken::Timeout;
    if (ready < 0) {
      if (errno == EINTR) return Woken::Signal;
      if (++failures >= kMaxFailedWaits) throw Interrupted{SIGHUP};
      continue;
    }
    if (fds[1].revents != 0) DrainSignalWake();
    return fds[0].revents != 0 ? Woken::Input : Woken::Signal;
  }
}

void CursesTerminal::ReadInput(std::vector<unsigned char>& bytes) {
  unsigned char chunk[kReadChunk];
  const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
  if (n > 0) {
    bytes.insert(bytes.end(), chunk, chunk + n);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    throw Interrupted{SIGHUP};  // the terminal has gone away
  }
}

void CursesTerminal::Decode(const std::vector<unsigned char>& bytes) {
  std::vector<int> keys;
  for (unsigned char b : bytes) decoder_.Feed(b, keys);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  untoldBytes_ += bytes.size();
  untoldKeys_ += keys.size();
  TellInput(false);
}

void CursesTerminal::TellInput(bool dropped, bool settled) {
  if (untoldBytes_ == 0 && untoldKeys_ == 0) return;
  if (!settled && decoder_.InEscape()) return;
  if (inputWatcher_ != nullptr) {
    if (dropped)
      inputWatcher_->Dropped(untoldBytes_, untoldKeys_);
    else
      inputWatcher_->Took(untoldBytes_, untoldKeys_);
  }
  untoldBytes_ = 0;
  untoldKeys_ = 0;
}

// The keys the dropped bytes would have made, for the watcher.
std::size_t CursesTerminal::KeysOf(const std::vector<unsigned char>& bytes) const {
  KeyDecoder counting = decoder_;
  std::vector<int> keys;
  for (unsigned char b : bytes) counting.Feed(b, keys);
  counting.Timeout(keys);
  return keys.size();
}

void CursesTerminal::DrawChangedCells() {
  if (!drawnValid_) werase(stdscr);
  // A window of 24 rows has no room for the last row, which is blank.
  const int rows = std::min(kScreenRows, LINES - rowOffset_);
  for (int row = 1; row <= rows; ++row)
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
  mvwadd_wchnstr(stdscr, row - 1 + rowOffset_, column - 1 + columnOffset_, &c, 1);
}

void CursesTerminal::ShowNotice() {
  TerminalOutput writing;
  werase(stdscr);
  drawnValid_ = false;
  const std::vector<std::string> lines = SmallWindowNotice(COLS, LINES, RowsNeeded(wanted_));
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
    wmove(stdscr, wanted_.CursorRow() - 1 + rowOffset_, wanted_.CursorColumn() - 1 + columnOffset_);
    SetCursorVisible(true);
  } else {
    SetCursorVisible(false);
  }
}

int CursesTerminal::ReadKey(const Awaited&) {
  for (;;) {
    ThrowIfInterrupted();
    // Keys already read stay queued through a redraw and the notice.
    TakeSignals();
    if (!keys_.empty()) {
      const int code = keys_.front();
      keys_.pop_front();
      return code;
    }
    // Inside an escape sequence the rest comes at once, or it was Escape.
    const Woken woken = WaitForInput(decoder_.InEscape() ? kEscapeDelayMs : -1);
    if (woken == Woken::Timeout) {
      std::vector<int> keys;
      decoder_.Timeout(keys);
      keys_.insert(keys_.end(), keys.begin(), keys.end());
      untoldKeys_ += keys.size();
      TellInput(false);
    } else if (woken == Woken::Input) {
      std::vector<unsigned char> bytes;
      ReadInput(bytes);
      Decode(bytes);
    }
  }
}

// What has been typed comes in without waiting; an escape sequence under
// way is left for the next read to finish.
void CursesTerminal::TakeTypedInput() {
  while (WaitForInput(0) == Woken::Input) {
    std::vector<unsigned char> bytes;
    ReadInput(bytes);
    Decode(bytes);
  }
}

int CursesTerminal::PollKey(const Awaited&) {
  ThrowIfInterrupted();
  TakeSignals();
  if (keys_.empty()) TakeTypedInput();
  if (keys_.empty()) return key::kNone;
  const int code = keys_.front();
  keys_.pop_front();
  return code;
}

void CursesTerminal::DropTypeahead() {
  TakeTypedInput();
  if (keys_.empty()) return;
  if (inputWatcher_ != nullptr) inputWatcher_->Dropped(0, keys_.size());
  keys_.clear();
}

void CursesTerminal::WriteFarewell(const Screen& screen) {
  if (curses_ != nullptr) return;
  int lastRow = 0;
  for (int row = 1; row <= kScreenRows; ++row)
    if (!screen.RowText(row).empty()) lastRow = row;
  std::string out;
  char bytes[MB_LEN_MAX];
  for (int row = 1; row <= lastRow; ++row) {
    const int columns = static_cast<int>(screen.RowText(row).size());
    int colour = -1;  // the terminal's own
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.At(column, row);
      // The text in white is in the terminal's own colours; a blank keeps
      // whatever colour is on.
      const bool plain = cell.colour == kTerminalTextColour || cell.colour == kWhite;
      const int wanted = plain || colourOn_[cell.colour].empty() ? -1 : cell.colour;
      if (wanted != colour && cell.ch != ' ') {
        if (colour >= 0) out += colourOff_;
        if (wanted >= 0) out += colourOn_[static_cast<std::size_t>(wanted)];
        colour = wanted;
      }
      std::mbstate_t state{};
      const std::size_t n = std::wcrtomb(bytes, glyphs_[cell.ch], &state);
      if (n == static_cast<std::size_t>(-1))
        out += AsciiFallback(cell.ch);
      else
        out.append(bytes, n);
    }
    if (colour >= 0) out += colourOff_;
    out += '\n';
  }
  TerminalOutput writing;
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace bolanova
