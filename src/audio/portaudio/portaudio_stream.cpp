#include "audio/portaudio/portaudio_stream.hpp"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace bolanova {
namespace {

// 64 frames is 1.5 ms at 44100 Hz: a start, switch or stop is heard within
// the device's latency, which we ask to keep at 5 ms.
constexpr unsigned long kFramesPerBuffer = 64;
constexpr PaTime kSuggestedLatency = 0.005;
constexpr double kFallbackSampleRate = 44100.0;
// After this much silence the stream stops itself until the next tone.
constexpr double kIdleSeconds = 10.0;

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

// What the callback works on: the source, and the silence so far.
struct CallbackState {
  CallbackState(ToneSource& s, long idleBuffers) : source(s), watch(idleBuffers) {}
  ToneSource& source;
  SilenceWatch watch;
  // Set by the callback as it ends the stream; read by the game thread.
  std::atomic<bool> stopping{false};
};

int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
             void* data) {
  auto& state = *static_cast<CallbackState*>(data);
  state.source.Fill(static_cast<float*>(output), frames);
  if (!state.watch.Played(state.source.Silent())) return paContinue;
  state.stopping.store(true, std::memory_order_release);
  return paComplete;
}

class PortAudioStream final : public OutputStream {
 public:
  PortAudioStream(PaStream* stream, std::unique_ptr<CallbackState> state) : stream_(stream), state_(std::move(state)) {}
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
  bool Active() const override {
    return !state_->stopping.load(std::memory_order_acquire) && Pa_IsStreamActive(stream_) == 1;
  }
  void Wake() override {
    if (Active()) return;
    // The callback has ended the stream (or is ending it): finish that, then
    // start again with the tone already in the source.
    QuietStandardError quiet;
    Pa_StopStream(stream_);
    state_->watch.Reset();
    state_->stopping.store(false, std::memory_order_release);
    Pa_StartStream(stream_);
  }

 private:
  PaStream* stream_;
  // Declared after the stream handle and destroyed after the stream closes
  // in the destructor's body, so the callback never sees it go.
  std::unique_ptr<CallbackState> state_;
};

PaStream* OpenOn(PaDeviceIndex device, const PaDeviceInfo& info, ToneSource& source,
                 std::unique_ptr<CallbackState>& state) {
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
    state = std::make_unique<CallbackState>(source, static_cast<long>(kIdleSeconds * rate / kFramesPerBuffer));
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &out, rate, kFramesPerBuffer, paNoFlag, Callback, state.get()) == paNoError)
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
  std::unique_ptr<CallbackState> state;
  PaStream* stream = info == nullptr ? nullptr : OpenOn(device, *info, source, state);
  if (stream == nullptr) {
    Pa_Terminate();
    return nullptr;
  }
  if (Pa_StartStream(stream) != paNoError) {
    Pa_CloseStream(stream);
    Pa_Terminate();
    return nullptr;
  }
  return std::make_unique<PortAudioStream>(stream, std::move(state));
}

}  // namespace bolanova
