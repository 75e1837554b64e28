#include "audio/device_tone.hpp"

#include <algorithm>

#ifdef BOLANOVA_HAVE_PORTAUDIO
#include "audio/portaudio/portaudio_stream.hpp"
#endif

namespace bolanova {

bool DeviceTone::Open() {
  if (stream_ != nullptr) return true;
  if (failed_) return false;
  stream_ = opener_(source_);
  failed_ = stream_ == nullptr;
  return !failed_;
}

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
  Open();
}

void DeviceTone::Play(const std::vector<std::int16_t>& samples, int rate, std::int64_t start, std::int64_t now) {
  if (samples.empty() || rate <= 0) return;
  if (speech_ == nullptr) {
    speech_ = std::make_unique<SpeechRing>();
    source_.AttachSpeech(speech_.get());
  }
  // The stream is opened with the first line, its rate known from then on.
  if (!Open()) return;
  const double to = source_.SampleRate();
  std::vector<float> out;
  // The breath before the line, unless what is still queued takes as long.
  const double queued = static_cast<double>(speech_->Queued()) / to;
  const double breath = static_cast<double>(start - now) / 100.0 - queued;
  if (breath > 0) out.assign(static_cast<std::size_t>(breath * to), 0.0f);
  // Linear interpolation from the voice's rate to the device's.
  const double step = static_cast<double>(rate) / to;
  const auto frames = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
  out.reserve(out.size() + frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(k);
    const double a = samples[k];
    const double b = k + 1 < samples.size() ? samples[k + 1] : a;
    out.push_back(static_cast<float>((a + (b - a) * f) / 32768.0));
  }
  speech_->Write(out.data(), out.size());
  stream_->Wake();
}

std::unique_ptr<Tone> MakeDeviceTone() {
#ifdef BOLANOVA_HAVE_PORTAUDIO
  return std::make_unique<DeviceTone>(OpenPortAudioStream);
#else
  return std::make_unique<SilentTone>();
#endif
}

SpeechOutput* DeviceSpeech(Tone& device) { return dynamic_cast<DeviceTone*>(&device); }

}  // namespace bolanova
