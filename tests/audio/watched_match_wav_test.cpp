// A watched match with the sound on, rendered into a WAV file behind the
// tone log, as BOLANOVA_TONE_LOG and BOLANOVA_TONE_WAV do: every tone the
// log names must be in the file for at least 30 ms at its frequency, even
// the shot signals whose waits end within the hundredth they began in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/tone_plan.hpp"
#include "audio/wav_tone.hpp"
#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "platform/tone.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

constexpr int kMatchRate = WavTone::kSampleRate;
constexpr std::size_t kMatchMinimum = TonePlan::MinimumSamples(kMatchRate);  // 1323
constexpr int kHome = 1;
constexpr int kAway = 2;
constexpr int k442 = 2;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::int16_t> WavSamples(const std::string& path) {
  const std::string b = ReadBytes(path);
  std::vector<std::int16_t> samples;
  for (std::size_t i = 44; i + 1 < b.size(); i += 2)
    samples.push_back(
        static_cast<std::int16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8));
  return samples;
}

// The tones of the log, grouped as they sound without a break: a start,
// the switches after it, up to its stop.
struct LoggedTone {
  long long at;
  int hz;
};
using ToneGroup = std::vector<LoggedTone>;

std::vector<ToneGroup> LoggedGroups(const std::string& log, int& instant) {
  std::vector<ToneGroup> groups;
  std::istringstream in(log);
  std::string line;
  instant = 0;
  while (std::getline(in, line)) {
    long long at = 0;
    char event[16] = {};
    int hz = 0;
    const int n = std::sscanf(line.c_str(), "%lld %15s %d", &at, event, &hz);
    const std::string e = event;
    if (e == "start" && n == 3) groups.push_back({{at, hz}});
    if (e == "switch" && n == 3 && !groups.empty()) groups.back().push_back({at, hz});
    if (e == "stop" && !groups.empty() && groups.back().back().at == at) ++instant;
  }
  return groups;
}

// The stretches of the file without silence: [begin, end) each.
std::vector<std::pair<std::size_t, std::size_t>> SoundingStretches(const std::vector<std::int16_t>& s) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < s.size() && s[i] != 0) ++i;
    out.emplace_back(begin, i);
  }
  return out;
}

// Whether samples [begin, end) are a square wave at hz: every run of one
// sign that lies wholly inside is a half cycle long, those cut by the ends
// are no longer than one.
::testing::AssertionResult SquareWaveAt(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end,
                                        int hz) {
  const double half = static_cast<double>(kMatchRate) / (2.0 * hz);
  for (std::size_t i = begin; i < end;) {
    std::size_t j = i;
    while (j < end && (s[j] > 0) == (s[i] > 0)) ++j;
    const auto run = static_cast<double>(j - i);
    const bool whole = i > begin && j < end;
    if (run > std::ceil(half) || (whole && run < std::floor(half)))
      return ::testing::AssertionFailure()
             << "a run of " << run << " samples at " << i << " is no half cycle of " << hz << " Hz";
    i = j;
  }
  return ::testing::AssertionSuccess();
}

TEST(WatchedMatchWav, EveryLoggedToneIsInTheFileForItsMinimumAtItsFrequency) {
  const std::string wavPath = ::testing::TempDir() + "bolanova_match_" + std::to_string(getpid()) + ".wav";
  const std::string logPath = ::testing::TempDir() + "bolanova_match_" + std::to_string(getpid()) + ".log";
  std::remove(logPath.c_str());
  {
    test::TestGame t;
    // The clock stands still between sleeps: a wait whose window already
    // holds returns within the same hundredth, as on a fast machine.
    t.clock.step = 0;
    t.clock.SetTime(20, 15, 0, 0);
    t.files.Add("comments.bnv", ReadBytes(std::string(BOLANOVA_SOURCE_DIR) + "/data/comments.bnv"));
    SilentTone speaker;
    auto wavOpened = WavTone::Open(speaker, t.clock, wavPath);
    auto wav = std::move(wavOpened.value);
    ASSERT_NE(wav, nullptr) << wavOpened.error;
    auto logOpened = ToneLog::Open(*wav, t.clock, logPath);
    auto log = std::move(logOpened.value);
    ASSERT_NE(log, nullptr) << logOpened.error;
    Game game(Services{t.screen, t.presenter, t.keys, t.clock, *log, t.random, t.files}, t.game.settings,
              t.game.actions);
    test::FillLeague(game.state);
    game.state.soundOn = 1;
    ApplyFormation(game, kHome, k442);
    ApplyFormation(game, kAway, k442);
    t.keys.Enter();
    PlayMatch(game, kHome, kAway, 1);
  }

  int instant = 0;
  const std::vector<ToneGroup> groups = LoggedGroups(ReadBytes(logPath), instant);
  const std::vector<std::int16_t> samples = WavSamples(wavPath);
  const auto stretches = SoundingStretches(samples);
  std::size_t tones = 0;
  for (const auto& g : groups) tones += g.size();
  // Two whistles and the signals of the shots; most shot signals start and
  // stop within one hundredth.
  ASSERT_GE(tones, 6u);
  EXPECT_GE(instant, 2) << "the log notes each stop as it happens";
  ASSERT_EQ(stretches.size(), groups.size()) << "one sounding stretch for each tone started";

  constexpr std::size_t kMatchPerHundredth = kMatchRate / 100;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto [begin, end] = stretches[g];
    // Within a stretch a switch is heard at its time, or once the tone
    // before it has had its minimum.
    std::size_t from = begin;
    for (std::size_t k = 0; k < groups[g].size(); ++k) {
      const LoggedTone tone = groups[g][k];
      std::size_t to = end;
      if (k + 1 < groups[g].size()) {
        const auto due = begin + static_cast<std::size_t>(groups[g][k + 1].at - groups[g][0].at) * kMatchPerHundredth;
        to = std::max(from + kMatchMinimum, due);
      }
      EXPECT_GE(to - from, kMatchMinimum) << tone.hz << " Hz logged at " << tone.at << ", from sample " << from;
      EXPECT_TRUE(SquareWaveAt(samples, from, to, tone.hz)) << tone.hz << " Hz logged at " << tone.at;
      from = to;
    }
  }
  std::remove(wavPath.c_str());
  std::remove(logPath.c_str());
}

}  // namespace
}  // namespace bolanova
