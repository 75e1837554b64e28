/*
 * Starts from the default settings and overwrites what this run decides: the search path, the data
 * directory and the options' own values.
 */
#include "terminal/settings_from_options.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.hpp"

#ifndef BOLANOVA_INSTALLED_DATADIR
#define BOLANOVA_INSTALLED_DATADIR ""
#endif
#ifndef BOLANOVA_SOURCE_DATADIR
#define BOLANOVA_SOURCE_DATADIR ""
#endif

namespace bolanova {

namespace {
// stat follows symbolic links, so a link to a directory counts as one.
bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// readlink adds no terminator, so the string is built from the returned length:
// /usr/games/bolanova gives /usr/games. A failed call gives "", which DataDirCandidates leaves
// out.
std::string ExecutableDir() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

Settings SettingsFromOptions(const Options& options) {
  Settings s = DefaultSettings();
  const char* path = std::getenv("PATH");
  s.searchPath = SplitSearchPath(path == nullptr ? "" : path);
  s.dataDir = ChooseDataDir(
      DataDirCandidates(options.dataDir, BOLANOVA_INSTALLED_DATADIR, ExecutableDir(), BOLANOVA_SOURCE_DATADIR),
      IsDirectory);
  s.noWait = options.noWait;
  // May still be unset here; RunProgram then takes the key script's seed.
  s.seed = options.seed;
  s.extras = options.extras;
  return s;
}

}  // namespace bolanova
