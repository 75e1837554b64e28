#include "audio/tone_source.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "audio/square_wave.hpp"

namespace bolanova {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 64;  // frames per callback

// Plays `buffers` callbacks of kBuffer frames, switching the frequency
// between callbacks as `frequencyAt(buffer)` says, as the game thread
// would.
template <typename F>
std::vector<float> Play(ToneSource& source, int buffers, F frequencyAt) {
  std::vector<float> out(static_cast<std::size_t>(buffers) * kBuffer * source.Channels());
  for (int b = 0; b < buffers; ++b) {
    source.SetFrequency(frequencyAt(b));
    source.Fill(out.data() + static_cast<std::size_t>(b) * kBuffer * source.Channels(), kBuffer);
  }
  return out;
}

TEST(ToneSource, CallbacksPlayTheSameWaveAsOneUnbrokenRender) {
  // 2000 Hz, 3000 Hz, silence, 3000 Hz, 2000 Hz, switched at callback
  // boundaries: the output is exactly the square wave with its phase
  // carried through every switch, each change heard from the next callback.
  const std::vector<int> plan = {2000, 2000, 2000, 3000, 3000, 0, 0, 3000, 2000, 2000, 0};
  ToneSource source;
  source.Configure(kRate, 1);
  const std::vector<float> out = Play(source, static_cast<int>(plan.size()), [&](int b) { return plan[b]; });

  SquareWave expected(kRate);
  for (std::size_t b = 0; b < plan.size(); ++b) {
    expected.SetFrequency(plan[b]);
    for (std::size_t i = 0; i < kBuffer; ++i)
      ASSERT_EQ(out[b * kBuffer + i], ToneSource::kLevel * static_cast<float>(expected.Next()))
          << "callback " << b << " frame " << i;
  }
}

TEST(ToneSource, SilenceIsZeroAndToneIsAtTheLevel) {
  ToneSource source;
  source.Configure(kRate, 1);
  const std::vector<float> out = Play(source, 4, [](int b) { return b < 2 ? 0 : 1000; });
  for (std::size_t i = 0; i < 2 * kBuffer; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  for (std::size_t i = 2 * kBuffer; i < out.size(); ++i)
    ASSERT_TRUE(out[i] == ToneSource::kLevel || out[i] == -ToneSource::kLevel) << i;
}

TEST(ToneSource, StereoPlaysTheSameSampleOnBothChannels) {
  ToneSource source;
  source.Configure(kRate, 2);
  const std::vector<float> out = Play(source, 3, [](int) { return 3000; });
  int changes = 0;
  for (std::size_t f = 0; f < out.size() / 2; ++f) {
    ASSERT_EQ(out[2 * f], out[2 * f + 1]) << f;
    if (f > 0 && out[2 * f] != out[2 * f - 2]) ++changes;
  }
  // 192 frames of 3000 Hz: about 26 half cycles.
  EXPECT_NEAR(changes, 2 * 3000 * 192 / kRate, 1);
}

TEST(ToneSource, ChannelsBelowOneMeanMono) {
  ToneSource source;
  source.Configure(kRate, 0);
  EXPECT_EQ(source.Channels(), 1);
}

}  // namespace
}  // namespace bolanova
