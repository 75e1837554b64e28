/*
 * Feeds start, switch and stop events to a TonePlan and checks the frequency that comes back for
 * each sample, 0 being silence. In the table cases, Played replays timed events into a fresh plan,
 * and Run builds the list to compare with. The tests after the table call the plan directly, to
 * check its full queue, when it counts as silent, and its minimum in samples.
 */
#include "audio/tone_plan.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bolanova {
namespace {

constexpr int kMinimum = 10;  // samples, small enough to read

// What a plan plays: each event comes before the sample at its index.
struct Timed {
  int at;
  std::function<void(TonePlan&)> event;
};

// Events must be in order of `at`: only the next one is compared with `i`, so one out of order
// would hold back all those after it. Events at the same index fire in list order before that
// sample is taken.
std::vector<int> Played(const std::vector<Timed>& events, int samples) {
  TonePlan plan(kMinimum);
  std::vector<int> out;
  std::size_t next = 0;
  for (int i = 0; i < samples; ++i) {
    while (next < events.size() && events[next].at == i) events[next++].event(plan);
    out.push_back(plan.Next());
  }
  return out;
}

// A run of `n` samples at `hz`.
std::vector<int> Run(std::vector<int> so_far, int hz, int n) {
  so_far.insert(so_far.end(), static_cast<std::size_t>(n), hz);
  return so_far;
}

auto Start(int hz) {
  return [hz](TonePlan& p) { p.Start(hz); };
}
auto Switch(int hz) {
  return [hz](TonePlan& p) { p.Switch(hz); };
}
auto Stop() {
  return [](TonePlan& p) { p.Stop(); };
}

struct PlanCase {
  // Becomes part of the test's name, so it must be unique and purely alphanumeric.
  const char* name;
  std::vector<Timed> events;
  // Its length also sets how many samples are played, so the zeros at its end are what prove a
  // stop.
  std::vector<int> heard;
};

class TonePlanCases : public ::testing::TestWithParam<PlanCase> {};

TEST_P(TonePlanCases, PlaysEveryToneForItsMinimum) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(Played(c.events, static_cast<int>(c.heard.size())), c.heard);
}

// In switchedEarlyStoppedLate the switch at 3 waits until 500 Hz has had its 10 samples; 800 Hz
// then has its own by 20, so the stop at 25 acts at once, after 15 samples.
INSTANTIATE_TEST_SUITE_P(
    Events, TonePlanCases,
    ::testing::Values(
        PlanCase{"stoppedAtOnce", {{0, Start(20)}, {0, Stop()}}, Run(Run({}, 20, 10), 0, 5)},
        PlanCase{"stoppedAfterTheMinimum", {{0, Start(20)}, {14, Stop()}}, Run(Run({}, 20, 14), 0, 3)},
        PlanCase{"switchedAndStoppedAtOnce",
                 {{0, Start(500)}, {0, Switch(800)}, {0, Stop()}},
                 Run(Run(Run({}, 500, 10), 800, 10), 0, 3)},
        PlanCase{"switchedLate",
                 {{0, Start(500)}, {12, Switch(800)}, {30, Stop()}},
                 Run(Run(Run({}, 500, 12), 800, 18), 0, 2)},
        PlanCase{"switchedEarlyStoppedLate",
                 {{0, Start(500)}, {3, Switch(800)}, {25, Stop()}},
                 Run(Run(Run({}, 500, 10), 800, 15), 0, 2)},
        PlanCase{"startedWithinTheMinimumReplaces",
                 {{0, Start(20)}, {0, Stop()}, {4, Start(100)}, {4, Stop()}},
                 Run(Run(Run({}, 20, 4), 100, 10), 0, 2)},
        PlanCase{"aSwitchInSilenceStarts", {{2, Switch(300)}, {2, Stop()}}, Run(Run(Run({}, 0, 2), 300, 10), 0, 1)},
        PlanCase{"aStartOfNothingIsAStop", {{0, Start(700)}, {0, Start(0)}}, Run(Run({}, 700, 10), 0, 2)},
        PlanCase{"aStopInSilenceIsNothing", {{0, Stop()}, {3, Start(40)}}, Run(Run({}, 0, 3), 40, 12)}),
    [](const ::testing::TestParamInfo<PlanCase>& p) { return std::string(p.param.name); });

TEST(TonePlan, ManySwitchesWithinOneMinimumKeepTheNewest) {
  TonePlan plan(kMinimum);
  plan.Start(100);
  for (int hz = 200; hz <= 900; hz += 100) plan.Switch(hz);
  plan.Stop();
  std::vector<int> changes;
  // No frequency is -1, so the first sample is recorded as a change.
  int last = -1;
  for (int i = 0; i < 100; ++i) {
    const int hz = plan.Next();
    if (hz != last) changes.push_back(hz);
    last = hz;
  }
  // The queue holds four: the first three switches, then the stop took
  // the last place.
  EXPECT_EQ(changes, (std::vector<int>{100, 200, 300, 400, 0}));
  EXPECT_TRUE(plan.Silent());
}

TEST(TonePlan, SilentOnlyOnceTheStopHasTakenEffect) {
  TonePlan plan(kMinimum);
  EXPECT_TRUE(plan.Silent());
  plan.Start(100);
  plan.Stop();
  EXPECT_FALSE(plan.Silent());
  for (int i = 0; i < kMinimum; ++i) plan.Next();
  // The tenth sample still belongs to the tone; the plan must be silent here without an eleventh
  // being taken.
  plan.Settle();
  EXPECT_TRUE(plan.Silent());
}

TEST(TonePlan, MinimumIsThirtyMilliseconds) {
  EXPECT_EQ(TonePlan::MinimumSamples(44100), 1323);
  EXPECT_EQ(TonePlan::MinimumSamples(48000), 1440);
}

}  // namespace
}  // namespace bolanova
