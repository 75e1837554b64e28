#include "terminal/signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/files.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr std::size_t kResetCapacity = 256;
constexpr std::size_t kProbeCapacity = 64;
constexpr int kSignalExitBase = 128;
// The reset string gets this many tries of at most kWritePatienceMs each
// while the terminal takes no more: a handler waits a bounded time.
constexpr int kWriteTries = 10;
constexpr int kWritePatienceMs = 50;

// What a signal handler may touch: only these, all set up before the
// handlers can need them. (A signal handler has no way to reach an object,
// so this is the one place that keeps state outside one.)
volatile std::sig_atomic_t gPending = 0;
volatile std::sig_atomic_t gArmed = 0;
volatile std::sig_atomic_t gInOutput = 0;
// The game is on its way out of a signal (a wait has seen it): its own
// restore and farewell may write.
volatile std::sig_atomic_t gLeaving = 0;
struct termios gSaved;
char gReset[kResetCapacity];
std::size_t gResetLength = 0;
// A descriptor of the handler's own on the terminal, open without
// blocking (standard output's own open file is the shell's too, and must
// keep its flags); -1 where the terminal could not be opened again.
int gTerminalOut = -1;
char gProbe[kProbeCapacity] = "";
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

// Every signal that ends the program, and SIGTTOU: a game in the
// background restores the terminal's modes instead of being stopped.
sigset_t FatalSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndSignals) sigaddset(&set, s);
  for (int s : kCrashSignals) sigaddset(&set, s);
  sigaddset(&set, SIGTTOU);
  return set;
}

// Writes without ever blocking: through the handler's own descriptor, or
// else through standard output made non-blocking for the moment.
void WriteReset() {
  int fd = gTerminalOut;
  int flags = -1;
  if (fd < 0) {
    fd = STDOUT_FILENO;
    flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return;
  }
  std::size_t done = 0;
  for (int tries = 0; done < gResetLength && tries < kWriteTries;) {
    const ssize_t n = write(fd, gReset + done, gResetLength - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
    ++tries;
    pollfd out{fd, POLLOUT, 0};
    poll(&out, 1, kWritePatienceMs);
  }
  if (flags >= 0) fcntl(fd, F_SETFL, flags);
}

void RestoreTerminalFromHandler() {
  if (gArmed == 0) return;
  gArmed = 0;
  const int savedErrno = errno;
  tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
  tcflow(STDOUT_FILENO, TCOON);
  WriteReset();
  errno = savedErrno;
}

// The probe removes its file itself; only an end in the middle of it would
// leave the file behind. The name holds this process's id: it is no one
// else's.
void RemoveProbe() {
  if (gProbe[0] != '\0') unlink(gProbe);
}

[[noreturn]] void EndFromHandler(int signal) {
  RestoreTerminalFromHandler();
  RemoveProbe();
  _exit(kSignalExitBase + signal);
}

extern "C" void OnEndSignal(int signal) {
  if (gPending != 0 || gInOutput != 0) EndFromHandler(signal);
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
  RemoveProbe();
  // Die of the same signal: its default action back, raised while it is
  // still blocked, then let through alone (any other fatal signal that came
  // meanwhile stays blocked, and dies with the process).
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  _exit(kSignalExitBase + signal);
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
  const std::string probe = StartupProbeName();
  if (probe.size() < kProbeCapacity) std::memcpy(gProbe, probe.c_str(), probe.size() + 1);
  struct sigaction end {};
  end.sa_handler = OnEndSignal;
  // One ending at a time: a handler that restores the terminal is never
  // cut short by the next signal.
  end.sa_mask = FatalSignals();
  end.sa_flags = 0;  // no SA_RESTART: the blocked read must return
  for (int s : kEndSignals) sigaction(s, &end, nullptr);
  // Ours before curses starts, so that curses leaves it to us.
  struct sigaction winch = end;
  winch.sa_handler = OnWindowChange;
  sigemptyset(&winch.sa_mask);
  sigaction(SIGWINCH, &winch, nullptr);
  // A stop and a continuation need not cut short a write to the terminal:
  // the waits wake through the self-pipe, and a sleep ends all the same.
  struct sigaction resumed = winch;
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
  crash.sa_mask = FatalSignals();
  crash.sa_flags = 0;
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
  if (const int s = gPending; s != 0) {
    gLeaving = 1;
    throw Interrupted{s};
  }
}

void ArmTerminalRestore(const termios& saved, std::string_view resetBytes) {
  if (gTerminalOut < 0 && isatty(STDOUT_FILENO) == 1) {
    char name[256];
    if (ttyname_r(STDOUT_FILENO, name, sizeof name) == 0)
      gTerminalOut = open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  }
  // Armed all the while: a signal meanwhile waits for the new bytes.
  const sigset_t fatal = FatalSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &fatal, &before);
  gSaved = saved;
  gResetLength = std::min(resetBytes.size(), kResetCapacity);
  std::copy_n(resetBytes.data(), gResetLength, gReset);
  gArmed = 1;
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void DisarmTerminalRestore() { gArmed = 0; }

TerminalOutput::TerminalOutput() : outer_(gInOutput) {
  gInOutput = 1;
  // A signal that came while the game was busy elsewhere, before any wait
  // saw it: the write to come may never return (the terminal's output
  // stopped), so it ends the game now, as one that lands in the write does.
  if (const int s = gPending; s != 0 && gLeaving == 0) EndFromHandler(s);
}

TerminalOutput::~TerminalOutput() { gInOutput = outer_; }

void ResumeTerminalOutput() { tcflow(STDOUT_FILENO, TCOON); }

}  // namespace bolanova
