#include "terminal/signals.hpp"

#include <fcntl.h>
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
volatile std::sig_atomic_t gWindowChanged = 0;
volatile std::sig_atomic_t gStopAsked = 0;
volatile std::sig_atomic_t gContinued = 0;
// The self-pipe: a handler writes a byte, so that a wait on the terminal
// (poll) wakes even when the signal came just before it began.
int gWakeRead = -1;
int gWakeWrite = -1;

void Wake() {
  if (gWakeWrite < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gWakeWrite, &byte, 1);  // a full pipe wakes all the same
}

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
  Wake();
}

extern "C" void OnWindowChange(int) {
  gWindowChanged = 1;
  Wake();
}

extern "C" void OnStopSignal(int) {
  gStopAsked = 1;
  Wake();
}

extern "C" void OnContinue(int) {
  gContinued = 1;
  Wake();
}

extern "C" void OnCrashSignal(int signal) {
  RestoreTerminalFromHandler();
  // SA_RESETHAND has put the default action back: die of the same signal.
  raise(signal);
}

}  // namespace

void InstallSignalHandlers() {
  if (gWakeRead < 0) {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      gWakeRead = fds[0];
      gWakeWrite = fds[1];
    }
  }
  struct sigaction end {};
  end.sa_handler = OnEndSignal;
  sigemptyset(&end.sa_mask);
  end.sa_flags = 0;  // no SA_RESTART: the blocked read must return
  for (int s : kEndSignals) sigaction(s, &end, nullptr);
  // Ours before curses starts, so that curses leaves it to us.
  struct sigaction winch = end;
  winch.sa_handler = OnWindowChange;
  sigaction(SIGWINCH, &winch, nullptr);
  // A stop and a continuation need not cut short a write to the terminal:
  // the waits wake through the self-pipe, and a sleep ends all the same.
  struct sigaction resumed = end;
  resumed.sa_handler = OnContinue;
  resumed.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &resumed, nullptr);

  // A write past the file-size limit (ulimit -f) fails with EFBIG, as a full
  // disk does, and the save says so, instead of the signal ending the game
  // with the terminal left raw.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);

  struct sigaction crash {};
  crash.sa_handler = OnCrashSignal;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int s : kCrashSignals) sigaction(s, &crash, nullptr);
}

void InstallStopHandler() {
  // Ctrl+Z stays ignored where the game was started with it ignored.
  struct sigaction stop {};
  if (sigaction(SIGTSTP, nullptr, &stop) != 0 || stop.sa_handler == SIG_IGN) return;
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = SA_RESTART;  // as the continuation's
  sigaction(SIGTSTP, &stop, nullptr);
}

int PendingSignal() { return gPending; }

int SignalWakeFd() { return gWakeRead; }

void DrainSignalWake() {
  char bytes[64];
  if (gWakeRead >= 0)
    while (read(gWakeRead, bytes, sizeof bytes) > 0) {
    }
}

bool TakeWindowChange() {
  const bool changed = gWindowChanged != 0;
  gWindowChanged = 0;
  return changed;
}

bool TakeStopRequest() {
  const bool asked = gStopAsked != 0;
  gStopAsked = 0;
  return asked && getpgrp() != getsid(0);
}

bool TakeContinued() {
  const bool continued = gContinued != 0;
  gContinued = 0;
  return continued;
}

void StopUntilContinued() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  raise(SIGTSTP);  // the process stops here, until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
}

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
