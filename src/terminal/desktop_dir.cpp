/*
 * Works out the directory for the game's files from the environment, with the account's home as a
 * fallback, then creates it and makes it current. The path must be settled before EnterFilesDir
 * runs, since an empty one is its sign that no home was found. Afterwards relative file names
 * resolve inside that directory.
 */
#include "terminal/desktop_dir.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.hpp"
#include "platform/system_error.hpp"

namespace bolanova {

namespace {

constexpr mode_t kPrivateDir = 0700;

// Unset and empty variables both come back as "", so callers test only for empty.
std::string Get(const Environment& environment, const char* name) {
  const char* v = environment(name);
  return v == nullptr ? std::string() : std::string(v);
}

// The size test keeps a lone "/" from becoming "".
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// mkdir -p: each missing directory on the way is made.
Result<> MakeDirectories(const std::string& path) {
  // Searching from index 1 skips the root slash: "/a/b" tries "/a", then "/a/b" when no slash is
  // left.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
    // A part ending in "/" comes from a doubled or trailing slash and was already handled. EEXIST
    // also covers a plain file, which the later chdir rejects.
    if (!part.empty() && part.back() != '/' && mkdir(part.c_str(), kPrivateDir) != 0 && errno != EEXIST)
      return Result<>::Failed(FileError(part, SystemError(errno)));
    if (slash == std::string::npos) return Result<>::Done();
  }
}

}  // namespace

std::string DesktopFilesDir(const Environment& environment, const std::string& accountHome) {
  const std::string dataHome = Get(environment, "XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') return WithoutTrailingSlashes(dataHome) + "/bolanova";
  std::string home = Get(environment, "HOME");
  if (home.empty()) home = accountHome;
  if (home.empty()) return {};
  // A home of "/" is dropped so the result does not start with "//".
  return (home == "/" ? std::string() : WithoutTrailingSlashes(home)) + "/.local/share/bolanova";
}

std::string AccountHome() {
  // getpwuid's record may be overwritten by a later call, so the path is returned as a copy.
  const passwd* entry = getpwuid(getuid());
  return entry == nullptr || entry->pw_dir == nullptr ? std::string() : std::string(entry->pw_dir);
}

Result<> EnterFilesDir(const std::string& path) {
  if (path.empty())
    return Result<>::Failed("não sei onde guardar os jogos: nem XDG_DATA_HOME nem HOME estão definidos"_cp);
  if (const Result<> made = MakeDirectories(path); !made.ok) return made;
  // Something else by that name (a file) is caught here.
  if (chdir(path.c_str()) != 0) return Result<>::Failed(FileError(path, SystemError(errno)));
  return Result<>::Done();
}

}  // namespace bolanova
