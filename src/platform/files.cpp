#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bolanova {

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory == ".") return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string FindFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return "";
  for (const auto& dir : directories) {
    std::string path = JoinPath(dir, name);
    if (files.IsRegularFile(path)) return path;
  }
  return "";
}

std::vector<std::string> SplitSearchPath(const std::string& list) {
  std::vector<std::string> out;
  std::string current;
  for (char c : list) {
    if (c == ':') {
      out.push_back(current.empty() ? "." : current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!list.empty()) out.push_back(current.empty() ? "." : current);
  return out;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  // Iterative glob with backtracking on the last '*'.
  std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> SplitLines(const std::string& contents) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    char c = contents[i];
    if (c == '\n') {
      if (!current.empty() && current.back() == '\r') current.pop_back();
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
    } else {
      current.push_back(c);
      pending = true;
    }
  }
  if (pending) {
    if (!current.empty() && current.back() == '\r') current.pop_back();
    lines.push_back(std::move(current));
  }
  return lines;
}

ReadResult PosixFileSystem::ReadLines(const std::string& path) {
  ReadResult result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = std::strerror(errno);
    return result;
  }
  std::string contents;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = std::strerror(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  result.lines = SplitLines(contents);
  result.ok = true;
  return result;
}

namespace {
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}
}  // namespace

WriteResult PosixFileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteResult result;
  std::string data;
  for (const auto& line : lines) {
    data += line;
    data += "\r\n";
  }
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    result.error = std::strerror(errno);
    return result;
  }
  ::fchmod(fd, 0644);
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    result.error = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return result;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    result.error = std::strerror(errno);
    ::unlink(temp.c_str());
    return result;
  }
  result.ok = true;
  return result;
}

WriteResult PosixFileSystem::Remove(const std::string& path) {
  WriteResult result;
  if (::unlink(path.c_str()) != 0) {
    result.error = std::strerror(errno);
    return result;
  }
  result.ok = true;
  return result;
}

DirectoryProbe PosixFileSystem::ProbeCurrentDirectory() {
  DirectoryProbe probe;
  std::vector<char> cwd(4096);
  probe.path = ::getcwd(cwd.data(), cwd.size()) != nullptr ? cwd.data() : ".";
  const std::string name = ".bolanova-" + std::to_string(::getpid()) + ".tmp";
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    probe.error = std::strerror(errno);
    return probe;
  }
  const char byte = '\n';
  int failure = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (::unlink(name.c_str()) != 0 && failure == 0) failure = errno;
  probe.writable = failure == 0;
  if (failure != 0) probe.error = std::strerror(failure);
  return probe;
}

bool PosixFileSystem::IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> PosixFileSystem::List(const std::string& directory, const std::string& pattern) {
  std::vector<std::string> out;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return out;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    if (!MatchesPattern(name, pattern)) continue;
    if (IsRegularFile(JoinPath(directory, name))) out.push_back(name);
  }
  ::closedir(dir);
  return out;
}

}  // namespace bolanova
