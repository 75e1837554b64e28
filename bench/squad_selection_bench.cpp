// The national side's full scans: 16 entries, each over every club's slots
// of its group, with the name test against all 16 entries.
#include <benchmark/benchmark.h>

#include "squad/national_selection.hpp"
#include "support/test_game.hpp"

namespace {

void BM_BuildSelection(benchmark::State& bench) {
  bolanova::GameState state{};
  bolanova::test::FillLeague(state);
  for (int c = 1; c <= bolanova::kLeagueClubs; ++c)
    for (int j = 1; j <= bolanova::kSquadSize; ++j) {
      bolanova::Player& p = state.teams[c].players[j];
      p.age = static_cast<std::uint8_t>(13 + (c + j) % 5);
      p.strength = static_cast<std::uint8_t>(35 + (c * 7 + j * 13) % 66);
    }
  for (auto _ : bench) {
    for (int lower : {16, 14, 12}) benchmark::DoNotOptimize(bolanova::BuildSelection(state, lower, lower + 2));
  }
}
BENCHMARK(BM_BuildSelection);

}  // namespace

BENCHMARK_MAIN();
