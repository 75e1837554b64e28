#include "terminal/program.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "platform/announcing.hpp"
#include "platform/files.hpp"
#include "platform/key_record.hpp"
#include "platform/random.hpp"
#include "platform/system_error.hpp"
#include "terminal/curses_terminal.hpp"
#include "terminal/desktop_dir.hpp"
#include "terminal/line_terminal.hpp"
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

// A failure that ends the program: told on standard error, status 1.
template <typename Message>
int Failed(const Message& message) {
  Report(message);
  return 1;
}

// The terminal edition: its services, the game, and the terminal given back.
int Play(const Options& options, Settings settings, std::deque<int> scriptedKeys, KeyRecord* record) {
  SystemClock clock;
  ToneChain tones;
  std::unique_ptr<KeyWaitLog> waits;
  if (const Result<> opened = OpenToneChain(options, clock, tones); !opened.ok) return Failed(opened.error);
  RelatoChain relato;
  if (const Result<> opened = OpenRelatoChain(options, clock, tones, relato); !opened.ok) return Failed(opened.error);
  // Without a voice the game plays on silent, and says why once, where it
  // stays in view (under the full screen, it is there again at the end).
  if (!relato.unheard.empty())
    WriteText(stderr, "bolanova: sem relato: " + Utf8String::FromCp850(relato.unheard) + "\n");
  if (!options.keyWaitLog.empty()) {
    Result<std::unique_ptr<KeyWaitLog>> log = KeyWaitLog::Open(options.keyWaitLog);
    if (!log.ok) return Failed(log.error);
    waits = std::move(log.value);
  }
  // Files named in the environment are opened by now, where it named them.
  if (options.desktop) {
    const Result<> entered =
        EnterFilesDir(DesktopFilesDir([](const char* name) { return std::getenv(name); }, AccountHome()));
    if (!entered.ok) return Failed(entered.error);
  }
  InstallSignalHandlers();
  // The full screen, or for a screen reader line by line.
  std::unique_ptr<CursesTerminal> terminal;
  std::unique_ptr<LineTerminal> lines;
  if (options.screenReader) {
    Result<std::unique_ptr<LineTerminal>> opened = LineTerminal::Open();
    if (!opened.ok) return Failed(opened.error);
    lines = std::move(opened.value);
  } else {
    Result<std::unique_ptr<CursesTerminal>> opened = CursesTerminal::Open();
    if (!opened.ok) return Failed(opened.error);
    terminal = std::move(opened.value);
  }
  Presenter& shown = lines ? static_cast<Presenter&>(*lines) : *terminal;
  Keyboard& typed = lines ? static_cast<Keyboard&>(*lines) : *terminal;
  Screen screen;
  SeededRandom seeded;
  PosixFileSystem files;
  if (waits) {
    waits->Around(typed);
    if (terminal) terminal->WatchInput(waits.get());
  }
  // A key script replays a game: its keys come first, then the keyboard's.
  ScriptedKeys scripted(std::move(scriptedKeys), waits ? static_cast<Keyboard*>(waits.get()) : &typed);
  Keyboard* keyboard = &scripted;
  Random* random = &seeded;
  std::optional<RecordingKeyboard> recordedKeys;
  std::optional<RecordingRandom> recordedSeed;
  if (record != nullptr) {
    keyboard = &recordedKeys.emplace(scripted, screen, *record);
    random = &recordedSeed.emplace(seeded, *record);
  }
  Presenter* presenter = &shown;
  Clock* gameClock = &clock;
  std::optional<Announcing> announcing;
  // The relato hears the announcer's lines of a watched match; the screen
  // reader's lines go on to the terminal.
  std::optional<RelatoSink> relatoSink;
  AnnouncementSink* sink = lines.get();
  if (relato.relato) sink = &relatoSink.emplace(*relato.relato, lines.get());
  if (sink != nullptr) {
    announcing.emplace(shown, *keyboard, clock, *sink,
                       options.screenReaderFull ? Announcer::Detail::Full : Announcer::Detail::Short);
    presenter = &announcing->presenter();
    keyboard = &announcing->keyboard();
    gameClock = &announcing->clock();
  }
  // While the window is too small the game's clock stands still (lines
  // fit any window).
  clock.SetStandstill(terminal.get());
  // A relato is sound: it starts with the sound on, and the sound key
  // silences it with the tones.
  RunOptions run{.soundOn = options.soundOn || options.relato, .watch = {}, .soundSwitched = {}};
  if (relato.relato) run.soundSwitched = [&relato](bool on) { relato.relato->SetSoundOn(on); };
  const GameOutcome outcome = RunGame(Services{screen, *presenter, *keyboard, *gameClock, *tones.tone, *random, files},
                                      std::move(settings), run);
  clock.SetStandstill(nullptr);
  // The farewell is said as the full screen leaves it in view.
  if (announcing && outcome.end == GameOutcome::End::Quit) {
    announcing->presenter().Present(screen);
    announcing->Flush();
  }
  if (lines) lines->Restore();
  if (terminal) {
    terminal->Restore();
    // The farewell (and the warning about a refused saved game) stays on
    // the normal screen; a signal leaves nothing behind.
    if (outcome.end == GameOutcome::End::Quit) terminal->WriteFarewell(screen);
  }
  if (!outcome.message.empty()) Report(outcome.message);
  if (record != nullptr && !record->Error().empty())
    Report(FileError(options.record, "a gravação das teclas parou: "_cp + record->Error()));
  return outcome.status;
}

// Started from the desktop's menu, the game's terminal window closes as the
// game ends: a failure stays in view until the player has read it.
void HoldTheWindowOpen() {
  WriteText(stderr, "Prima Enter para fechar a janela.\n");
  // The terminal is the shell's again: a line, or a signal (the window
  // closed), ends it.
  for (int c = 0; c != '\n' && c != EOF && PendingSignal() == 0;) c = std::getchar();
}

// --help and --version: the text on standard output, and status 0 only
// when all of it got there (a full disk, a closed standard output).
int Show(const Utf8String& text, const char* what) {
  const int error = WriteTextChecked(stdout, text);
  if (error == 0) return 0;
  const Cp850String reason = error == EBADF ? "a saída padrão não está aberta para escrita"_cp : SystemError(error);
  return Failed(Cp850String::FromUtf8(what) + " não foi escrita: "_cp + reason);
}

}  // namespace

int RunProgram(int argc, char** argv) {
  // The locale first: it decides how every message is written, as well as
  // the screen's and the keys' character set.
  SetUpLocale();
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Result<Options> given = ReadOptions(arguments, [](const char* name) { return std::getenv(name); });
  if (!given.ok) return Failed(given.error);
  const Options& options = given.value;
  // A usage error is the caller's: status 2, before anything else happens.
  if (options.unknownArgument) {
    WriteText(stderr, Utf8String(UnknownArgumentText("bolanova", *options.unknownArgument)));
    return 2;
  }
  Settings settings = SettingsFromOptions(options);
  switch (options.mode) {
    case Options::Mode::Help: return Show(Utf8String(UsageText("bolanova", settings.dataDir)), "a ajuda");
    case Options::Mode::Version: return Show(Utf8String(VersionText(BuildVersion())), "a versão");
    case Options::Mode::Play: break;
  }
  // The script's seed counts unless BOLANOVA_SEED gives one.
  std::deque<int> scriptedKeys;
  std::optional<std::uint64_t> scriptSeed;
  if (!options.keys.empty()) {
    if (const Result<> read = ReadKeyScriptFile(options.keys, scriptedKeys, scriptSeed); !read.ok)
      return Failed(read.error);
  }
  if (!settings.seed) settings.seed = scriptSeed;
  std::unique_ptr<KeyRecord> record;
  if (!options.record.empty()) {
    Result<std::unique_ptr<KeyRecord>> created = KeyRecord::Create(options.record);
    if (!created.ok) return Failed("BOLANOVA_RECORD: "_cp + created.error);
    record = std::move(created.value);
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return Failed("a entrada e a saída padrão têm de ser um terminal");
  const int status = Play(options, std::move(settings), std::move(scriptedKeys), record.get());
  if (options.desktop && status == 1) HoldTheWindowOpen();
  return status;
}

}  // namespace bolanova
