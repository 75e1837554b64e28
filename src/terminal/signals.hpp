#pragma once
// The program's own signal handling. SIGINT, SIGTERM and SIGHUP only set a
// flag: the blocked key read returns, and the program leaves through its
// normal way out, which restores the terminal. A second such signal while
// the first is still pending ends the program at once (after restoring the
// terminal), so that a game stuck in a computation can still be stopped;
// so does the first while the game is writing to the terminal, a write that
// may never end (a terminal whose output was stopped). Crashes (SIGSEGV,
// SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT) restore the terminal modes and
// write a reset string prepared in advance, then die of the same signal.
// A handler never waits on the terminal: the modes are set at once
// (TCSANOW), stopped output is started again, and the reset string is
// written without blocking, for a bounded time. While one handler restores
// the terminal, every other fatal signal waits, so a second Ctrl+\ cannot
// cut the restore short. A handler that ends the program also removes the
// start-up probe of the current directory, should it be under way. A SIGCONT, whatever stopped the game, is noted for a
// redraw. Where the full-screen terminal takes Ctrl+Z over
// (InstallStopHandler), SIGTSTP only sets a flag as well: it stops the game
// at its next wait, once curses has given the terminal back
// (StopUntilContinued).

#include <string>
#include <string_view>

struct termios;

namespace bolanova {

// Installs the handlers; call before curses starts, so that curses leaves
// SIGINT and SIGTERM to us.
void InstallSignalHandlers();
// Ctrl+Z's handler (unless SIGTSTP was ignored at start); call before
// curses starts, so that curses does not stop the game from inside a
// handler, in the middle of whatever it was drawing.
void InstallStopHandler();

// The signal asked to end the program, or 0.
int PendingSignal();

// A descriptor that becomes readable whenever one of the signals above or a
// change of the window's size (SIGWINCH) arrives, for a wait that must wake
// then (poll it with the terminal); -1 before InstallSignalHandlers.
int SignalWakeFd();
// Empties it once woken.
void DrainSignalWake();
// True once after the window changed size.
bool TakeWindowChange();
// True once after a stop was asked for (SIGTSTP). Never while the game is
// in its session leader's process group (run by exec, or by a shell without
// job control): no shell would take the terminal back, and the system
// itself ignores the stop.
bool TakeStopRequest();
// True once after the game was continued (SIGCONT).
bool TakeContinued();
// Stops the process as the stop signal would have, and returns once it is
// continued.
void StopUntilContinued();

// Throws Interrupted{signal} when a signal asked the program to end.
void ThrowIfInterrupted();

// What a crash or a second interrupt restores: the terminal modes saved
// before curses started, and the bytes that leave the terminal usable
// (attributes off, cursor shown, the normal screen back). Copied into
// storage the handler can use without allocating.
void ArmTerminalRestore(const termios& saved, std::string_view resetBytes);
// The terminal was restored the normal way: nothing left for a handler to do.
void DisarmTerminalRestore();

// While one lives, the game is writing to the terminal (or changing its
// modes): a signal that asks the program to end ends it from the handler,
// since the write may never return.
class TerminalOutput {
 public:
  TerminalOutput();
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

 private:
  int outer_;
};

// Starts the terminal's output again if something stopped it (tcflow), so
// that what is written on the way out goes through.
void ResumeTerminalOutput();

}  // namespace bolanova
