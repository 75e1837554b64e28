#include "terminal/signals.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

#include "platform/keyboard.hpp"

namespace bolanova {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr std::size_t kResetCapacity = 256;
constexpr int kSignalExitBase = 128;

// What a signal handler may touch: only these, all set up before the
// handlers can need them. (A signal handler has no way to reach an object,
// so this is the one place that keeps state outside one.)
volatile std::sig_atomic_t gPending = 0;
volatile std::sig_atomic_t gArmed = 0;
struct termios gSaved;
char gReset[kResetCapacity];
std::size_t gResetLength = 0;

void RestoreTerminalFromHandler() {
  if (gArmed == 0) return;
  gArmed = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSaved);
  std::size_t done = 0;
  while (done < gResetLength) {
    const ssize_t n = write(STDOUT_FILENO, gReset + done, gResetLength - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

extern "C" void OnEndSignal(int signal) {
  if (gPending != 0) {
    RestoreTerminalFromHandler();
    _exit(kSignalExitBase + signal);
  }
  gPending = signal;
}

extern "C" void OnCrashSignal(int signal) {
  RestoreTerminalFromHandler();
  // SA_RESETHAND has put the default action back: die of the same signal.
  raise(signal);
}

}  // namespace

void InstallSignalHandlers() {
  struct sigaction end {};
  end.sa_handler = OnEndSignal;
  sigemptyset(&end.sa_mask);
  end.sa_flags = 0;  // no SA_RESTART: the blocked read must return
  for (int s : kEndSignals) sigaction(s, &end, nullptr);

  struct sigaction crash {};
  crash.sa_handler = OnCrashSignal;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int s : kCrashSignals) sigaction(s, &crash, nullptr);
}

int PendingSignal() { return gPending; }

void ThrowIfInterrupted() {
  if (const int s = gPending; s != 0) throw Interrupted{s};
}

void ArmTerminalRestore(const termios& saved, std::string_view resetBytes) {
  gArmed = 0;
  gSaved = saved;
  gResetLength = std::min(resetBytes.size(), kResetCapacity);
  std::copy_n(resetBytes.data(), gResetLength, gReset);
  gArmed = 1;
}

void DisarmTerminalRestore() { gArmed = 0; }

}  // namespace bolanova
