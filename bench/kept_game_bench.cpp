// The page looks at the game's state before every key read (and before a
// sleep while nothing is unsaved), comparing it, as a saved game would
// hold it, with the state last kept: its cost on a whole league's state.
#include <benchmark/benchmark.h>

#include "savegame/kept_game.hpp"
#include "savegame/sample_state.hpp"

namespace {

using namespace bolanova;

void BM_KeptGameUnsaved(benchmark::State& bench) {
  GameState state = bolanova::test::SampleState();
  KeptGame kept(state);
  for (auto _ : bench) benchmark::DoNotOptimize(kept.Unsaved());
}
BENCHMARK(BM_KeptGameUnsaved);

}  // namespace

BENCHMARK_MAIN();
