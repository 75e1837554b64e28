// The terminal on a pseudo-terminal of 24 rows: a screen whose row 25 is
// blank is shown at once; one that uses row 25 waits behind the notice until
// the window has 25 rows, and is shown whole then.
#include "terminal/curses_terminal.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>

#include "terminal/signals.hpp"

namespace bolanova {
namespace {

constexpr int kChildFailed = 3;

winsize Size(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  return size;
}

// The game's side, in the child: one screen presented, then the terminal
// given back.
[[noreturn]] void PresentAndLeave(bool useRow25) {
  try {
    setenv("TERM", "xterm-256color", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    InstallSignalHandlers();
    Result<std::unique_ptr<CursesTerminal>> opened = CursesTerminal::Open();
    if (!opened.ok) std::_Exit(kChildFailed);
    Screen screen;
    screen.GotoXY(1, 1);
    screen.Write("LINHA1");
    if (useRow25) {
      screen.GotoXY(70, 25);
      screen.Write("LINHA25");
    }
    opened.value->Present(screen);
    opened.value->Restore();
    std::fflush(stdout);
    std::_Exit(0);
  } catch (...) {
    std::_Exit(kChildFailed);
  }
}

class OnAPseudoTerminal {
 public:
  explicit OnAPseudoTerminal(bool useRow25) {
    winsize size = Size(80, 24);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) PresentAndLeave(useRow25);
  }
  ~OnAPseudoTerminal() {
    if (master_ >= 0) close(master_);
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }

  // Reads what the game writes until `text` has come, or the game has
  // ended, or a few seconds have gone; true when it came. Without a text,
  // reads to the end.
  bool ReadUntil(const std::string& text = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (text.empty() || output_.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
      char chunk[4096];
      const ssize_t n = read(master_, chunk, sizeof chunk);
      if (n <= 0) {  // the game has ended and closed its side
        ended_ = true;
        return false;
      }
      output_.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
  }
  // The game's exit status once it has ended; -1 when it did not end
  // within a few seconds (it is ended then).
  int Status() {
    ReadUntil();
    if (!ended_) return -1;  // the destructor ends it
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Resize(int columns, int rows) {
    winsize size = Size(columns, rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  const std::string& Output() const { return output_; }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  bool ended_ = false;
  std::string output_;
};

TEST(CursesTerminal, At24RowsAScreenWithRow25BlankIsShownAtOnce) {
  OnAPseudoTerminal terminal(false);
  ASSERT_TRUE(terminal.Started());
  EXPECT_TRUE(terminal.ReadUntil("LINHA1")) << terminal.Output();
  EXPECT_EQ(terminal.Status(), 0) << terminal.Output();
  EXPECT_EQ(terminal.Output().find("pequena"), std::string::npos) << terminal.Output();
}

TEST(CursesTerminal, At24RowsAScreenUsingRow25WaitsBehindTheNoticeUntilThereAre25) {
  OnAPseudoTerminal terminal(true);
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.ReadUntil("pequena")) << terminal.Output();
  EXPECT_EQ(terminal.Output().find("LINHA"), std::string::npos) << terminal.Output();
  // Wider, but still 24 rows: the notice stays.
  terminal.Resize(100, 24);
  ASSERT_TRUE(terminal.ReadUntil("100")) << terminal.Output();
  EXPECT_EQ(terminal.Output().find("LINHA"), std::string::npos) << terminal.Output();
  const std::size_t before = terminal.Output().size();
  terminal.Resize(80, 25);
  EXPECT_TRUE(terminal.ReadUntil("LINHA25")) << terminal.Output();
  EXPECT_NE(terminal.Output().find("LINHA1", before), std::string::npos) << terminal.Output();
  EXPECT_EQ(terminal.Status(), 0) << terminal.Output();
}

}  // namespace
}  // namespace bolanova
