#pragma once
// Platform doubles that need no test framework, shared by the unit tests
// and the fuzz targets: a clock that advances on every reading and an
// in-memory file system.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"

namespace bolanova::test {

// Every reading advances the clock by `step` hundredths (1 by default). A
// sleep moves it on so that the next reading shows the moment asked for.
class FakeClock final : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override { return date; }
  void SleepUntil(TimeInMinute moment) override;
  std::int64_t MonotonicHundredths() override { return now; }
  void SetTime(int h, int m, int s, int hundredths) { now = ((h * 60 + m) * 60 + s) * 100 + hundredths; }
  std::int64_t now = 0;  // hundredths since midnight
  int step = 1;
  int readings = 0;
  int sleeps = 0;
  // When set, a sleep runs this instead of moving the clock on: a sleep
  // cut short, a clock set meanwhile, a suspend.
  std::function<void(FakeClock&, TimeInMinute)> onSleep;
  Date date{2026, 9, 1};
};

// An in-memory tree of files. Paths are used as given ("./x" and "x" are the
// same file).
class MemoryFileSystem final : public FileSystem {
 public:
  ReadResult ReadLines(const std::string& path) override;
  WriteResult WriteLines(const std::string& path, const std::vector<std::string>& lines) override;
  WriteResult Remove(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override;
  DirectoryProbe ProbeCurrentDirectory() override { return {probeError.empty(), currentDirectory, probeError}; }

  // Adds a file from raw bytes (code page 850, any line ends).
  void Add(const std::string& path, std::string_view contents) { files[Normal(path)] = std::string(contents); }
  // Adds a file from lines (UTF-8 in the test, stored as code page 850, CR LF).
  void AddLines(const std::string& path, const std::vector<std::string>& utf8Lines);
  bool Has(const std::string& path) const { return files.count(Normal(path)) != 0; }
  const std::string& Contents(const std::string& path) const { return files.at(Normal(path)); }
  static std::string Normal(const std::string& path);

  std::map<std::string, std::string> files;
  std::map<std::string, std::string> failReads;    // path -> error
  std::map<std::string, std::string> failWrites;   // path -> error
  std::map<std::string, std::string> failRemoves;  // path -> error
  // A path here reads back these bytes instead of what the file holds: a
  // disk that hands back other data.
  std::map<std::string, std::string> replaceReads;
  int writes = 0;
  // The current directory, and the error of a write there ("" when it can be
  // written).
  std::string currentDirectory = "/home/jogador";
  std::string probeError;
};

}  // namespace bolanova::test
