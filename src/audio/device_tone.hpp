#pragma once
// The tone on the sound device. The device is opened when the first tone is
// due, not at start-up, so a game that never sounds touches no audio system.
// If it cannot be opened (no device, no sound server, any error) the game
// goes on silently, says nothing, and does not try again during the run.

#include <functional>
#include <memory>

#include "audio/speech_ring.hpp"
#include "audio/tone_source.hpp"
#include "platform/relato.hpp"
#include "platform/tone.hpp"

namespace bolanova {

// An open output stream pulling samples from a ToneSource; closing it is
// destroying it.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // How long a sample takes from the callback to the speaker, as the
  // device reports it.
  virtual double LatencySeconds() const = 0;
  // A tone is due: a stream that stopped itself during a long silence
  // starts again.
  virtual void Wake() {}
  // Whether the device is pulling samples now.
  virtual bool Active() const { return true; }
};

// Tells the callback when the silence has lasted long enough for the stream
// to stop itself: a game waiting on its menu then wakes no audio thread.
// Only the device's thread uses it.
class SilenceWatch {
 public:
  explicit SilenceWatch(long buffers) : limit_(buffers) {}
  // One buffer played, silent or not; true once `buffers` silent ones came
  // in a row.
  bool Played(bool silent) {
    silent_ = silent ? silent_ + 1 : 0;
    return silent_ >= limit_;
  }
  void Reset() { silent_ = 0; }

 private:
  long limit_;
  long silent_ = 0;
};

// Opens a stream on the source, or gives null when there is no sound.
using StreamOpener = std::function<std::unique_ptr<OutputStream>(ToneSource&)>;

// The tones, and the relato mixed into the same stream.
class DeviceTone final : public Tone, public SpeechOutput {
 public:
  explicit DeviceTone(StreamOpener opener) : opener_(std::move(opener)) {}
  DeviceTone(const DeviceTone&) = delete;
  DeviceTone& operator=(const DeviceTone&) = delete;

  void Start(int frequency) override { Sound(ToneSource::Event::Start, frequency); }
  void Switch(int frequency) override { Sound(ToneSource::Event::Switch, frequency); }
  void Stop() override { Sound(ToneSource::Event::Stop, 0); }

  // The samples resampled to the device's rate into the speech ring, after
  // a breath of silence when what was said before has been heard already.
  void Play(const std::vector<std::int16_t>& samples, int rate, std::int64_t start, std::int64_t now) override;

  bool IsOpen() const { return stream_ != nullptr; }
  // The open stream, or null.
  const OutputStream* Stream() const { return stream_.get(); }
  const ToneSource& Source() const { return source_; }

 private:
  void Sound(ToneSource::Event event, int frequency);
  bool Open();

  StreamOpener opener_;
  // The stream is declared after the source so that it closes, and its
  // callback stops, before the source goes away.
  ToneSource source_;
  std::unique_ptr<SpeechRing> speech_;
  std::unique_ptr<OutputStream> stream_;
  bool failed_ = false;
};

// The best tone this build has: the sound device when the game was built
// with PortAudio, silence otherwise.
std::unique_ptr<Tone> MakeDeviceTone();
// The relato's way to the sound device of that tone; null for silence.
SpeechOutput* DeviceSpeech(Tone& device);

}  // namespace bolanova
