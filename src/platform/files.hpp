#pragma once
// Every file the game touches goes through this interface, so that tests can
// use an in-memory tree and make a write fail half way.

#include <string>
#include <vector>

#include "platform/result.hpp"
#include "platform/system_error.hpp"

namespace bolanova {

struct ReadResult {
  bool ok = false;
  Cp850String error;  // SystemError's words, when !ok
  std::vector<std::string> lines;
};

// A write or a removal: done, or SystemError's words.
using WriteResult = Result;

// Whether files can be written in the current directory.
struct DirectoryProbe {
  bool writable = false;
  std::string path;   // the directory, as the system names it
  Cp850String error;  // SystemError's words, when !writable
};

// Reading a file and probing return as soon as the system answers. A write,
// a removal or a listing may also wait on storage of the edition's own (the
// browser's, which syncs the saved games with its database): one of the
// places where the game may be held, with Keyboard::ReadKey,
// Clock::SleepUntil and Presenter::Present.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file as lines; a line may end in CR LF, LF or nothing at the
  // end of the file. Bytes are kept as they are (code page 850).
  virtual ReadResult ReadLines(const std::string& path) = 0;
  // Writes the lines, each ended by CR LF, to a temporary file in the same
  // directory, flushes it to disk and renames it over `path`: the old file
  // stays whole until the new one is complete, and the new name is on disk
  // before the write is reported done.
  virtual WriteResult WriteLines(const std::string& path, const std::vector<std::string>& lines) = 0;
  virtual WriteResult Remove(const std::string& path) = 0;
  virtual bool IsRegularFile(const std::string& path) = 0;
  // The regular, non-hidden files of a directory whose names match a pattern
  // with '*' and '?' wildcards, in the order the directory yields them.
  virtual std::vector<std::string> List(const std::string& directory, const std::string& pattern) = 0;
  // Creates, writes and removes a small file in the current directory: the
  // only sure test (permission bits do not stop root, and a full disk lets
  // an empty file be made).
  virtual DirectoryProbe ProbeCurrentDirectory() = 0;
};

// What a file that is in none of the directories searched reports.
Cp850String NotFoundError();

// "name: reason", the name as it is on disk (UTF-8) shown in code page 850.
Cp850String FileError(std::string_view path, const Cp850String& reason);

// Joins a directory and a file name ("" or "." means the current directory).
std::string JoinPath(const std::string& directory, const std::string& name);

// Looks for a regular file in each directory in turn; returns the path where
// it was found, or "" when it is nowhere. A name holding a path separator is
// never found: it could leave the directories searched.
std::string FindFile(FileSystem& files, const std::string& name, const std::vector<std::string>& directories);

// Splits a PATH-like list on ':'; empty entries mean the current directory.
std::vector<std::string> SplitSearchPath(const std::string& list);

bool MatchesPattern(const std::string& name, const std::string& pattern);

// The system calls a write is made of, one by one, so that a test can make
// any of them fail. Each returns what the system call does and leaves errno
// as it does.
class WriteCalls {
 public:
  virtual ~WriteCalls() = default;
  virtual int Create(const char* path, int mode);  // open(O_WRONLY|O_CREAT|O_EXCL)
  virtual int OpenToLock(const char* path);        // open(O_RDONLY|O_NOFOLLOW)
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
  ReadResult ReadLines(const std::string& path) override;
  WriteResult WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  WriteResult Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  DirectoryProbe ProbeCurrentDirectory() override;

 private:
  void RemoveStaleTemporaries(const std::string& path);
  WriteCalls& calls_;
};

// Splits raw file contents into lines, as ReadLines does.
std::vector<std::string> SplitLines(const std::string& contents);

}  // namespace bolanova
