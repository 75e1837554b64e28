#include "terminal/signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/keyboard.hpp"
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

}  // namespace
}  // namespace bolanova
