#pragma once
// Every file the game touches goes through this interface, so that tests can
// use an in-memory tree and make a write fail half way.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"
#include "platform/system_error.hpp"

namespace bolanova {

// A file's lines, as far as a ReadLimit let the reading go.
struct FileLines {
  std::vector<std::string> lines;
  // The reading stopped at the limit's byte bound before it had all the
  // lines it wanted: the file's lines are too long, and those after the
  // bound are missing (a line it did not reach is not an empty one).
  bool cut = false;
};

// How much of a file a reader uses: at most `lines` lines, each kept to its
// first `lineBytes` bytes (the rest of a longer line is passed over), and
// nothing past the first `bytes` bytes of the file. What lies beyond is never
// read, so a huge file costs no more than a small one.
struct ReadLimit {
  std::size_t lines = std::numeric_limits<std::size_t>::max();
  std::size_t lineBytes = std::numeric_limits<std::size_t>::max();
  std::size_t bytes = std::numeric_limits<std::size_t>::max();
};

// The bytes a text line of the game's files may take: 255 characters of
// UTF-8 (up to three bytes each for what code page 850 holds) and a byte
// order mark, with room to spare.
inline constexpr std::size_t kTextLineBytes = 1024;
// A data file's lines, bounded: `lines` lines of kTextLineBytes, and at most
// 16 KiB read for each line used (a file of one huge line stops there).
constexpr ReadLimit TextFileLimit(std::size_t lines) {
  return ReadLimit{lines, kTextLineBytes, lines * std::size_t{16384}};
}

// A write that is done: the new file is in place.
struct Written {
  // False when the system could not confirm that it is on the disk (the
  // close of the file, or the open or sync of its directory, failed after
  // the rename): a power cut may still lose it.
  bool synced = true;
  Cp850String syncError;  // SystemError's words, when !synced
};

// The name, in the current directory, of the small file with which
// PosixFileSystem::ProbeCurrentDirectory tries the directory at start-up
// (it holds the process's id); a signal handler that ends the program
// removes it.
std::string StartupProbeName();

// Whether files can be written in the current directory, and read there.
struct DirectoryProbe {
  bool writable = false;
  std::string path;   // the directory, as the system names it
  Cp850String error;  // SystemError's words, when !writable
  // The directory can be written but not listed or opened (a mode such as
  // 0333): saved games cannot be listed there, and a save cannot be synced.
  bool listable = true;
  Cp850String listError;  // SystemError's words, when !listable
};

// Which file a name stands for, and which version of it: two stamps differ
// when the file was replaced or changed.
struct FileStamp {
  bool found = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  // Not a regular file, but something of that name is there: a directory,
  // a FIFO, a device (found is false).
  bool notRegular = false;
  bool operator==(const FileStamp&) const = default;
};

// Reading a file and probing return as soon as the system answers. A write,
// a removal or a listing may also wait on storage of the edition's own (the
// browser's, which syncs the saved games with its database): one of the
// places where the game may be held, with Keyboard::ReadKey,
// Clock::SleepUntil and Presenter::Present.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The file as lines, as far as `limit` lets; a line may end in CR LF, LF
  // or nothing at the end of the file. Bytes are kept as they are (code page
  // 850). Only a regular file is read: a FIFO, a device or a directory is
  // refused, and opening one never waits.
  virtual Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) = 0;
  // Writes the lines, each ended by CR LF, to a temporary file in the same
  // directory, flushes it to disk and renames it over `path`: the old file
  // stays whole until the new one is complete, and the new name is on disk
  // before the write is reported done.
  virtual Result<Written> WriteLines(const std::string& path, const std::vector<std::string>& lines) = 0;
  virtual Result<> Remove(const std::string& path) = 0;
  virtual bool IsRegularFile(const std::string& path) = 0;
  // The stamp of a regular file; found is false for anything else, and
  // notRegular tells whether the name stands for anything else. Never opens
  // what it looks at.
  virtual FileStamp Stamp(const std::string& path) = 0;
  // The regular, non-hidden files of a directory whose names match a pattern
  // with '*' and '?' wildcards, in the order the directory yields them (a
  // list shown to the player sorts them with ListedBefore).
  virtual std::vector<std::string> List(const std::string& directory, const std::string& pattern) = 0;
  // The current directory, as the system names it.
  virtual std::string CurrentDirectory() = 0;
  // Creates, writes and removes a small file in the current directory: the
  // only sure test (permission bits do not stop root, and a full disk lets
  // an empty file be made).
  virtual DirectoryProbe ProbeCurrentDirectory() = 0;
};

// What a file that is in none of the directories searched reports.
Cp850String NotFoundError();
// What a name that is not a regular file (a FIFO, a device) reports.
Cp850String NotRegularFileError();

// "name: reason", the name as it is on disk (UTF-8) shown in code page 850.
Cp850String FileError(std::string_view path, const Cp850String& reason);
// "linha N: reason": where a reader refused a file's contents (N from 1).
Cp850String LineError(std::size_t line, const Cp850String& reason);

// Joins a directory and a file name ("" or "." means the current directory).
std::string JoinPath(const std::string& directory, const std::string& name);

// Looks for a regular file in each directory in turn; returns the path where
// it was found, or "" when it is nowhere. A name holding a path separator is
// never found: it could leave the directories searched.
std::string FindFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories);

// Whether one of the directories holds something of that name that is not a
// regular file (a directory, a FIFO, a device), which FindFile passes over.
// Nothing is opened. A name holding a path separator is never looked at.
bool HasNotRegularFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories);

// Splits a PATH-like list on ':'; empty entries mean the current directory.
std::vector<std::string> SplitSearchPath(const std::string& list);

// Whether a name matches a pattern in which '*' stands for any run of
// characters and '?' for any one; in the name they are characters like any
// other ("*liga.sav" matches "*.sav").
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The order of the names in a list the player reads: by their letters
// whatever their case, and names that differ only in case by their bytes
// (capitals first). The bytes are code page 850 as shown, so accented
// letters come after "z".
bool ListedBefore(std::string_view a, std::string_view b);

// A temporary file that WriteLines makes for the file NAME is named NAME,
// kTemporaryMark and kTemporarySuffixLength letters or digits.
inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr int kTemporarySuffixLength = 6;

// Whether `name` is a temporary file that WriteLines made for the file
// `target` (a name, no directory): the target's name, ".tmp-" and exactly
// six letters or digits. Any other name is someone else's file.
bool IsTemporaryOf(std::string_view name, std::string_view target);

// The system calls a write is made of, one by one, so that a test can make
// any of them fail. Each returns what the system call does and leaves errno
// as it does.
class WriteCalls {
 public:
  virtual ~WriteCalls() = default;
  virtual int Create(const char* path, int mode);  // open(O_WRONLY|O_CREAT|O_EXCL)
  virtual int OpenToLock(const char* path);        // open(O_RDONLY|O_NOFOLLOW|O_NONBLOCK)
  virtual int OpenDirectory(const char* path);     // open(O_RDONLY|O_DIRECTORY)
  virtual int Lock(int fd, bool wait);             // flock(LOCK_EX)
  virtual long Write(int fd, const void* data, unsigned long size);
  virtual int Sync(int fd);  // fsync
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// The real file system (POSIX).
class PosixFileSystem final : public FileSystem {
 public:
  PosixFileSystem();
  explicit PosixFileSystem(WriteCalls& calls) : calls_(calls) {}
  Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) override;
  Result<Written> WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  Result<> Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  FileStamp Stamp(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  std::string CurrentDirectory() override;
  DirectoryProbe ProbeCurrentDirectory() override;

  // A temporary file younger than this is never taken for a stale one: its
  // writer may have created it and not yet locked it.
  static constexpr int kStaleAfterSeconds = 10;

 private:
  void RemoveStaleTemporaries(const std::string& path);
  WriteCalls& calls_;
};

// Splits raw file contents into lines, as ReadLines does.
std::vector<std::string> SplitLines(const std::string& contents, const ReadLimit& limit = {});

// Gathers lines from a file's bytes as they come, within a ReadLimit.
class LineCollector {
 public:
  explicit LineCollector(const ReadLimit& limit) : limit_(limit) {}
  // Takes the next bytes of the file; false once the limit is reached and
  // nothing more is wanted.
  bool Feed(const char* data, std::size_t size);
  // The lines, the last one kept if the file ended without a line end.
  std::vector<std::string> Finish();
  // The byte bound ended the reading before all the lines wanted had ended.
  bool Cut() const { return cut_; }

 private:
  void EndLine();
  void DropLineEnd();
  ReadLimit limit_;
  std::vector<std::string> lines_;
  std::string current_;
  bool pending_ = false;
  bool done_ = false;
  bool cut_ = false;
  std::size_t seen_ = 0;      // bytes of the file
  std::size_t lineSeen_ = 0;  // bytes of the current line
};

}  // namespace bolanova
