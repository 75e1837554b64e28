#include "audio/portaudio/portaudio_stream.hpp"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <cstdlib>

namespace bolanova {
namespace {

// 64 frames is 1.5 ms at 44100 Hz: a start, switch or stop is heard within
// the device's latency, which we ask to keep at 5 ms.
constexpr unsigned long kFramesPerBuffer = 64;
constexpr PaTime kSuggestedLatency = 0.005;
constexpr double kFallbackSampleRate = 44100.0;

// ALSA and JACK report every device they probe on standard error, dozens of
// lines that would land on the game's screen. Standard error points at
// /dev/null while this lives, and back where it was afterwards.
class QuietStandardError {
 public:
  QuietStandardError() {
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
             void* source) {
  static_cast<ToneSource*>(source)->Fill(static_cast<float*>(output), frames);
  return paContinue;
}

class PortAudioStream final : public OutputStream {
 public:
  explicit PortAudioStream(PaStream* stream) : stream_(stream) {}
  ~PortAudioStream() override {
    QuietStandardError quiet;
    Pa_AbortStream(stream_);
    Pa_CloseStream(stream_);
    Pa_Terminate();
  }
  double LatencySeconds() const override {
    const PaStreamInfo* info = Pa_GetStreamInfo(stream_);
    return info == nullptr ? 0.0 : info->outputLatency;
  }

 private:
  PaStream* stream_;
};

PaStream* OpenOn(PaDeviceIndex device, const PaDeviceInfo& info, ToneSource& source) {
  const double rate = info.defaultSampleRate > 0 ? info.defaultSampleRate : kFallbackSampleRate;
  const PaTime latency = info.defaultLowOutputLatency > 0 && info.defaultLowOutputLatency < kSuggestedLatency
                             ? info.defaultLowOutputLatency
                             : kSuggestedLatency;
  // Mono where the device takes it; some hardware only plays in stereo.
  for (int channels : {1, 2}) {
    if (channels > info.maxOutputChannels) break;
    PaStreamParameters out{};
    out.device = device;
    out.channelCount = channels;
    out.sampleFormat = paFloat32;
    out.suggestedLatency = latency;
    source.Configure(static_cast<int>(rate), channels);
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &out, rate, kFramesPerBuffer, paNoFlag, Callback, &source) == paNoError)
      return stream;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<OutputStream> OpenPortAudioStream(ToneSource& source) {
  // Without a running JACK server, libjack would try to start one.
  setenv("JACK_NO_START_SERVER", "1", 0);
  QuietStandardError quiet;
  if (Pa_Initialize() != paNoError) return nullptr;
  const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
  const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
  PaStream* stream = info == nullptr ? nullptr : OpenOn(device, *info, source);
  if (stream == nullptr) {
    Pa_Terminate();
    return nullptr;
  }
  if (Pa_StartStream(stream) != paNoError) {
    Pa_CloseStream(stream);
    Pa_Terminate();
    return nullptr;
  }
  return std::make_unique<PortAudioStream>(stream);
}

}  // namespace bolanova
