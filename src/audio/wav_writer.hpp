#pragma once
// A 16-bit mono PCM WAV file written as it grows. The header is made valid
// again by Finish(), so that a file read while the game still runs, or left
// behind by a crash, plays up to the last Finish().

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/result.hpp"

namespace bolanova {

class WavWriter {
 public:
  // The largest data chunk the 32-bit sizes of the header can describe.
  static constexpr std::uint32_t kMaxDataBytes = 0xFFFFFFFFu - 36u;

  // Creates (or empties) the file and writes the header of an empty sound.
  // Fails, naming the file and the system's error, when it cannot.
  static Result<std::unique_ptr<WavWriter>> Create(const std::string& path, int sampleRate);

  WavWriter(std::FILE* file, int sampleRate);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Appends samples; past the largest size a WAV file can hold they are
  // dropped. After a write error nothing more is written.
  void Append(const std::int16_t* samples, std::size_t count);
  // Writes the sizes into the header and flushes.
  void Finish();

  int SampleRate() const { return sampleRate_; }
  std::uint32_t SampleCount() const { return dataBytes_ / 2; }
  bool Failed() const { return failed_; }

 private:
  void WriteHeader();

  std::FILE* file_;
  int sampleRate_;
  std::uint32_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace bolanova
