#include "terminal/program.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "audio/device_tone.hpp"
#include "audio/wav_tone.hpp"
#include "core/game.hpp"
#include "platform/files.hpp"
#include "platform/key_record.hpp"
#include "platform/key_script.hpp"
#include "platform/random.hpp"
#include "platform/tone.hpp"
#include "terminal/curses_terminal.hpp"
#include "terminal/messages.hpp"
#include "terminal/options.hpp"
#include "terminal/signals.hpp"
#include "terminal/system_clock.hpp"

#ifndef BOLANOVA_INSTALLED_DATADIR
#define BOLANOVA_INSTALLED_DATADIR ""
#endif
#ifndef BOLANOVA_SOURCE_DATADIR
#define BOLANOVA_SOURCE_DATADIR ""
#endif

namespace bolanova {

namespace {

constexpr const char* kFallbackLocale = "C.UTF-8";

// Text for standard output or error, in the locale's character set.
void Write(std::FILE* stream, const std::string& utf8) { std::fputs(ForLocale(utf8, LocaleIsUtf8()).c_str(), stream); }

void Report(const std::string& message) { Write(stderr, "bolanova: " + message + "\n"); }

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ExecutableDir() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool NamesUtf8(const char* name) {
  if (name == nullptr) return false;
  const std::string s(name);
  return s.find("UTF-8") != std::string::npos || s.find("utf8") != std::string::npos ||
         s.find("utf-8") != std::string::npos || s.find("UTF8") != std::string::npos;
}

// The locale decides the character set on screen and of the keys. A UTF-8
// locale that is not installed still means a UTF-8 terminal: C.UTF-8 is
// always there on Debian.
void SetUpLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr) return;
  const char* wanted = std::getenv("LC_ALL");
  if (wanted == nullptr || *wanted == '\0') wanted = std::getenv("LC_CTYPE");
  if (wanted == nullptr || *wanted == '\0') wanted = std::getenv("LANG");
  if (NamesUtf8(wanted) && std::setlocale(LC_ALL, kFallbackLocale) != nullptr) return;
  std::setlocale(LC_ALL, "C");
}

Settings MakeSettings(const Options& options) {
  Settings s = DefaultSettings();
  const char* path = std::getenv("PATH");
  s.searchPath = SplitSearchPath(path == nullptr ? "" : path);
  s.dataDir = ChooseDataDir(
      DataDirCandidates(options.dataDir, BOLANOVA_INSTALLED_DATADIR, ExecutableDir(), BOLANOVA_SOURCE_DATADIR),
      IsDirectory);
  s.noWait = options.noWait;
  s.seed = options.seed;
  return s;
}

bool ReadKeyScript(const std::string& path, std::deque<int>& keys, std::optional<std::uint64_t>& seed) {
  PosixFileSystem files;
  const ReadResult script = files.ReadLines(path);
  if (!script.ok) {
    Report(path + ": " + script.error);
    return false;
  }
  KeyScriptError error;
  auto parsed = ParseKeyScript(script.lines, error, &seed);
  if (!parsed) {
    Report(path + ":" + std::to_string(error.line) + ": " + error.message);
    return false;
  }
  keys = std::move(*parsed);
  return true;
}

int Play(const Options& options, Settings settings, std::deque<int> scriptedKeys, KeyRecord* record) {
  SystemClock clock;
  // The device opens at the first tone: a silent game touches no sound
  // system. The WAV rendering and the log sit in front of it.
  std::unique_ptr<Tone> device = MakeDeviceTone();
  Tone* tone = device.get();
  std::unique_ptr<WavTone> wav;
  std::unique_ptr<ToneLog> log;
  std::string error;
  if (!options.toneWav.empty()) {
    wav = WavTone::Open(*tone, clock, options.toneWav, error);
    if (!wav) {
      Report(error);
      return 1;
    }
    tone = wav.get();
  }
  if (!options.toneLog.empty()) {
    log = ToneLog::Open(*tone, clock, options.toneLog, error);
    if (!log) {
      Report(error);
      return 1;
    }
    tone = log.get();
  }

  InstallSignalHandlers();
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(error);
  if (!terminal) {
    Report(error);
    return 1;
  }

  Screen screen;
  SeededRandom seeded;
  PosixFileSystem files;
  ScriptedKeys scripted(std::move(scriptedKeys), terminal.get());
  Keyboard* keyboard = &scripted;
  Random* random = &seeded;
  std::optional<RecordingKeyboard> recordedKeys;
  std::optional<RecordingRandom> recordedSeed;
  if (record != nullptr) {
    keyboard = &recordedKeys.emplace(scripted, screen, *record);
    random = &recordedSeed.emplace(seeded, *record);
  }
  // While the window is too small the game's clock stands still.
  clock.SetStandstill(terminal.get());
  const GameOutcome outcome = RunGame(Services{screen, *terminal, *keyboard, clock, *tone, *random, files},
                                      std::move(settings), RunOptions{options.soundOn});
  clock.SetStandstill(nullptr);
  terminal->Restore();
  // The farewell (and the warning about a refused saved game) stays on the
  // normal screen; a signal leaves nothing behind.
  if (outcome.end == GameOutcome::End::Quit) terminal->WriteFarewell(screen);
  if (!outcome.message.empty()) Report(outcome.message);
  if (record != nullptr && !record->Error().empty())
    Report(options.record + ": a gravação das teclas parou: " + record->Error());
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
    Write(stderr, UnknownArgumentText("bolanova", *options.unknownArgument));
    return 2;
  }
  if (!error.empty()) {
    Report(error);
    return 1;
  }
  Settings settings = MakeSettings(options);
  switch (options.mode) {
    case Options::Mode::Help: Write(stdout, UsageText("bolanova", settings.dataDir)); return 0;
    case Options::Mode::Version: Write(stdout, VersionText(BuildVersion())); return 0;
    case Options::Mode::Play: break;
  }
  // A key script replays a game: its keys come first, then the keyboard's.
  // Its seed counts unless BOLANOVA_SEED gives one.
  std::deque<int> scriptedKeys;
  std::optional<std::uint64_t> scriptSeed;
  if (!options.keys.empty() && !ReadKeyScript(options.keys, scriptedKeys, scriptSeed)) return 1;
  if (!settings.seed) settings.seed = scriptSeed;
  std::unique_ptr<KeyRecord> record;
  if (!options.record.empty()) {
    record = KeyRecord::Create(options.record, error);
    if (record == nullptr) {
      Report("BOLANOVA_RECORD: " + error);
      return 1;
    }
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Report("a entrada e a saída padrão têm de ser um terminal");
    return 1;
  }
  return Play(options, std::move(settings), std::move(scriptedKeys), record.get());
}

}  // namespace bolanova
