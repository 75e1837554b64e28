#include "web/web_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "season/scratch_file.hpp"
#include "web/page_bridge.hpp"

namespace bolanova {

namespace {
constexpr int kErrorSize = 256;
constexpr const char* kTemporarySuffix = ".tmp";

// The file's bytes go to a temporary file beside it, renamed over it once
// whole. There is no fsync: in the browser's memory it means nothing, and
// Emscripten's would start a write to IndexedDB of its own; the saved
// games reach IndexedDB through Persist.
WriteResult WriteWhole(const std::string& path, const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& line : lines) {
    data += line;
    data += "\r\n";
  }
  const std::string temp = path + kTemporarySuffix;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return {false, std::strerror(errno)};
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put <= 0) {
      const std::string error = std::strerror(put < 0 ? errno : ENOSPC);
      ::close(fd);
      ::unlink(temp.c_str());
      return {false, error};
    }
    done += static_cast<std::size_t>(put);
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string error = std::strerror(errno);
    ::unlink(temp.c_str());
    return {false, error};
  }
  return {true, {}};
}
}  // namespace

std::string WebFileSystem::Place(const std::string& path) {
  if (path == kScratchFileName) return JoinPath(kScratchDirectory, path);
  return path;
}

WriteResult WebFileSystem::Persist(WriteResult result) {
  if (!result.ok) return result;
  char error[kErrorSize] = {};
  if (bolanova_sync_saves(false, error, kErrorSize) != 0) return {false, error};
  return result;
}

ReadResult WebFileSystem::ReadLines(const std::string& path) { return files_.ReadLines(Place(path)); }

WriteResult WebFileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string placed = Place(path);
  WriteResult result = WriteWhole(placed, lines);
  return placed == path ? Persist(std::move(result)) : result;
}

WriteResult WebFileSystem::Remove(const std::string& path) {
  const std::string placed = Place(path);
  WriteResult result = files_.Remove(placed);
  return placed == path ? Persist(std::move(result)) : result;
}

bool WebFileSystem::IsRegularFile(const std::string& path) { return files_.IsRegularFile(Place(path)); }

std::vector<std::string> WebFileSystem::List(const std::string& directory, const std::string& pattern) {
  // The saved games' folder is listed as the storage holds it, with what
  // another tab of the page saved meanwhile; when the storage cannot be
  // read, as the page last knew it.
  if (directory.empty() || directory == ".") {
    char error[kErrorSize] = {};
    bolanova_sync_saves(true, error, kErrorSize);
  }
  return files_.List(directory, pattern);
}

}  // namespace bolanova
