/*
 * Records tone events in a file with their time, and forwards them to another Tone. Each event is
 * logged before it is passed on, so its time is taken before the inner tone acts.
 */
#include <cerrno>
#include <cstring>

#include "platform/files.hpp"
#include "platform/tone.hpp"

namespace bolanova {

ToneLog::~ToneLog() {
  if (file_ != nullptr) std::fclose(file_);
}

Result<std::unique_ptr<ToneLog>> ToneLog::Open(Tone& inner, Clock& clock, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  // The reason is taken from errno, straight after the failed fopen.
  if (f == nullptr) return Result<std::unique_ptr<ToneLog>>::Failed(FileError(path, SystemError(errno)));
  return Result<std::unique_ptr<ToneLog>>::Done(std::make_unique<ToneLog>(inner, clock, f));
}

void ToneLog::Log(const char* event, int frequency) {
  long long t = clock_.MonotonicHundredths();
  // A negative frequency means the event has none, as Stop passes -1.
  if (frequency >= 0)
    std::fprintf(file_, "%lld %s %d\n", t, event, frequency);
  else
    std::fprintf(file_, "%lld %s\n", t, event);
  // Flushed at each event, so lines already logged outlive a crash of the game.
  std::fflush(file_);
}

void ToneLog::Start(int frequency) {
  Log("start", frequency);
  inner_.Start(frequency);
}
void ToneLog::Switch(int frequency) {
  Log("switch", frequency);
  inner_.Switch(frequency);
}
void ToneLog::Stop() {
  Log("stop", -1);
  inner_.Stop();
}

}  // namespace bolanova
