#include "audio/tone_source.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "audio/square_wave.hpp"

namespace bolanova {
namespace {

constexpr int kSourceRate = 44100;
constexpr std::size_t kBuffer = 64;   // frames per callback
constexpr int kSourceMinimum = 1323;  // 30 ms at 44100 Hz
// Long enough a stretch of callbacks for each tone to pass its minimum.
constexpr int kPastTheMinimum = 21;  // 21 x 64 = 1344 frames

using Event = ToneSource::Event;

// Plays `buffers` callbacks of kBuffer frames; before each, the game
// thread sends the events that `eventsAt(buffer, source)` sends.
template <typename F>
std::vector<float> Play(ToneSource& source, int buffers, F eventsAt) {
  std::vector<float> out(static_cast<std::size_t>(buffers) * kBuffer * source.Channels());
  for (int b = 0; b < buffers; ++b) {
    eventsAt(b, source);
    source.Fill(out.data() + static_cast<std::size_t>(b) * kBuffer * source.Channels(), kBuffer);
  }
  return out;
}

// The frequency of a stretch of plan, sent as the game sends it: a start
// after silence, a switch between tones, a stop.
void Send(ToneSource& source, int previous, int next) {
  if (next == previous) return;
  if (next == 0)
    source.Post(Event::Stop, 0);
  else if (previous == 0)
    source.Post(Event::Start, next);
  else
    source.Post(Event::Switch, next);
}

TEST(ToneSource, CallbacksPlayTheSameWaveAsOneUnbrokenRender) {
  // 2000 Hz, 3000 Hz, silence, 3000 Hz, 2000 Hz, each past its minimum,
  // changed at callback boundaries: the output is exactly the square wave
  // with its phase carried through every switch, each change heard from
  // the next callback.
  const std::vector<int> stretches = {2000, 3000, 0, 3000, 2000, 0};
  std::vector<int> plan;
  for (int hz : stretches) plan.insert(plan.end(), kPastTheMinimum, hz);
  ToneSource source;
  source.Configure(kSourceRate, 1);
  const std::vector<float> out = Play(source, static_cast<int>(plan.size()), [&](int b, ToneSource& s) {
    Send(s, b == 0 ? 0 : plan[static_cast<std::size_t>(b) - 1], plan[static_cast<std::size_t>(b)]);
  });

  SquareWave expected(kSourceRate);
  for (std::size_t b = 0; b < plan.size(); ++b) {
    expected.SetFrequency(plan[b]);
    for (std::size_t i = 0; i < kBuffer; ++i)
      ASSERT_EQ(out[b * kBuffer + i], ToneSource::kLevel * static_cast<float>(expected.Next()))
          << "callback " << b << " frame " << i;
  }
}

TEST(ToneSource, SilenceIsZeroAndToneIsAtTheLevel) {
  ToneSource source;
  source.Configure(kSourceRate, 1);
  const std::vector<float> out = Play(source, 4, [](int b, ToneSource& s) {
    if (b == 2) s.Post(Event::Start, 1000);
  });
  for (std::size_t i = 0; i < 2 * kBuffer; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  for (std::size_t i = 2 * kBuffer; i < out.size(); ++i)
    ASSERT_TRUE(out[i] == ToneSource::kLevel || out[i] == -ToneSource::kLevel) << i;
}

// Frames that sound (not silence) from `from` on, up to the first silence.
std::size_t SoundingFrom(const std::vector<float>& out, std::size_t from) {
  std::size_t n = 0;
  while (from + n < out.size() && out[from + n] != 0.0f) ++n;
  return n;
}

TEST(ToneSource, AToneStoppedAtOnceStillSoundsItsMinimum) {
  // The 20 Hz and 100 Hz shot signals: started and stopped within the same
  // hundredth, before the callback ever runs.
  for (int hz : {20, 100, 1000}) {
    ToneSource source;
    source.Configure(kSourceRate, 1);
    const std::vector<float> out = Play(source, 40, [&](int b, ToneSource& s) {
      if (b == 1) {
        s.Post(Event::Start, hz);
        s.Post(Event::Stop, 0);
      }
    });
    EXPECT_EQ(SoundingFrom(out, kBuffer), static_cast<std::size_t>(kSourceMinimum)) << hz << " Hz";
    for (std::size_t i = kBuffer + kSourceMinimum; i < out.size(); ++i)
      ASSERT_EQ(out[i], 0.0f) << hz << " Hz, frame " << i;
    EXPECT_TRUE(source.Silent());
  }
}

TEST(ToneSource, BothHalvesOfAShortTwoToneSignalSoundTheirMinimum) {
  ToneSource source;
  source.Configure(kSourceRate, 1);
  // 500 Hz and 800 Hz, switched and stopped within the first callback.
  const std::vector<float> out = Play(source, 50, [](int b, ToneSource& s) {
    if (b == 0) {
      s.Post(Event::Start, 500);
      s.Post(Event::Switch, 800);
      s.Post(Event::Stop, 0);
    }
  });
  SquareWave expected(kSourceRate);
  expected.SetFrequency(500);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i == static_cast<std::size_t>(kSourceMinimum)) expected.SetFrequency(800);
    if (i == 2 * static_cast<std::size_t>(kSourceMinimum)) expected.SetFrequency(0);
    ASSERT_EQ(out[i], ToneSource::kLevel * static_cast<float>(expected.Next())) << "frame " << i;
  }
}

TEST(ToneSource, AToneStartedWithinTheMinimumReplacesTheOneSounding) {
  ToneSource source;
  source.Configure(kSourceRate, 1);
  const std::vector<float> out = Play(source, 60, [](int b, ToneSource& s) {
    if (b == 0) {
      s.Post(Event::Start, 20);
      s.Post(Event::Stop, 0);
    }
    if (b == 5) {  // 320 frames later
      s.Post(Event::Start, 3000);
      s.Post(Event::Stop, 0);
    }
  });
  SquareWave expected(kSourceRate);
  expected.SetFrequency(20);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i == 5 * kBuffer) expected.SetFrequency(3000);
    if (i == 5 * kBuffer + kSourceMinimum) expected.SetFrequency(0);
    ASSERT_EQ(out[i], ToneSource::kLevel * static_cast<float>(expected.Next())) << "frame " << i;
  }
}

TEST(ToneSource, AFullRingStartsAgainFromTheLastFrequencyAskedFor) {
  ToneSource source;
  source.Configure(kSourceRate, 1);
  // A device that has stopped pulling: far more events than the ring holds.
  for (int i = 0; i < 500; ++i) {
    source.Post(Event::Start, 100 + i);
    source.Post(Event::Stop, 0);
  }
  source.Post(Event::Start, 2000);
  std::vector<float> out(3000);
  source.Fill(out.data(), out.size());
  SquareWave expected(kSourceRate);
  expected.SetFrequency(2000);
  for (std::size_t i = 0; i < out.size(); ++i)
    ASSERT_EQ(out[i], ToneSource::kLevel * static_cast<float>(expected.Next())) << "frame " << i;
  // And a stop after it is heard once its minimum is over.
  source.Post(Event::Stop, 0);
  source.Fill(out.data(), out.size());
  for (float v : out) ASSERT_EQ(v, 0.0f);
  EXPECT_TRUE(source.Silent());
}

TEST(ToneSource, StereoPlaysTheSameSampleOnBothChannels) {
  ToneSource source;
  source.Configure(kSourceRate, 2);
  const std::vector<float> out = Play(source, 3, [](int b, ToneSource& s) {
    if (b == 0) s.Post(Event::Start, 3000);
  });
  int changes = 0;
  for (std::size_t f = 0; f < out.size() / 2; ++f) {
    ASSERT_EQ(out[2 * f], out[2 * f + 1]) << f;
    if (f > 0 && out[2 * f] != out[2 * f - 2]) ++changes;
  }
  // 192 frames of 3000 Hz: about 26 half cycles.
  EXPECT_NEAR(changes, 2 * 3000 * 192 / kSourceRate, 1);
}

TEST(ToneSource, ChannelsBelowOneMeanMono) {
  ToneSource source;
  source.Configure(kSourceRate, 0);
  EXPECT_EQ(source.Channels(), 1);
}

}  // namespace
}  // namespace bolanova
