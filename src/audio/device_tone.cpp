#include "audio/device_tone.hpp"

#ifdef BOLANOVA_HAVE_PORTAUDIO
#include "audio/portaudio/portaudio_stream.hpp"
#endif

namespace bolanova {

void DeviceTone::Sound(int frequency) {
  // The frequency is stored first, so that a stream opened now starts with
  // the tone already in it.
  source_.SetFrequency(frequency);
  if (frequency <= 0 || failed_) return;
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
