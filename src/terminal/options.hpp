#pragma once
// The command line and the environment the program starts with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bolanova {

struct Options {
  enum class Mode { Play, Help, Version } mode = Mode::Play;
  bool soundOn = false;               // "-sound", exactly, as the first argument
  std::optional<std::uint64_t> seed;  // BOLANOVA_SEED
  bool noWait = false;                // BOLANOVA_NO_WAIT
  std::string toneLog;                // BOLANOVA_TONE_LOG, "" for none
  std::string toneWav;                // BOLANOVA_TONE_WAV, "" for none
  std::string dataDir;                // BOLANOVA_DATADIR, "" for none
  std::string keys;                   // BOLANOVA_KEYS, a key script, "" for none
  std::string record;                 // BOLANOVA_RECORD, "" for none
};

// Looks up an environment variable; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Reads the arguments (argv[1] on) and the environment. An unusable value
// leaves a message in `error`.
Options ReadOptions(const std::vector<std::string>& arguments, const Environment& environment, std::string& error);

// The game's data directory: the first of the candidates that is a
// directory, or "" when none is.
std::string ChooseDataDir(const std::vector<std::string>& candidates,
                          const std::function<bool(const std::string&)>& isDirectory);

// Where the data directory is looked for, in order: BOLANOVA_DATADIR, the
// directory the game was installed to, <directory of the executable>/../
// share/bolanova, and in a build tree the source tree's data/. Empty
// entries are left out.
std::vector<std::string> DataDirCandidates(const std::string& fromEnvironment, const std::string& installed,
                                           const std::string& executableDir, const std::string& sourceTree);

// The text of --help (naming the data directory found) and of --version,
// in UTF-8.
std::string UsageText(const std::string& programName, const std::string& dataDir);
std::string VersionText();

}  // namespace bolanova
