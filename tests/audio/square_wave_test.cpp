#include "audio/square_wave.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bolanova {
namespace {

std::vector<int> Render(SquareWave& wave, int samples) {
  std::vector<int> out(static_cast<std::size_t>(samples));
  for (int& s : out) s = wave.Next();
  return out;
}

int SignChanges(const std::vector<int>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (samples[i] != samples[i - 1]) ++changes;
  return changes;
}

// The longest run of equal samples.
int LongestRun(const std::vector<int>& samples, std::size_t from, std::size_t to) {
  int best = 0, run = 0;
  for (std::size_t i = from; i < to; ++i) {
    run = (i > from && samples[i] == samples[i - 1]) ? run + 1 : 1;
    best = std::max(best, run);
  }
  return best;
}

struct PitchCase {
  int sampleRate;
  int hz;
};

class SquareWavePitch : public ::testing::TestWithParam<PitchCase> {};

// One second of a tone changes sign twice per cycle: 2 x hz changes, give
// or take the one cut at either end of the second.
TEST_P(SquareWavePitch, OneSecondHasTwoSignChangesPerCycle) {
  const auto [rate, hz] = GetParam();
  SquareWave wave(rate);
  wave.SetFrequency(hz);
  const std::vector<int> second = Render(wave, rate);
  EXPECT_NEAR(SignChanges(second), 2 * hz, 1);
  for (int s : second) ASSERT_TRUE(s == 1 || s == -1) << s;
  // Half the time up, half down, to within a sample in every two hundred
  // (where a cycle is not a whole number of samples, the sampling favours
  // one half by a sample now and then).
  const auto up = std::count(second.begin(), second.end(), 1);
  EXPECT_NEAR(static_cast<double>(up), rate / 2.0, rate / 200.0);
}

INSTANTIATE_TEST_SUITE_P(Tones, SquareWavePitch,
                         ::testing::Values(PitchCase{44100, 20}, PitchCase{44100, 100}, PitchCase{44100, 500},
                                           PitchCase{44100, 800}, PitchCase{44100, 1000}, PitchCase{44100, 2000},
                                           PitchCase{44100, 3000}, PitchCase{48000, 3000}, PitchCase{22050, 11000}),
                         [](const ::testing::TestParamInfo<PitchCase>& p) {
                           return std::to_string(p.param.hz) + "HzAt" + std::to_string(p.param.sampleRate);
                         });

TEST(SquareWave, PitchStaysExactOverALongTone) {
  // Ten minutes of 3000 Hz: a phase step rounded the wrong way would drift
  // by whole cycles over that length.
  constexpr int kRate = 44100;
  SquareWave wave(kRate);
  wave.SetFrequency(3000);
  int changes = 0, previous = wave.Next();
  for (long i = 1; i < 600L * kRate; ++i) {
    const int s = wave.Next();
    if (s != previous) ++changes;
    previous = s;
  }
  EXPECT_NEAR(changes, 2 * 3000 * 600, 2);
}

TEST(SquareWave, SilentFrequenciesGiveZeros) {
  for (int hz : {0, -1, -3000, 22050, 30000, 65535}) {
    SquareWave wave(44100);
    wave.SetFrequency(hz);
    const std::vector<int> out = Render(wave, 2000);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 2000) << hz << " Hz";
    EXPECT_EQ(wave.Frequency(), hz);
  }
}

TEST(SquareWave, NoSampleRateIsSilence) {
  SquareWave wave(0);
  wave.SetFrequency(1000);
  EXPECT_EQ(wave.Next(), 0);
}

TEST(SquareWave, SwitchCarriesThePhaseOn) {
  // 2000 Hz at 44100 Hz is 11 samples up, 11 down. Switch to 3000 Hz four
  // fifths of the way through an up half: carrying on, the wave goes down
  // a sample or two later. A wave that restarted its cycle on the switch
  // would stay up for a whole new half cycle on top of the eight or nine
  // samples already played, a run longer than either tone's half period.
  constexpr int kRate = 44100;
  constexpr double kCycle = 4294967296.0;
  SquareWave wave(kRate);
  wave.SetFrequency(2000);
  std::vector<int> out;
  while (out.size() < 100 || wave.Phase() < 0.38 * kCycle || wave.Phase() > 0.42 * kCycle) out.push_back(wave.Next());
  const std::uint32_t before = wave.Phase();
  wave.SetFrequency(3000);
  EXPECT_EQ(wave.Phase(), before);
  const std::size_t switchAt = out.size();
  const std::vector<int> after = Render(wave, 400);
  out.insert(out.end(), after.begin(), after.end());
  EXPECT_EQ(out[switchAt], 1) << "the half cycle in progress goes on";
  EXPECT_LE(LongestRun(out, switchAt - 30, switchAt + 30), 12);
  EXPECT_NEAR(SignChanges(after), 2 * 3000 * 400 / kRate, 1);
}

TEST(SquareWave, SilenceHoldsThePhase) {
  SquareWave wave(44100);
  wave.SetFrequency(1000);
  Render(wave, 7);
  const std::uint32_t phase = wave.Phase();
  wave.SetFrequency(0);
  Render(wave, 500);
  EXPECT_EQ(wave.Phase(), phase);
}

}  // namespace
}  // namespace bolanova
