#include "audio/device_tone.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifdef BOLANOVA_HAVE_PORTAUDIO
#include "audio/portaudio/portaudio_stream.hpp"
#endif

namespace bolanova {
namespace {

// Counts the openings and remembers what the source held at each.
struct OpenerLog {
  int calls = 0;
  std::vector<int> frequencyAtOpen;
  std::vector<int> frequencyAtWake;
  bool closed = false;
};

class FakeStream final : public OutputStream {
 public:
  explicit FakeStream(OpenerLog& log) : log_(log) {}
  ~FakeStream() override { log_.closed = true; }
  double LatencySeconds() const override { return 0.003; }
  void Wake() override { log_.frequencyAtWake.push_back(source_ ? source_->Frequency() : -1); }
  const ToneSource* source_ = nullptr;

 private:
  OpenerLog& log_;
};

StreamOpener Opener(OpenerLog& log, bool succeeds) {
  return [&log, succeeds](ToneSource& source) -> std::unique_ptr<OutputStream> {
    ++log.calls;
    log.frequencyAtOpen.push_back(source.Frequency());
    if (!succeeds) return nullptr;
    auto stream = std::make_unique<FakeStream>(log);
    stream->source_ = &source;
    return stream;
  };
}

// A stream that stopped itself in a long silence must start again for the
// next tone, with that tone already in the source; silence wakes nothing.
TEST(DeviceTone, EveryToneOnAnOpenStreamWakesIt) {
  OpenerLog log;
  DeviceTone tone(Opener(log, true));
  tone.Start(2000);
  tone.Switch(3000);
  tone.Stop();
  tone.Start(0);
  tone.Start(20);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.frequencyAtWake, (std::vector<int>{3000, 20}));
}

TEST(SilenceWatch, StopsOnlyAfterTheWholeSilence) {
  SilenceWatch watch(3);
  EXPECT_FALSE(watch.Played(true));
  EXPECT_FALSE(watch.Played(true));
  EXPECT_FALSE(watch.Played(false));  // a tone starts the count again
  EXPECT_FALSE(watch.Played(true));
  EXPECT_FALSE(watch.Played(true));
  EXPECT_TRUE(watch.Played(true));
  watch.Reset();
  EXPECT_FALSE(watch.Played(true));
}

TEST(DeviceTone, NothingIsOpenedUntilAToneIsDue) {
  OpenerLog log;
  DeviceTone tone(Opener(log, true));
  tone.Stop();
  tone.Start(0);
  tone.Switch(0);
  tone.Stop();
  EXPECT_EQ(log.calls, 0);
  EXPECT_FALSE(tone.IsOpen());
  tone.Start(2000);
  EXPECT_EQ(log.calls, 1);
  // The stream starts with the tone already set, not with a moment of silence.
  EXPECT_EQ(log.frequencyAtOpen, std::vector<int>{2000});
  EXPECT_TRUE(tone.IsOpen());
}

TEST(DeviceTone, EventsReachTheCallbackAtOnce) {
  OpenerLog log;
  DeviceTone tone(Opener(log, true));
  struct Step {
    void (*event)(DeviceTone&);
    int heard;
  };
  const Step steps[] = {
      {[](DeviceTone& t) { t.Start(2000); }, 2000},  {[](DeviceTone& t) { t.Switch(3000); }, 3000},
      {[](DeviceTone& t) { t.Stop(); }, 0},          {[](DeviceTone& t) { t.Start(3000); }, 3000},
      {[](DeviceTone& t) { t.Switch(2000); }, 2000}, {[](DeviceTone& t) { t.Stop(); }, 0},
      {[](DeviceTone& t) { t.Start(20); }, 20},      {[](DeviceTone& t) { t.Stop(); }, 0},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].event(tone);
    EXPECT_EQ(tone.Source().Frequency(), steps[i].heard) << "step " << i;
  }
  EXPECT_EQ(log.calls, 1) << "one stream for the whole run";
}

TEST(DeviceTone, AFailedOpeningIsNeverRetried) {
  OpenerLog log;
  DeviceTone tone(Opener(log, false));
  for (int i = 0; i < 20; ++i) {
    tone.Start(1000 + i);
    tone.Switch(500);
    tone.Stop();
  }
  EXPECT_EQ(log.calls, 1);
  EXPECT_FALSE(tone.IsOpen());
  EXPECT_EQ(tone.Stream(), nullptr);
}

TEST(DeviceTone, TheStreamClosesWithTheTone) {
  OpenerLog log;
  {
    DeviceTone tone(Opener(log, true));
    tone.Start(1000);
    tone.Stop();
    EXPECT_FALSE(log.closed);
  }
  EXPECT_TRUE(log.closed);
}

TEST(DeviceTone, FactoryGivesTheDeviceWhenBuiltWithIt) {
  std::unique_ptr<Tone> tone = MakeDeviceTone();
  ASSERT_NE(tone, nullptr);
#ifdef BOLANOVA_HAVE_PORTAUDIO
  EXPECT_NE(dynamic_cast<DeviceTone*>(tone.get()), nullptr);
#else
  EXPECT_NE(dynamic_cast<SilentTone*>(tone.get()), nullptr);
#endif
}

#ifdef BOLANOVA_HAVE_PORTAUDIO

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Everything written to file descriptor 2 while it lives.
class CapturedStandardError {
 public:
  CapturedStandardError() : path_(::testing::TempDir() + "bolanova_stderr_" + std::to_string(getpid())) {
    std::fflush(stderr);
    saved_ = dup(2);
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedStandardError() { Restore(); }
  std::string Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
    }
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
  int saved_ = -1;
};

// An ALSA configuration of our own (it needs at least one PCM, or PortAudio
// fails an assertion), so that the test neither depends on nor
// sounds through the machine's sound card. A JACK server, if one runs, is
// not looked for either.
std::string WriteAlsaConfig(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + "bolanova_" + name + "_" + std::to_string(getpid()) + ".conf";
  std::ofstream(path) << text;
  return path;
}

StreamOpener CountedPortAudio(OpenerLog& log) {
  return [&log](ToneSource& source) {
    ++log.calls;
    return OpenPortAudioStream(source);
  };
}

TEST(PortAudioTone, WithNoDeviceItStaysSilentSaysNothingAndGivesUp) {
  ScopedEnv alsa("ALSA_CONFIG_PATH", WriteAlsaConfig("nodevice", "pcm.!default { type hw card 99 }\n"));
  ScopedEnv jack("JACK_DEFAULT_SERVER", "bolanova-no-such-server");
  OpenerLog log;
  CapturedStandardError captured;
  {
    DeviceTone tone(CountedPortAudio(log));
    tone.Start(2000);
    tone.Switch(3000);
    tone.Stop();
    tone.Start(1000);
    tone.Stop();
    EXPECT_FALSE(tone.IsOpen());
  }
  // Standard error is back where it was: this line is the only output.
  const char kAfter[] = "after the tones\n";
  ASSERT_EQ(write(2, kAfter, sizeof kAfter - 1), static_cast<ssize_t>(sizeof kAfter - 1));
  EXPECT_EQ(captured.Restore(), kAfter);
  EXPECT_EQ(log.calls, 1);
}

TEST(PortAudioTone, OpensAQuietDeviceWithLowLatency) {
  ScopedEnv alsa("ALSA_CONFIG_PATH", WriteAlsaConfig("null", "pcm.!default { type null }\n"));
  ScopedEnv jack("JACK_DEFAULT_SERVER", "bolanova-no-such-server");
  OpenerLog log;
  CapturedStandardError captured;
  double latency = -1;
  {
    DeviceTone tone(CountedPortAudio(log));
    tone.Start(2000);
    ASSERT_TRUE(tone.IsOpen());
    latency = tone.Stream()->LatencySeconds();
    tone.Switch(3000);
    tone.Stop();
  }
  EXPECT_EQ(captured.Restore(), "");
  EXPECT_GT(latency, 0.0);
  EXPECT_LT(latency, 0.010);
  RecordProperty("output_latency_ms", std::to_string(latency * 1000));
  std::printf("output latency reported by the device: %.2f ms\n", latency * 1000);
}

// After a long silence the stream stops itself, so a game waiting on its
// menu wakes no audio thread; the next tone starts it again. ALSA's null
// device takes samples as fast as they come, so the silence passes quickly.
TEST(PortAudioTone, ALongSilenceStopsTheStreamAndTheNextToneStartsIt) {
  ScopedEnv alsa("ALSA_CONFIG_PATH", WriteAlsaConfig("null", "pcm.!default { type null }\n"));
  ScopedEnv jack("JACK_DEFAULT_SERVER", "bolanova-no-such-server");
  OpenerLog log;
  CapturedStandardError captured;
  bool stoppedInSilence = false, activeAgain = false;
  {
    DeviceTone tone(CountedPortAudio(log));
    tone.Start(2000);
    ASSERT_TRUE(tone.IsOpen());
    tone.Stop();
    for (int i = 0; i < 300 && tone.Stream()->Active(); ++i) usleep(50'000);
    stoppedInSilence = !tone.Stream()->Active();
    tone.Start(1000);
    activeAgain = tone.Stream()->Active();
    tone.Stop();
  }
  captured.Restore();
  EXPECT_TRUE(stoppedInSilence);
  EXPECT_TRUE(activeAgain);
  EXPECT_EQ(log.calls, 1) << "woken, not opened again";
}

#endif

}  // namespace
}  // namespace bolanova
