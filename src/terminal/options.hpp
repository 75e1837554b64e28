#pragma once
// The command line and the environment the program starts with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace bolanova {

struct Options {
  enum class Mode { Play, Help, Version } mode = Mode::Play;
  bool soundOn = false;       // "-sound" or "--sound"
  bool screenReader = false;  // "--screen-reader": line by line, for a screen reader
  bool extras = false;        // "--extras": the extras beyond the original
  bool relato = false;        // "--relato": the watched match said aloud
  // "--screen-reader=completo": the same, nothing summed up (every line of a
  // watched match's commentary), for a listener who lets the game wait.
  bool screenReaderFull = false;
  // "--desktop": started from the desktop's menu, the game keeps its files
  // in the user's data directory instead of the current one.
  bool desktop = false;
  std::optional<std::uint64_t> seed;  // BOLANOVA_SEED
  bool noWait = false;                // BOLANOVA_NO_WAIT
  std::string toneLog;                // BOLANOVA_TONE_LOG, "" for none
  std::string toneWav;                // BOLANOVA_TONE_WAV, "" for none
  std::string speechWav;              // BOLANOVA_SPEECH_WAV, the relato's WAV, "" for none
  std::string dataDir;                // BOLANOVA_DATADIR, "" for none
  std::string keys;                   // BOLANOVA_KEYS, a key script, "" for none
  std::string keyWaitLog;             // BOLANOVA_KEY_WAIT_LOG, a line per wait for a key, "" for none
  std::string record;                 // BOLANOVA_RECORD, "" for none

  // The first argument the game does not know, if there is one.
  std::optional<std::string> unknownArgument;
};

// Looks up an environment variable; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Reads the arguments (argv[1] on) and the environment. An argument the
// game does not know is kept in `unknownArgument` (the environment is then
// not read); an unusable value of a variable fails, saying which and why.
Result<Options> ReadOptions(const std::vector<std::string>& arguments, const Environment& environment);

// The game's data directory: the first of the candidates that is a
// directory, or "" when none is.
std::string ChooseDataDir(const std::vector<std::string>& candidates,
                          const std::function<bool(const std::string&)>& isDirectory);

// Where the data directory is looked for, in order: BOLANOVA_DATADIR; beside
// the executable's directory, share/games/bolanova (a system's games
// layout: /usr/games and /usr/share/games) and share/bolanova (bin/ and
// share/), so that an installation finds its own data wherever it was put;
// the directory the game was configured to install to; and in a build tree
// the source tree's data/. Empty entries are left out.
std::vector<std::string> DataDirCandidates(const std::string& fromEnvironment, const std::string& installed,
                                           const std::string& executableDir, const std::string& sourceTree);

// The text of --help (naming the data directory found), in UTF-8; its
// first lines, the synopsis and the switches, are also what an unknown
// argument is answered with.
std::string UsageText(const std::string& programName, const std::string& dataDir);
std::string SynopsisText(const std::string& programName);
// The answer to an unknown argument: what it was, then the synopsis.
std::string UnknownArgumentText(const std::string& programName, const std::string& argument);

// "Bolanova 1.1", then the build's own version in brackets when there is
// one ("Bolanova 1.1 (v1.1-3-g01a9053)"), and a line end.
std::string VersionText(const std::string& buildVersion);
// The build's own version: the packager's, or git describe of the source
// at build time, or "".
std::string BuildVersion();

}  // namespace bolanova
