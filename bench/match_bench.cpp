// The cost of the match engine without a terminal: one unwatched match, one
// whole matchday with every question answered at once, and the single
// random draw the match is measured against.

#include <benchmark/benchmark.h>

#include "core/game.hpp"
#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "match/matchday.hpp"
#include "platform/presenter.hpp"
#include "support/fakes.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

// Answers "n" and Enter in turn, for ever: every prompt of a round ignores
// the key it does not want, so any sequence of them is answered.
class NoAndEnterKeyboard final : public Keyboard {
 public:
  int ReadKey(const Awaited&) override {
    next_ = !next_;
    return next_ ? 'n' : key::kEnter;
  }

 private:
  bool next_ = false;
};

struct BenchGame {
  BenchGame() : game(Services{screen, presenter, keys, clock, tone, random, files}, Settings{}) {
    game.settings.noWait = true;
    test::FillLeague(game.state);
    for (int i = 1; i <= kStoredClubs; ++i) ApplyFormation(game, i, 1 + i % kFormations);
  }
  Screen screen;
  NullPresenter presenter;
  NoAndEnterKeyboard keys;
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random{2026};
  test::MemoryFileSystem files;
  Game game;
};

void BM_PlayMatchUnwatched(benchmark::State& st) {
  BenchGame b;
  const Team home = b.game.state.teams[1];
  const Team away = b.game.state.teams[2];
  for (auto _ : st) {
    // The goal bonus would slowly lift the two squads: start each match
    // from the same clubs.
    b.game.state.teams[1] = home;
    b.game.state.teams[2] = away;
    PlayMatch(b.game, 1, 2, 0);
    benchmark::DoNotOptimize(b.game.state.homeScore);
  }
  st.counters["presents/match"] =
      benchmark::Counter(static_cast<double>(b.presenter.count), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayMatchUnwatched);

void BM_PlayRoundUnwatched(benchmark::State& st) {
  BenchGame b;
  const GameState start = b.game.state;
  for (auto _ : st) {
    b.game.state = start;
    PlayRound(b.game, 1);
    benchmark::DoNotOptimize(b.game.state.matchday);
  }
}
BENCHMARK(BM_PlayRoundUnwatched);

void BM_RandomDraw(benchmark::State& st) {
  SeededRandom random(2026);
  for (auto _ : st) benchmark::DoNotOptimize(random.Draw(70));
}
BENCHMARK(BM_RandomDraw);

}  // namespace
}  // namespace bolanova

BENCHMARK_MAIN();
