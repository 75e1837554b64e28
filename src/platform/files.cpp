#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace bolanova {

Cp850String NotFoundError() { return SystemError(ENOENT); }

Cp850String FileError(std::string_view path, const Cp850String& reason) {
  return Cp850String::FromUtf8(path) + ": "_cp + reason;
}
Cp850String LineError(std::size_t line, const Cp850String& reason) {
  return Cp850String("linha " + std::to_string(line) + ": ") + reason;
}
Cp850String NotRegularFileError() { return "não é um ficheiro normal"_cp; }

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory == ".") return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

namespace {
// A name of a file in a directory, which cannot lead out of it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
}  // namespace

std::string FindFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories) {
  if (!IsPlainName(name)) return "";
  for (const auto& dir : directories) {
    std::string path = JoinPath(dir, name);
    if (files.IsRegularFile(path)) return path;
  }
  return "";
}

bool HasNotRegularFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories) {
  if (!IsPlainName(name)) return false;
  return std::any_of(directories.begin(), directories.end(),
                     [&](const std::string& dir) { return files.Stamp(JoinPath(dir, name)).notRegular; });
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
  // Matches as far as it can; on a mismatch goes back to the last '*' of the
  // pattern and lets it take one more character of the name.
  std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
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

namespace {
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool BytesBefore(std::string_view a, std::string_view b, bool fold) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(fold ? Folded(a[i]) : a[i]);
    const auto y = static_cast<unsigned char>(fold ? Folded(b[i]) : b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}
}  // namespace

bool ListedBefore(std::string_view a, std::string_view b) {
  if (BytesBefore(a, b, true)) return true;
  if (BytesBefore(b, a, true)) return false;
  return BytesBefore(a, b, false);
}

bool LineCollector::Feed(const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size && !done_; ++i) {
    if (seen_ == limit_.bytes) break;
    ++seen_;
    const char c = data[i];
    if (c == '\n') {
      EndLine();
      continue;
    }
    pending_ = true;
    ++lineSeen_;
    if (current_.size() < limit_.lineBytes) current_.push_back(c);
  }
  if (seen_ == limit_.bytes && !done_) {
    done_ = true;
    cut_ = lines_.size() < limit_.lines;
  }
  return !done_;
}

void LineCollector::EndLine() {
  if (lines_.size() >= limit_.lines) {
    done_ = true;
    return;
  }
  DropLineEnd();
  lines_.push_back(std::move(current_));
  current_.clear();
  pending_ = false;
  lineSeen_ = 0;
  if (lines_.size() >= limit_.lines) done_ = true;
}

// The CR of a CR LF; a line cut short keeps a CR it holds in its middle.
void LineCollector::DropLineEnd() {
  if (current_.size() == lineSeen_ && !current_.empty() && current_.back() == '\r') current_.pop_back();
}

std::vector<std::string> LineCollector::Finish() {
  if (pending_ && lines_.size() < limit_.lines) {
    DropLineEnd();
    lines_.push_back(std::move(current_));
  }
  pending_ = false;
  current_.clear();
  return std::move(lines_);
}

std::vector<std::string> SplitLines(const std::string& contents, const ReadLimit& limit) {
  LineCollector lines(limit);
  lines.Feed(contents.data(), contents.size());
  return lines.Finish();
}

Result<FileLines> PosixFileSystem::ReadLines(const std::string& path, const ReadLimit& limit) {
  using Read = Result<FileLines>;
  // Never waits: a FIFO opened without a writer, or a device, would block
  // the open (and the game with it) for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Read::Failed(SystemError(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Read::Failed(SystemError(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Read::Failed(S_ISDIR(st.st_mode) ? SystemError(EISDIR) : NotRegularFileError());
  }
  LineCollector lines(limit);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Read::Failed(SystemError(error));
    }
    if (got == 0 || !lines.Feed(buffer, static_cast<std::size_t>(got))) break;
  }
  ::close(fd);
  const bool cut = lines.Cut();
  return Read::Done({lines.Finish(), cut});
}

int WriteCalls::Create(const char* path, int mode) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
}
int WriteCalls::OpenToLock(const char* path) {
  return ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int WriteCalls::OpenDirectory(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
int WriteCalls::Lock(int fd, bool wait) { return ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)); }
long WriteCalls::Write(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }
int WriteCalls::Sync(int fd) { return ::fsync(fd); }
int WriteCalls::Close(int fd) { return ::close(fd); }
int WriteCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int WriteCalls::Unlink(const char* path) { return ::unlink(path); }

namespace {

// A new file gets 0666 less the umask, as any program's would.
constexpr int kNewFileMode = 0666;
constexpr int kNameAttempts = 100;

WriteCalls& SystemCalls() {
  static WriteCalls calls;
  return calls;
}

bool WriteAll(WriteCalls& calls, int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const long put = calls.Write(fd, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Six letters and digits for a temporary name, different at every call.
std::string TemporarySuffix() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::uint64_t counter = 0;
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t x = (static_cast<std::uint64_t>(::getpid()) << 40) ^ static_cast<std::uint64_t>(now.tv_nsec) ^
                    (static_cast<std::uint64_t>(now.tv_sec) << 20) ^ (++counter * 0x9E3779B97F4A7C15ull);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  std::string out;
  for (int i = 0; i < kTemporarySuffixLength; ++i) {
    out += kChars[x % (sizeof(kChars) - 1)];
    x /= sizeof(kChars) - 1;
  }
  return out;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PosixFileSystem::PosixFileSystem() : calls_(SystemCalls()) {}

bool IsTemporaryOf(std::string_view name, std::string_view target) {
  const std::string_view mark = kTemporaryMark;
  if (name.size() != target.size() + mark.size() + static_cast<std::size_t>(kTemporarySuffixLength)) return false;
  if (name.substr(0, target.size()) != target || name.substr(target.size(), mark.size()) != mark) return false;
  const std::string_view suffix = name.substr(target.size() + mark.size());
  return std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A temporary file of this name that no process holds was left by a write
// that never finished (a crash, a kill, a power cut): it is removed. A
// writer holds an exclusive lock on its temporary file from just after
// creating it until its name is gone, and the lock goes with the process,
// so a lock that can be taken means no live process is writing it; a file
// younger than a few seconds may belong to a writer between its create and
// its lock, and is left alone. Only regular files of the exact pattern,
// NAME.tmp- and six letters or digits, are touched (any other name, such as
// NAME.tmp-notas.txt, is the player's own file): a link is never followed
// and anything else (a FIFO, a device, a directory) is never opened.
// Anything that goes wrong here only leaves the old file where it was: the
// write goes on.
void PosixFileSystem::RemoveStaleTemporaries(const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const std::string target = NameOf(path);
  std::vector<std::string> stale;
  if (DIR* dir = ::opendir(directory.c_str()); dir != nullptr) {
    while (const struct dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (IsTemporaryOf(name, target)) stale.push_back(name);
    }
    ::closedir(dir);
  }
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  for (const std::string& name : stale) {
    const std::string candidate = JoinPath(directory, name);
    struct stat seen {};
    if (::lstat(candidate.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) continue;
    if (seen.st_mtim.tv_sec > now.tv_sec - kStaleAfterSeconds) continue;
    const int fd = calls_.OpenToLock(candidate.c_str());
    if (fd < 0) continue;
    struct stat held {};
    struct stat again {};
    // Still the file looked at, and still under that name once locked.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_ino == seen.st_ino && held.st_dev == seen.st_dev &&
        calls_.Lock(fd, false) == 0 && ::lstat(candidate.c_str(), &again) == 0 && again.st_ino == held.st_ino &&
        again.st_dev == held.st_dev)
      calls_.Unlink(candidate.c_str());
    calls_.Close(fd);
  }
}

Result<Written> PosixFileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  using Write = Result<Written>;
  std::string data;
  for (const auto& line : lines) {
    data += line;
    data += "\r\n";
  }
  RemoveStaleTemporaries(path);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temp = path + std::string(kTemporaryMark) + TemporarySuffix();
    fd = calls_.Create(temp.c_str(), kNewFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Write::Failed(SystemError(errno));
  // A step that fails leaves the old file whole and no temporary behind.
  const auto fail = [&](int error) {
    calls_.Unlink(temp.c_str());
    calls_.Close(fd);
    return Write::Failed(SystemError(error));
  };
  if (calls_.Lock(fd, true) != 0) return fail(errno);
  if (!WriteAll(calls_, fd, data)) return fail(errno);
  if (calls_.Sync(fd) != 0) return fail(errno);
  if (calls_.Rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  // From here on the new file is in place under its name, whatever follows:
  // the write is done, and what fails now only means that the system could
  // not confirm it on the disk.
  const auto unsynced = [](int error) { return Write::Done({false, SystemError(error)}); };
  // The lock is let go only once the temporary name is gone.
  if (calls_.Close(fd) != 0) return unsynced(errno);
  // The new name is on disk only once its directory is: until then a power
  // cut can bring the old file back, or none. A file system that cannot
  // sync a directory (EINVAL) has nothing more to give.
  const int dirfd = calls_.OpenDirectory(DirectoryOf(path).c_str());
  if (dirfd < 0) return unsynced(errno);
  if (calls_.Sync(dirfd) != 0 && errno != EINVAL) {
    const int error = errno;
    calls_.Close(dirfd);
    return unsynced(error);
  }
  calls_.Close(dirfd);
  return Write::Done({});
}

Result<> PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return Result<>::Failed(SystemError(errno));
  return Result<>::Done();
}

std::string PosixFileSystem::CurrentDirectory() {
  std::vector<char> cwd(4096);
  return ::getcwd(cwd.data(), cwd.size()) != nullptr ? cwd.data() : ".";
}

std::string StartupProbeName() { return ".bolanova-" + std::to_string(::getpid()) + ".tmp"; }

DirectoryProbe PosixFileSystem::ProbeCurrentDirectory() {
  DirectoryProbe probe;
  probe.path = CurrentDirectory();
  // Listed and opened as a save does: the saved games' list reads it, and a
  // save syncs it.
  if (const int dirfd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirfd >= 0) {
    ::close(dirfd);
  } else {
    probe.listable = false;
    probe.listError = SystemError(errno);
  }
  const std::string name = StartupProbeName();
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // A probe of this very name was left by an earlier game that had this
  // process id and was killed before it could remove it: no live game owns
  // it, and the directory is no less writable for it.
  if (struct stat st{}; fd < 0 && errno == EEXIST && ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                        ::unlink(name.c_str()) == 0)
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    probe.error = SystemError(errno);
    return probe;
  }
  const char byte = '\n';
  int failure = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (::unlink(name.c_str()) != 0 && failure == 0) failure = errno;
  probe.writable = failure == 0;
  if (failure != 0) probe.error = SystemError(failure);
  return probe;
}

bool PosixFileSystem::IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileStamp PosixFileSystem::Stamp(const std::string& path) {
  FileStamp stamp;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return stamp;
  if (!S_ISREG(st.st_mode)) {
    stamp.notRegular = true;
    return stamp;
  }
  stamp.found = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return stamp;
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
