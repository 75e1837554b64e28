#include "audio/wav_tone.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/fakes.hpp"

namespace bolanova {
namespace {

using test::FakeClock;
using test::RecordedTone;
using test::ToneEvent;

constexpr int kWavRate = WavTone::kSampleRate;
constexpr int kPerHundredth = kWavRate / 100;

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "bolanova_" + name + "_" + std::to_string(getpid()) + ".wav";
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Reads a WAV file back, checking every field of its header against the
// size of the file as it stands.
std::vector<std::int16_t> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b(std::istreambuf_iterator<char>(in), {});
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return {};
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1) << "PCM";
  EXPECT_EQ(U16(b, 22), 1) << "mono";
  EXPECT_EQ(U32(b, 24), static_cast<std::uint32_t>(kWavRate));
  EXPECT_EQ(U32(b, 28), static_cast<std::uint32_t>(2 * kWavRate));
  EXPECT_EQ(U16(b, 32), 2);
  EXPECT_EQ(U16(b, 34), 16);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(U32(b, 40), b.size() - 44);
  std::vector<std::int16_t> samples((b.size() - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(U16(b, 44 + 2 * i));
  return samples;
}

int SignChanges(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i] != s[i - 1]) ++changes;
  return changes;
}

// A span of the file: `hundredths` long, at `hz` (0 = silence).
struct Span {
  int hz;
  int hundredths;
};

// Checks that the samples are exactly the spans in a row: silence all
// zeros, a tone only at the two levels, changing sign 2 x hz times a second.
void ExpectSpans(const std::vector<std::int16_t>& samples, const std::vector<Span>& spans) {
  std::size_t at = 0;
  for (const Span& span : spans) {
    const std::size_t end = at + static_cast<std::size_t>(span.hundredths) * kPerHundredth;
    ASSERT_LE(end, samples.size());
    for (std::size_t i = at; i < end; ++i) {
      if (span.hz == 0) {
        ASSERT_EQ(samples[i], 0) << "sample " << i;
      } else {
        ASSERT_TRUE(samples[i] == WavTone::kAmplitude || samples[i] == -WavTone::kAmplitude) << "sample " << i;
      }
    }
    if (span.hz != 0) {
      EXPECT_NEAR(SignChanges(samples, at, end), 2.0 * span.hz * span.hundredths / 100, 1)
          << span.hz << " Hz from sample " << at;
    }
    at = end;
  }
  EXPECT_EQ(at, samples.size());
}

struct Rig {
  explicit Rig(const std::string& name) : path(TempPath(name)), inner(clock) {
    clock.SetTime(10, 20, 30, 95);
    auto opened = WavTone::Open(inner, clock, path);
    wav = std::move(opened.value);
    EXPECT_NE(wav, nullptr) << opened.error;
  }
  std::string path;
  FakeClock clock;
  RecordedTone inner;
  std::unique_ptr<WavTone> wav;
};

TEST(WavTone, TheWelcomeSignalIsRenderedAtItsPitchesAndLengths) {
  Rig r("welcome");
  // PlayTwoTones(2000, 3000, 16), then PlayTwoTones(3000, 2000, 16), with
  // the halves the waits happened to give.
  r.wav->Start(2000);
  r.clock.now += 8;
  r.wav->Switch(3000);
  r.clock.now += 9;
  r.wav->Stop();
  r.wav->Start(3000);
  r.clock.now += 7;
  r.wav->Switch(2000);
  r.clock.now += 8;
  r.wav->Stop();
  // Read while the game still runs: the header is already right.
  ExpectSpans(ReadWav(r.path), {{2000, 8}, {3000, 9}, {3000, 7}, {2000, 8}});
  r.wav.reset();
  ExpectSpans(ReadWav(r.path), {{2000, 8}, {3000, 16}, {2000, 8}});
}

TEST(WavTone, PassesEveryEventOnUnchanged) {
  Rig r("passes");
  r.wav->Start(500);
  r.clock.now += 3;
  r.wav->Switch(800);
  r.clock.now += 4;
  r.wav->Stop();
  const std::int64_t t0 = r.clock.now - 7;
  EXPECT_EQ(r.inner.events,
            (std::vector<ToneEvent>{
                {ToneEvent::Start, 500, t0}, {ToneEvent::Switch, 800, t0 + 3}, {ToneEvent::Stop, 0, t0 + 7}}));
}

TEST(WavTone, SilenceBetweenTonesKeepsItsLength) {
  Rig r("silence");
  r.wav->Start(1000);
  r.clock.now += 20;
  r.wav->Stop();
  r.clock.now += 200;  // the two seconds after the kick-off tone
  r.wav->Start(100);
  r.clock.now += 5;
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{1000, 20}, {0, 200}, {100, 5}});
}

TEST(WavTone, ALongIdleTimeIsShortened) {
  Rig r("idle");
  r.wav->Start(20);
  r.clock.now += 5;
  r.wav->Stop();
  r.clock.now += 100 * 60 * 60;  // an hour on the menus
  r.wav->Start(800);
  r.clock.now += 7;
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{20, 5}, {0, static_cast<int>(WavTone::kLongestSilenceHundredths)}, {800, 7}});
}

TEST(WavTone, AnInstantToneSoundsItsMinimumAndTheFileHoldsItAtOnce) {
  // WaitHundredths(5) can return at once: the tone starts and stops within
  // the same hundredth. It still sounds for 30 ms (3 hundredths: 1323
  // samples), and the file holds them before the game goes on.
  Rig r("instant");
  r.wav->Start(100);
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{100, 3}});
  r.clock.now += 50;
  r.wav->Start(20);
  r.clock.now += 1;
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{100, 3}, {0, 47}, {20, 3}});
  r.wav.reset();
  ExpectSpans(ReadWav(r.path), {{100, 3}, {0, 47}, {20, 3}});
}

TEST(WavTone, EachHalfOfAShortTwoToneSignalSoundsItsMinimum) {
  // PlayTwoTones(500, 800, 15) whose first wait ended in the next
  // hundredth: 500 Hz plays its 3 hundredths, then 800 Hz its own, and the
  // events after it keep their times.
  Rig r("halves");
  r.wav->Start(500);
  r.clock.now += 1;
  r.wav->Switch(800);
  r.clock.now += 1;
  r.wav->Stop();
  r.clock.now += 20;
  r.wav->Start(1000);
  r.clock.now += 20;
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{500, 3}, {800, 3}, {0, 16}, {1000, 20}});
}

TEST(WavTone, ATimelyStopEndsTheToneOnTime) {
  Rig r("timely");
  r.wav->Start(2000);
  r.clock.now += 4;
  r.wav->Stop();
  r.clock.now += 10;
  r.wav->Start(3000);
  r.clock.now += 3;
  r.wav->Stop();
  ExpectSpans(ReadWav(r.path), {{2000, 4}, {0, 10}, {3000, 3}});
}

TEST(WavTone, AToneSoundingAtTheEndIsRenderedToTheEnd) {
  Rig r("end");
  r.wav->Start(3000);
  r.clock.now += 12;
  r.wav.reset();
  ExpectSpans(ReadWav(r.path), {{3000, 12}});
}

TEST(WavTone, NoToneLeavesAnEmptyValidFile) {
  Rig r("empty");
  EXPECT_TRUE(ReadWav(r.path).empty());
  r.clock.now += 500;
  r.wav.reset();
  EXPECT_TRUE(ReadWav(r.path).empty());
}

TEST(WavTone, AFileThatCannotBeCreatedIsNamedInTheError) {
  FakeClock clock;
  SilentTone inner;
  const std::string path = ::testing::TempDir() + "no/such/dir/tones.wav";
  const auto opened = WavTone::Open(inner, clock, path);
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.value, nullptr);
  EXPECT_EQ(test::Utf8(opened.error), path + ": ficheiro ou directório inexistente");
}

}  // namespace
}  // namespace bolanova
