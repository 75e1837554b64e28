#include "terminal/signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/system_error.hpp"
#include "support/temp_dir.hpp"
#include "terminal/system_clock.hpp"

namespace bolanova {
namespace {

constexpr const char* kReset = "\x1b[0m\x1b[?25h<reset>";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs in the death test's child: standard output goes to a file, so that
// the parent can read what the handler wrote.
void SendOutputTo(const std::string& path) {
  std::fflush(stdout);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDOUT_FILENO);
  close(fd);
}

std::string TempPath(const char* name) { return testing::TempDir() + "/bolanova_signals_" + name; }

TEST(SignalsDeathTest, AnEndSignalOnlySetsTheFlagAndTheNextWaitThrows) {
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        if (PendingSignal() != 0) std::_Exit(2);
        raise(SIGTERM);
        if (PendingSignal() != SIGTERM) std::_Exit(3);
        SystemClock clock;
        try {
          clock.SleepUntil({0, 0});
        } catch (const Interrupted& i) {
          std::_Exit(i.signal == SIGTERM ? 40 : 4);
        }
        std::_Exit(5);
      },
      testing::ExitedWithCode(40), "");
}

TEST(SignalsDeathTest, EachEndSignalIsCaught) {
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          InstallSignalHandlers();
          raise(s);
          try {
            ThrowIfInterrupted();
          } catch (const Interrupted& i) {
            std::_Exit(i.signal == s ? 41 : 4);
          }
          std::_Exit(5);
        },
        testing::ExitedWithCode(41), "")
        << s;
  }
}

// Ctrl+Z in the death test's child: exits with `code` when the stop was
// asked for exactly as expected, once, and woke a wait.
[[noreturn]] void TakeCtrlZ(bool ownSession, int code) {
  if (ownSession ? setsid() < 0 : setpgid(0, 0) != 0) std::_Exit(2);
  InstallSignalHandlers();
  InstallStopHandler();
  raise(SIGTSTP);  // the process goes on: the handler took it
  pollfd wake{SignalWakeFd(), POLLIN, 0};
  if (poll(&wake, 1, 0) != 1) std::_Exit(3);
  const bool asked = TakeStopRequest();
  if (TakeStopRequest()) std::_Exit(4);  // once
  std::_Exit(asked == ownSession ? 5 : code);
}

TEST(SignalsDeathTest, CtrlZOnlyAsksForAStopWhereAShellCanTakeTheTerminalBack) {
  // In a process group of its own (as a job-control shell runs the game),
  // the stop is asked for once and wakes a wait; as its session's leader
  // (run by exec, or by a shell without job control) it is not.
  struct Case {
    bool ownSession;
    int code;
  } cases[] = {{false, 42}, {true, 43}};
  for (const auto& c : cases) {
    EXPECT_EXIT(TakeCtrlZ(c.ownSession, c.code), testing::ExitedWithCode(c.code), "")
        << (c.ownSession ? "session leader" : "own process group");
  }
}

TEST(SignalsDeathTest, AStopLastsUntilTheContinuationWhichIsNoted) {
  EXPECT_EXIT(
      {
        // A process group of its own, whose parent is in the same session:
        // the system stops it (an orphaned one it would not).
        if (setpgid(0, 0) != 0) std::_Exit(2);
        const pid_t child = fork();
        if (child == 0) {
          InstallSignalHandlers();
          InstallStopHandler();
          if (TakeContinued()) std::_Exit(3);
          StopUntilContinued();
          std::_Exit(TakeContinued() ? 44 : 4);
        }
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status) || WSTOPSIG(status) != SIGTSTP)
          std::_Exit(6);
        kill(child, SIGCONT);
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) std::_Exit(7);
        std::_Exit(WEXITSTATUS(status));
      },
      testing::ExitedWithCode(44), "");
}

TEST(SignalsDeathTest, ASecondEndSignalRestoresTheTerminalAndEndsAtOnce) {
  const std::string out = TempPath("second");
  EXPECT_EXIT(
      {
        SendOutputTo(out);
        InstallSignalHandlers();
        termios t{};
        ArmTerminalRestore(t, kReset);
        raise(SIGINT);
        raise(SIGINT);
        std::_Exit(5);
      },
      testing::ExitedWithCode(128 + SIGINT), "");
  EXPECT_EQ(ReadFile(out), kReset);
}

TEST(SignalsDeathTest, ACrashWritesTheResetAndDiesOfTheSameSignal) {
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    const std::string out = TempPath("crash");
    EXPECT_EXIT(
        {
          SendOutputTo(out);
          InstallSignalHandlers();
          termios t{};
          ArmTerminalRestore(t, kReset);
          raise(s);
          std::_Exit(5);
        },
        testing::KilledBySignal(s), "")
        << s;
    EXPECT_EQ(ReadFile(out), kReset) << s;
  }
}

TEST(SignalsDeathTest, AfterANormalRestoreACrashWritesNothing) {
  const std::string out = TempPath("disarmed");
  EXPECT_EXIT(
      {
        SendOutputTo(out);
        InstallSignalHandlers();
        termios t{};
        ArmTerminalRestore(t, kReset);
        DisarmTerminalRestore();
        raise(SIGABRT);
        std::_Exit(5);
      },
      testing::KilledBySignal(SIGABRT), "");
  EXPECT_EQ(ReadFile(out), "");
}

TEST(SignalsDeathTest, AFirstEndSignalWhileTheGameWritesToTheTerminalEndsAtOnce) {
  // The write may never end (the terminal's output stopped): the handler
  // gives the terminal back and ends the game itself.
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string out = TempPath("writing");
    EXPECT_EXIT(
        {
          SendOutputTo(out);
          InstallSignalHandlers();
          termios t{};
          ArmTerminalRestore(t, kReset);
          TerminalOutput writing;
          raise(s);
          std::_Exit(5);
        },
        testing::ExitedWithCode(128 + s), "")
        << s;
    EXPECT_EQ(ReadFile(out), kReset) << s;
  }
}

TEST(SignalsDeathTest, AnEndSignalBeforeAWriteThatNoWaitSawEndsTheGameAtTheWrite) {
  // It came while the game was busy: the write it then starts may never
  // end, so the game gives the terminal back and ends there.
  const std::string out = TempPath("before");
  EXPECT_EXIT(
      {
        SendOutputTo(out);
        InstallSignalHandlers();
        termios t{};
        ArmTerminalRestore(t, kReset);
        raise(SIGTERM);
        TerminalOutput writing;
        std::_Exit(5);
      },
      testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_EQ(ReadFile(out), kReset);
}

TEST(SignalsDeathTest, OnTheWayOutOfASignalTheGameStillWrites) {
  // A wait saw the signal: the game's own restore writes as it leaves.
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        raise(SIGTERM);
        try {
          ThrowIfInterrupted();
        } catch (const Interrupted&) {
        }
        { TerminalOutput writing; }
        std::_Exit(PendingSignal() == SIGTERM ? 45 : 5);
      },
      testing::ExitedWithCode(45), "");
}

TEST(SignalsDeathTest, AnEndSignalAfterTheWriteOnlySetsTheFlag) {
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        { TerminalOutput writing; }
        raise(SIGTERM);
        std::_Exit(PendingSignal() == SIGTERM ? 45 : 5);
      },
      testing::ExitedWithCode(45), "");
}

// A child that dies of SIGQUIT or SIGSEGV leaves no core behind.
void NoCore() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// A pseudo-terminal whose far end the test holds: the game's side becomes
// the child's standard input and output.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && (grantpt(master_) != 0 || unlockpt(master_) != 0)) {
      close(master_);
      master_ = -1;
    }
    if (master_ >= 0) name_ = ptsname(master_);
  }
  ~PseudoTerminal() {
    if (master_ >= 0) close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  bool ok() const { return master_ >= 0; }

  // In the child: the terminal as standard input and output, in raw modes
  // (as the game's), with the modes it had kept in `saved`.
  void TakeInChild(termios& saved) const {
    NoCore();
    setsid();
    const int fd = open(name_.c_str(), O_RDWR);
    if (fd < 0) std::_Exit(2);
    dup2(fd, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }

  // Everything the child wrote, until it is dead and nothing is left.
  std::string ReadUntilClosed() const {
    std::string bytes;
    for (;;) {
      pollfd in{master_, POLLIN, 0};
      if (poll(&in, 1, 2000) <= 0) return bytes;
      char chunk[4096];
      const ssize_t n = read(master_, chunk, sizeof chunk);
      if (n <= 0) return bytes;
      bytes.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // The game's side's modes, read through a descriptor of the test's own.
  termios ModesNow() const {
    termios t{};
    const int fd = open(name_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
      tcgetattr(fd, &t);
      close(fd);
    }
    return t;
  }

 private:
  int master_ = -1;
  std::string name_;
};

// Waits at most a few seconds for the child; kills it if it is still there
// (it hangs on the terminal).
int WaitBounded(pid_t child) {
  int status = 0;
  for (int i = 0; i < 500; ++i) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(Signals, ACrashGivesBackATerminalWhoseOutputWasStopped) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    termios saved{};
    pty.TakeInChild(saved);
    InstallSignalHandlers();
    ArmTerminalRestore(saved, kReset);
    // What Ctrl+S under IXON would do: nothing written goes out now.
    tcflow(STDOUT_FILENO, TCOOFF);
    raise(SIGQUIT);
    std::_Exit(5);
  }
  const std::string shown = pty.ReadUntilClosed();
  const int status = WaitBounded(child);
  ASSERT_NE(status, -1) << "the handler hung on the stopped terminal";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
  EXPECT_TRUE(EndsWith(shown, kReset)) << shown;
}

TEST(Signals, ASecondQuitWaitsUntilTheFirstHasGivenTheTerminalBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    termios saved{};
    pty.TakeInChild(saved);
    InstallSignalHandlers();
    ArmTerminalRestore(saved, kReset);
    // A terminal that takes no more for the moment: the handler's reset
    // string has to wait for room.
    const int fd = open(ttyname(STDOUT_FILENO), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    const std::string filler(1024, 'x');
    while (write(fd, filler.data(), filler.size()) > 0) {
    }
    if (write(ready[1], "r", 1) != 1) std::_Exit(3);
    raise(SIGQUIT);
    std::_Exit(5);
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  // The first handler is waiting for room by now; the second SIGQUIT comes
  // while it does, and only then does the terminal take bytes again.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(child, SIGQUIT);
  const std::string shown = pty.ReadUntilClosed();
  const int status = WaitBounded(child);
  ASSERT_NE(status, -1);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
  EXPECT_TRUE(EndsWith(shown, kReset)) << shown.substr(shown.size() > 40 ? shown.size() - 40 : 0);
  // And the modes it had before.
  const termios after = pty.ModesNow();
  EXPECT_NE(after.c_lflag & ICANON, 0U);
  EXPECT_NE(after.c_lflag & ECHO, 0U);
  EXPECT_NE(after.c_iflag & ICRNL, 0U);
  EXPECT_NE(after.c_oflag & ONLCR, 0U);
}

class StartupProbe : public test::TempDirTest {};

TEST_F(StartupProbe, TheFileSystemsProbeHasTheNameTheHandlersRemove) {
  // A directory of that name in the way (a file there would be taken for
  // a killed game's probe and removed): the probe cannot make its own.
  EXPECT_EXIT(
      {
        if (chdir(dir_.c_str()) != 0) std::_Exit(2);
        if (mkdir(StartupProbeName().c_str(), 0700) != 0) std::_Exit(3);
        PosixFileSystem files;
        const DirectoryProbe probe = files.ProbeCurrentDirectory();
        std::_Exit(!probe.writable && probe.error == SystemError(EEXIST) ? 46 : 6);
      },
      testing::ExitedWithCode(46), "");
}

TEST_F(StartupProbe, ASignalThatEndsTheGameRemovesTheProbe) {
  struct Case {
    const char* what;
    int first;
    int second;  // 0: none
  } cases[] = {{"SIGQUIT", SIGQUIT, 0},
               {"SIGSEGV", SIGSEGV, 0},
               {"SIGTERM twice", SIGTERM, SIGTERM},
               {"SIGINT, then SIGHUP", SIGINT, SIGHUP}};
  for (const Case& c : cases) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      NoCore();
      if (chdir(dir_.c_str()) != 0) std::_Exit(2);
      InstallSignalHandlers();
      // As the probe has it while it tries the directory.
      std::ofstream(StartupProbeName()) << "\n";
      raise(c.first);
      if (c.second != 0) raise(c.second);
      std::_Exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128)) << c.what << " " << status;
    EXPECT_EQ(Entries(), std::vector<std::string>{}) << c.what;
  }
}

}  // namespace
}  // namespace bolanova
