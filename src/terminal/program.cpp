#include "terminal/program.hpp"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "terminal/curses_terminal.hpp"
#include "terminal/locale.hpp"
#include "terminal/messages.hpp"
#include "terminal/options.hpp"
#include "terminal/recorders.hpp"
#include "terminal/report.hpp"
#include "terminal/settings_from_options.hpp"
#include "terminal/signals.hpp"
#include "terminal/system_clock.hpp"

namespace bolanova {

namespace {

// The terminal edition: its services, the game, and the terminal given back.
int Play(const Options& options, Settings settings, std::deque<int> scriptedKeys) {
  SystemClock clock;
  ToneChain tones;
  std::unique_ptr<KeyWaitLog> waits;
  std::string error;
  if (!OpenToneChain(options, clock, tones, error) ||
      (!options.keyWaitLog.empty() && !(waits = KeyWaitLog::Open(options.keyWaitLog, error)))) {
    Report(error);
    return 1;
  }
  InstallSignalHandlers();
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(error);
  if (!terminal) {
    Report(error);
    return 1;
  }
  Keyboard* keys = terminal.get();
  if (waits) {
    waits->Around(*terminal);
    keys = waits.get();
  }
  // A key script replays a game: its keys come first, then the keyboard's.
  ScriptedKeys keyboard(std::move(scriptedKeys), keys);
  Screen screen;
  SeededRandom random;
  PosixFileSystem files;
  const GameOutcome outcome = RunGame(Services{screen, *terminal, keyboard, clock, *tones.tone, random, files},
                                      std::move(settings), RunOptions{options.soundOn});
  terminal->Restore();
  if (!outcome.message.empty()) Report(outcome.message);
  return outcome.status;
}

}  // namespace

int RunProgram(int argc, char** argv) {
  // The locale first: it decides how every message is written, as well as
  // the screen's and the keys' character set.
  SetUpLocale();
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const Options options = ReadOptions(
      arguments, [](const char* name) { return std::getenv(name); }, error);
  // A usage error is the caller's: status 2, before anything else happens.
  if (options.unknownArgument) {
    WriteText(stderr, UnknownArgumentText("bolanova", *options.unknownArgument));
    return 2;
  }
  if (!error.empty()) {
    Report(error);
    return 1;
  }
  Settings settings = SettingsFromOptions(options);
  switch (options.mode) {
    case Options::Mode::Help: WriteText(stdout, UsageText("bolanova", settings.dataDir)); return 0;
    case Options::Mode::Version: WriteText(stdout, VersionText(BuildVersion())); return 0;
    case Options::Mode::Play: break;
  }
  std::deque<int> scriptedKeys;
  if (!options.keys.empty() && !ReadKeyScriptFile(options.keys, scriptedKeys, error)) {
    Report(error);
    return 1;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Report("a entrada e a saída padrão têm de ser um terminal");
    return 1;
  }
  return Play(options, std::move(settings), std::move(scriptedKeys));
}

}  // namespace bolanova
