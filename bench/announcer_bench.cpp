// The cost of the announcer: every screen of a watched match (each game
// minute, each commentary line, each goal) presented to it and what it
// says taken, as the editions do before each of the match's waits; and one
// new screen said whole.

#include <benchmark/benchmark.h>

#include <vector>

#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "platform/announcer.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

// One goal and one miss, five lines each, naming players and clubs.
constexpr const char* kCommentary =
    "Comentários\r\n1\r\nGolo\r\n* avança pela direita.\r\n* passa por (.\r\n* remata!\r\nGOLO do +!\r\n"
    "/ nada pôde fazer.\r\nFalhado\r\n* tenta de longe.\r\n/ defende.\r\n& recupera.\r\n+ insiste.\r\n"
    "Nada feito para o +.\r\n";

std::vector<Screen> WatchedMatchScreens() {
  test::TestGame t;
  t.game.settings.noWait = true;
  test::FillLeague(t.game.state);
  for (int i = 1; i <= kStoredClubs; ++i) ApplyFormation(t.game, i, 1 + i % kFormations);
  t.files.Add("comments.bnv", kCommentary);
  t.keys.Enter();
  PlayMatch(t.game, 1, 2, 1);
  return t.presenter.shots;
}

void BM_AnnounceWatchedMatch(benchmark::State& st) {
  const std::vector<Screen> screens = WatchedMatchScreens();
  std::size_t said = 0;
  for (auto _ : st) {
    Announcer announcer;
    for (const Screen& s : screens) {
      announcer.Present(s);
      said += announcer.Take().size();
    }
    benchmark::DoNotOptimize(said);
  }
  st.counters["screens/match"] = static_cast<double>(screens.size());
  st.counters["per screen"] = benchmark::Counter(
      static_cast<double>(screens.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnnounceWatchedMatch);

void BM_AnnounceNewScreen(benchmark::State& st) {
  const std::vector<Screen> screens = WatchedMatchScreens();
  for (auto _ : st) {
    Announcer announcer;  // its first screen is said whole
    announcer.Present(screens.back());
    benchmark::DoNotOptimize(announcer.Await(Awaited::EnterAlone()));
  }
}
BENCHMARK(BM_AnnounceNewScreen);

}  // namespace
}  // namespace bolanova

BENCHMARK_MAIN();
