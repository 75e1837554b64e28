/*
 * Brackets each blocking read of the wrapped keyboard with a wait line and a key line that share
 * one number; byte reports arriving before the next wait carry that number too.
 */
#include "platform/key_wait_log.hpp"

#include <cerrno>
#include <cstring>

#include "platform/files.hpp"

namespace bolanova {

KeyWaitLog::~KeyWaitLog() {
  if (file_ == nullptr) return;
  std::fputs("end\n", file_);
  std::fclose(file_);
}

Result<std::unique_ptr<KeyWaitLog>> KeyWaitLog::Open(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (f == nullptr) return Result<std::unique_ptr<KeyWaitLog>>::Failed(FileError(path, SystemError(errno)));
  return Result<std::unique_ptr<KeyWaitLog>>::Done(std::make_unique<KeyWaitLog>(f));
}

int KeyWaitLog::ReadKey(const Awaited& awaited) {
  std::fprintf(file_, "%lld wait %s\n", ++waits_, Describe(awaited).c_str());
  // Flushed before the read blocks; otherwise the wait could sit in the buffer, unseen by whoever
  // follows the file.
  std::fflush(file_);
  // Without a keyboard there is no key to wait for: the game ends as when a
  // key script runs out.
  if (inner_ == nullptr) throw Interrupted{};
  // An Interrupted thrown from this read leaves the wait without a key line.
  const int k = inner_->ReadKey(awaited);
  std::fprintf(file_, "%lld key %d\n", waits_, k);
  std::fflush(file_);
  return k;
}

void KeyWaitLog::Took(std::size_t bytes, std::size_t keys) {
  std::fprintf(file_, "%lld input %zu %zu\n", waits_, bytes, keys);
  std::fflush(file_);
}

void KeyWaitLog::Dropped(std::size_t bytes, std::size_t keys) {
  std::fprintf(file_, "%lld drop %zu %zu\n", waits_, bytes, keys);
  std::fflush(file_);
}

}  // namespace bolanova
