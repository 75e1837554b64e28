#pragma once
#include <string>
#include <utility>

#include "platform/files.hpp"
#include "web/web_progress.hpp"

namespace bolanova {

// Emscripten's file system as the game sees it: the current directory is
// the saved games' folder, kept in the browser's persistent storage
// (IndexedDB) one file at a time: a file changed is written there (with
// what other tabs wrote read back) and the folder is read again before it
// is listed, so that no tab's write ever takes away another's file; the
// bundled data set is read-only in memory, and the scratch file lives in
// memory only.
class WebFileSystem final : public FileSystem {
 public:
  // A saved game written or read is told to `progress` (the game is kept);
  // `scratchFile` is the name the game gives its scratch file (Settings),
  // and a saved game's name ends in `savedGameEnding` (any case).
  WebFileSystem(WebProgress& progress, std::string scratchFile, std::string savedGameEnding)
      : progress_(progress), scratchFile_(std::move(scratchFile)), savedGameEnding_(std::move(savedGameEnding)) {}
  Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) override;
  Result<Written> WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  Result<> Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  FileStamp Stamp(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  // The saved games' folder is in the page's memory and always takes a
  // file; a storage that refuses them is told at the save, as a failed
  // save.
  DirectoryProbe ProbeCurrentDirectory() override;
  std::string CurrentDirectory() override { return files_.CurrentDirectory(); }

 private:
  // The scratch file goes to memory, everything else where it is asked.
  std::string Place(const std::string& path) const;
  // A file of the saved games' folder itself whose name ends as a saved
  // game's.
  bool IsSavedGame(const std::string& path) const;
  // A change of a file of the saved games' folder reaches the persistent
  // storage, or why not (reported as the change's failure).
  static Result<> Persist(const std::string& path);
  // The terminal edition's writes (a temporary file renamed over the old
  // one), less what the browser has no use for.
  class WebWriteCalls final : public WriteCalls {
   public:
    int Sync(int fd) override;
    int Lock(int fd, bool wait) override;
  };
  WebProgress& progress_;
  std::string scratchFile_;
  std::string savedGameEnding_;
  WebWriteCalls calls_;
  PosixFileSystem files_{calls_};
};

inline constexpr const char* kSavesDirectory = "/saves";
inline constexpr const char* kScratchDirectory = "/scratch";
inline constexpr const char* kDataDirectory = "/data";

}  // namespace bolanova
