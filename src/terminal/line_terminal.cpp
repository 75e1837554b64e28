#include "terminal/line_terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/system_error.hpp"
#include "terminal/locale.hpp"
#include "terminal/signals.hpp"

namespace bolanova {

namespace {

// Escape alone must not wait a second for the rest of a sequence.
constexpr int kEscapeDelayMs = 25;
// poll fails this often in a row, with no signal, only when the terminal
// has gone away.
constexpr int kMaxFailedWaits = 100;
constexpr std::size_t kReadChunk = 256;

}  // namespace

Result<std::unique_ptr<LineTerminal>> LineTerminal::Open() {
  using Made = Result<std::unique_ptr<LineTerminal>>;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return Made::Failed("o terminal não responde: "_cp + SystemError(errno));
  termios keys = saved;
  // A key at a time, without the terminal's echo or its own line editing
  // (Ctrl+R, Ctrl+V and Ctrl+S reach the game); Ctrl+C still interrupts.
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  keys.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  // A crash gives the terminal its modes back; there is nothing to reset
  // on a screen that was only written line by line.
  ArmTerminalRestore(saved, "");
  TerminalOutput writing;
  if (tcsetattr(STDIN_FILENO, TCSADRAIN, &keys) != 0) {
    const int error = errno;
    DisarmTerminalRestore();
    return Made::Failed("o terminal não responde: "_cp + SystemError(error));
  }
  return Made::Done(std::unique_ptr<LineTerminal>(new LineTerminal(saved)));
}

LineTerminal::LineTerminal(const termios& saved) : saved_(saved) {
  glyphs_ = BuildGlyphTable(LocaleCanShow);
  decoder_ = DecoderForLocale();
}

LineTerminal::~LineTerminal() { Restore(); }

void LineTerminal::Restore() {
  if (restored_) return;
  restored_ = true;
  TerminalOutput writing;
  // Output someone stopped would hold the game here for good.
  ResumeTerminalOutput();
  if (line_) Write("\n");
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  DisarmTerminalRestore();
}

std::string LineTerminal::Shown(std::string_view cp850) const {
  std::string out;
  char bytes[MB_LEN_MAX];
  for (const char c : cp850) {
    const auto byte = static_cast<unsigned char>(c);
    // Line ends and backspaces move the terminal's cursor; the text holds
    // no other control bytes.
    if (c == '\n' || c == '\b') {
      out += c;
      continue;
    }
    std::mbstate_t state{};
    const std::size_t n = std::wcrtomb(bytes, glyphs_[byte], &state);
    if (n == static_cast<std::size_t>(-1))
      out += AsciiFallback(byte);
    else
      out.append(bytes, n);
  }
  return out;
}

void LineTerminal::Write(const std::string& bytes) {
  TerminalOutput writing;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal has gone: the next key read ends the game
    done += static_cast<std::size_t>(n);
  }
}

void LineTerminal::Announce(const std::string& text, bool, const Announcer&) {
  if (text.empty()) return;
  // An announcement in the middle of a typed line starts below it.
  if (line_ && !echoed_.empty()) {
    Write("\n");
    echoed_.clear();
    echoCursor_ = 0;
  }
  Write(Shown(text) + "\n");
}

int LineTerminal::ReadKey(const Awaited& awaited) {
  if (awaited.kind != Awaited::Kind::Line && line_) {
    line_.reset();
    Write("\n");
  }
  std::vector<int> decoded;
  for (int failures = 0;;) {
    ThrowIfInterrupted();
    TakeWindowChange();  // any size will do: the lines wrap as they must
    if (!keys_.empty()) {
      const int key = keys_.front();
      keys_.pop_front();
      if (awaited.kind == Awaited::Kind::Line) Echo(key, awaited.maxLength);
      return key;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, decoder_.InEscape() ? kEscapeDelayMs : -1);
    decoded.clear();
    if (ready == 0) {
      decoder_.Timeout(decoded);
    } else if (ready < 0) {
      if (errno != EINTR && ++failures >= kMaxFailedWaits) throw Interrupted{SIGHUP};
      continue;
    } else {
      if (fds[1].revents != 0) DrainSignalWake();
      if (fds[0].revents != 0) {
        unsigned char chunk[kReadChunk];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw Interrupted{SIGHUP};
        for (ssize_t i = 0; i < n; ++i) decoder_.Feed(chunk[i], decoded);
      }
    }
    keys_.insert(keys_.end(), decoded.begin(), decoded.end());
  }
}

std::string EchoEdit(const std::string& shown, std::size_t shownCursor, const std::string& text, std::size_t cursor) {
  // What is the same before both cursors stays; from there on the text is
  // written again, blanks wipe what it no longer reaches, and backspaces
  // bring the cursor back.
  std::size_t same = 0;
  while (same < text.size() && same < shown.size() && text[same] == shown[same]) ++same;
  same = std::min(same, shownCursor);
  std::string out(shownCursor - same, '\b');
  out += text.substr(same);
  std::size_t at = text.size();
  if (shown.size() > text.size()) {
    out += std::string(shown.size() - text.size(), ' ');
    at = shown.size();
  }
  out += std::string(at - cursor, '\b');
  return out;
}

// The echo follows the game's own line editor key by key.
void LineTerminal::Echo(int key, std::size_t maxLength) {
  if (!line_) {
    line_.emplace(maxLength);
    echoed_.clear();
    echoCursor_ = 0;
  }
  if (line_->Feed(key)) {
    line_.reset();
    Write("\n");
    return;
  }
  Write(Shown(EchoEdit(echoed_, echoCursor_, line_->Text(), line_->Cursor())));
  echoed_ = line_->Text();
  echoCursor_ = line_->Cursor();
}

}  // namespace bolanova
