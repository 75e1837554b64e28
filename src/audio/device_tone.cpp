#include "audio/device_tone.hpp"

#ifdef BOLANOVA_HAVE_PORTAUDIO
#include "audio/portaudio/portaudio_stream.hpp"
#endif

namespace bolanova {

void DeviceTone::Sound(ToneSource::Event event, int frequency) {
  const bool silence = event == ToneSource::Event::Stop || frequency <= 0;
  // Before the first tone there is nothing to stop.
  if (failed_ || (stream_ == nullptr && silence)) return;
  // The event is posted first, so that a stream opened now starts with the
  // tone already in it. A stop comes to the callback in its turn: the tone
  // plays out its minimum there.
  source_.Post(event, frequency);
  if (silence) return;
  if (stream_ != nullptr) {
    stream_->Wake();
    return;
  }
  stream_ = opener_(source_);
  if (stream_ == nullptr) failed_ = true;
}

std::unique_ptr<Tone> MakeDeviceTone() {
#ifdef BOLANOVA_HAVE_PORTAUDIO
  return std::make_unique<DeviceTone>(OpenPortAudioStream);
#else
  return std::make_unique<SilentTone>();
#endif
}

}  // namespace bolanova
