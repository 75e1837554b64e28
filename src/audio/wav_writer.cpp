/*
 * Keeps a WAV file open and appends samples behind a header that is rewritten in place. The
 * constructor writes a header for zero samples, Append grows the data and its byte count, and
 * Finish puts that count into the header. The first error sets a lasting flag that stops both
 * appending and header updates. The writer owns the file handle and closes it on destruction.
 */
#include "audio/wav_writer.hpp"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/files.hpp"

namespace bolanova {
namespace {

constexpr int kHeaderBytes = 44;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;

void Put16(unsigned char* at, std::uint16_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

Result<std::unique_ptr<WavWriter>> WavWriter::Create(const std::string& path, int sampleRate) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return Result<std::unique_ptr<WavWriter>>::Failed(FileError(path, SystemError(errno)));
  // The writer owns f from here, so the failure return below closes it too.
  auto writer = std::make_unique<WavWriter>(f, sampleRate);
  if (writer->Failed()) return Result<std::unique_ptr<WavWriter>>::Failed(FileError(path, SystemError(errno)));
  return Result<std::unique_ptr<WavWriter>>::Done(std::move(writer));
}

WavWriter::WavWriter(std::FILE* file, int sampleRate) : file_(file), sampleRate_(sampleRate) {
  WriteHeader();
  if (std::fflush(file_) != 0) failed_ = true;
}

WavWriter::~WavWriter() {
  Finish();
  std::fclose(file_);
}

void WavWriter::WriteHeader() {
  std::array<unsigned char, kHeaderBytes> h{};
  std::memcpy(&h[0], "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
  Put32(&h[4], 36 + dataBytes_);
  std::memcpy(&h[8], "WAVE", 4);
  std::memcpy(&h[12], "fmt ", 4);
  Put32(&h[16], 16);
  Put16(&h[20], kPcm);
  Put16(&h[22], kChannels);
  Put32(&h[24], static_cast<std::uint32_t>(sampleRate_));
  Put32(&h[28], static_cast<std::uint32_t>(sampleRate_) * kBlockAlign);
  Put16(&h[32], kBlockAlign);
  Put16(&h[34], kBitsPerSample);
  std::memcpy(&h[36], "data", 4);
  Put32(&h[40], dataBytes_);
  // The last seek returns to the end, so that the next Append continues the data and does not
  // overwrite it.
  if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h.data(), 1, h.size(), file_) != h.size() ||
      std::fseek(file_, 0, SEEK_END) != 0)
    failed_ = true;
}

void WavWriter::Append(const std::int16_t* samples, std::size_t count) {
  if (failed_) return;
  // kMaxDataBytes is odd, so halving rounds down to whole samples: an empty file has room for
  // 2147483629. Samples beyond that are dropped without setting failed_.
  const std::size_t room = (kMaxDataBytes - dataBytes_) / 2;
  if (count > room) count = room;
  // Little-endian on disk whatever the machine's byte order.
  std::array<unsigned char, 2 * 1024> bytes;
  while (count > 0) {
    const std::size_t n = count < bytes.size() / 2 ? count : bytes.size() / 2;
    for (std::size_t i = 0; i < n; ++i) Put16(&bytes[2 * i], static_cast<std::uint16_t>(samples[i]));
    // A short write is not added to dataBytes_, and the flag keeps Finish from touching the
    // header, which keeps its last written sizes.
    if (std::fwrite(bytes.data(), 1, 2 * n, file_) != 2 * n) {
      failed_ = true;
      return;
    }
    dataBytes_ += static_cast<std::uint32_t>(2 * n);
    samples += n;
    count -= n;
  }
}

void WavWriter::Finish() {
  if (failed_) return;
  WriteHeader();
  if (std::fflush(file_) != 0) failed_ = true;
}

}  // namespace bolanova
