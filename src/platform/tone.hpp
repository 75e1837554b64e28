#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "platform/result.hpp"

namespace bolanova {

// The speaker: start a frequency, switch to another, stop.
class Tone {
 public:
  virtual ~Tone() = default;
  virtual void Start(int frequency) = 0;
  virtual void Switch(int frequency) = 0;
  virtual void Stop() = 0;
};

class SilentTone final : public Tone {
 public:
  void Start(int) override {}
  void Switch(int) override {}
  void Stop() override {}
};

// Writes one line per tone event ("<hundredths> start <Hz>", "<hundredths>
// switch <Hz>", "<hundredths> stop") to a file, then passes the event on.
class ToneLog final : public Tone {
 public:
  ToneLog(Tone& inner, Clock& clock, std::FILE* file) : inner_(inner), clock_(clock), file_(file) {}
  ~ToneLog() override;
  // Opens the file for appending; fails, with the file and the system's
  // reason, when it cannot be opened.
  static Result<std::unique_ptr<ToneLog>> Open(Tone& inner, Clock& clock, const std::string& path);
  void Start(int frequency) override;
  void Switch(int frequency) override;
  void Stop() override;

 private:
  void Log(const char* event, int frequency);
  Tone& inner_;
  Clock& clock_;
  std::FILE* file_;
};

}  // namespace bolanova
