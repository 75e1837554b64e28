#include "web/web_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>

#include "web/page_bridge.hpp"

namespace bolanova {

namespace {
constexpr int kErrorSize = 256;
constexpr const char* kProbeName = ".bolanova-probe.tmp";

// A file of the saved games' folder itself (the current directory), not of
// another folder of the search path.
bool InSavesFolder(const std::string& path) { return !path.empty() && path.find('/') == std::string::npos; }

}  // namespace

bool WebFileSystem::IsSavedGame(const std::string& path) const {
  const std::string_view ending = savedGameEnding_;
  if (!InSavesFolder(path) || path.size() <= ending.size()) return false;
  const std::string_view end = std::string_view(path).substr(path.size() - ending.size());
  for (std::size_t i = 0; i < end.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != std::tolower(static_cast<unsigned char>(ending[i])))
      return false;
  return true;
}

// The browser's memory needs no fsync, and Emscripten's would start a
// write to IndexedDB of its own from code that cannot yield; the saved
// games reach IndexedDB through Persist, one file at a time. One page is one process: no
// other writer holds a lock.
int WebFileSystem::WebWriteCalls::Sync(int) { return 0; }
int WebFileSystem::WebWriteCalls::Lock(int, bool) { return 0; }

std::string WebFileSystem::Place(const std::string& path) const {
  if (path == scratchFile_) return JoinPath(kScratchDirectory, path);
  return path;
}

// The saved games live in the persistent storage: a change it refused is
// not saved there, and the page's memory goes back to what the storage
// holds.
Result<> WebFileSystem::Persist(const std::string& path) {
  if (!InSavesFolder(path)) return Result<>::Done();
  char error[kErrorSize] = {};
  if (bolanova_store_save(path.c_str(), error, kErrorSize) != 0) return Result<>::Failed(Cp850String::FromUtf8(error));
  return Result<>::Done();
}

Result<FileLines> WebFileSystem::ReadLines(const std::string& path, const ReadLimit& limit) {
  Result<FileLines> result = files_.ReadLines(Place(path), limit);
  if (result.ok && IsSavedGame(path)) progress_.Loaded();
  return result;
}

Result<Written> WebFileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string placed = Place(path);
  Result<Written> result = files_.WriteLines(placed, lines);
  if (!result.ok || placed != path) return result;
  if (Result<> kept = Persist(path); !kept.ok) return Result<Written>::Failed(std::move(kept.error));
  if (IsSavedGame(path)) progress_.Saved();
  return result;
}

Result<> WebFileSystem::Remove(const std::string& path) {
  const std::string placed = Place(path);
  Result<> result = files_.Remove(placed);
  if (!result.ok || placed != path) return result;
  return Persist(path);
}

bool WebFileSystem::IsRegularFile(const std::string& path) { return files_.IsRegularFile(Place(path)); }
FileStamp WebFileSystem::Stamp(const std::string& path) { return files_.Stamp(Place(path)); }

std::vector<std::string> WebFileSystem::List(const std::string& directory, const std::string& pattern) {
  // The saved games' folder is listed as the storage holds it, with what
  // another tab of the page saved meanwhile; when the storage cannot be
  // read, as the page last knew it.
  if (directory.empty() || directory == ".") {
    char error[kErrorSize] = {};
    bolanova_read_saves(error, kErrorSize);
  }
  return files_.List(directory, pattern);
}

// The terminal edition's probe, in memory: made, written and removed,
// with no fsync (which would start a write to IndexedDB of its own).
DirectoryProbe WebFileSystem::ProbeCurrentDirectory() {
  DirectoryProbe probe;
  char cwd[256] = {};
  probe.path = ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  const int fd = ::open(kProbeName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    probe.error = SystemError(errno);
    return probe;
  }
  const char byte = '\n';
  int failure = ::write(fd, &byte, 1) == 1 ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (::unlink(kProbeName) != 0 && failure == 0) failure = errno;
  probe.writable = failure == 0;
  if (failure != 0) probe.error = SystemError(failure);
  return probe;
}

}  // namespace bolanova
