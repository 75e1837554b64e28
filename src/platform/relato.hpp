#pragma once
// The relato: a watched match said aloud as it happens, like football on
// the radio. It says the announcer's lines of the match (the kick-off, each
// shot, each goal with its score, half time, the end) and nothing else of
// the game, through a voice, into where the sound goes, and it keeps up
// with the match: a shot that was no goal is left unsaid when it would
// start more than a few seconds after it happened; the goals, half time and
// the end are always said. It is silent while the game's sound is off.
//
// Every line is synthesised on the game's thread, at the moment it is
// announced (a line takes a few milliseconds), so the game stays one
// thread; the sound device's callback only plays what is ready.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/announcing.hpp"
#include "platform/clock.hpp"

namespace bolanova {

// A speech synthesiser.
class Voice {
 public:
  virtual ~Voice() = default;
  // The samples' rate, per second.
  virtual int SampleRate() const = 0;
  // `line` (code page 850) said: 16-bit mono samples, none when the voice
  // cannot say it.
  virtual std::vector<std::int16_t> Say(const std::string& line) = 0;
};

// Where what is said is heard: the sound device, a WAV file.
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  // Samples at `rate` to be heard from `start` (the clock's monotonic
  // hundredths, `now` or later: after what is still being heard).
  virtual void Play(const std::vector<std::int16_t>& samples, int rate, std::int64_t start, std::int64_t now) = 0;
};

class Relato {
 public:
  // A shot that was no goal is not said more than this after it happened.
  static constexpr std::int64_t kLongestLagHundredths = 400;
  // A breath between two lines said one after the other.
  static constexpr std::int64_t kPauseHundredths = 50;

  // `keepAll`: the game does not wait (BOLANOVA_NO_WAIT), so its clock
  // gives no pace to keep: every line is said, one after another.
  Relato(Voice& voice, std::vector<SpeechOutput*> outputs, Clock& clock, bool keepAll = false)
      : voice_(voice), outputs_(std::move(outputs)), clock_(clock), keepAll_(keepAll) {}

  // A line of the match as it is announced.
  void Hear(const MatchLine& line);
  // The game's sound key: off, nothing is said (what was said goes on).
  void SetSoundOn(bool on) { soundOn_ = on; }
  bool SoundOn() const { return soundOn_; }

  // For the benchmark: the lines said and left unsaid, with their delays.
  struct Said {
    MatchLine line;
    std::int64_t at = 0;     // when it was announced
    std::int64_t start = 0;  // when it is heard from; -1 when left unsaid
    std::int64_t end = 0;
  };
  const std::vector<Said>& History() const { return history_; }

 private:
  Voice& voice_;
  std::vector<SpeechOutput*> outputs_;
  Clock& clock_;
  bool keepAll_;
  bool soundOn_ = false;
  // When what was said so far has been heard.
  std::int64_t busyUntil_ = 0;
  bool begun_ = false;
  std::vector<Said> history_;
};

// The announcements of a game, of which the relato hears the match's
// lines; each goes on to the sink behind it too, if any (the screen
// reader's lines).
class RelatoSink final : public AnnouncementSink {
 public:
  RelatoSink(Relato& relato, AnnouncementSink* inner) : relato_(relato), inner_(inner) {}
  void Announce(const std::string& text, bool awaits, const Announcer& announcer) override {
    if (inner_ != nullptr) inner_->Announce(text, awaits, announcer);
    for (const MatchLine& line : announcer.MatchLines()) relato_.Hear(line);
  }

 private:
  Relato& relato_;
  AnnouncementSink* inner_;
};

}  // namespace bolanova
