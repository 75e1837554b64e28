#include "terminal/signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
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
