// What a season costs a player, with the extras and without: the keys he
// presses and the time the game's own waits hold him, from the new game's
// main menu to the next season's, on the fake clock (every wait lasts
// exactly what its rule says on the real clock). And the pace factor of a
// watched match: its waits at pace 1 over its waits at 2 and 4.
//
// The player answers every question as a quick player does: "n" to every
// watch question (or "s" to his own club's in the *Watched cases), Enter to
// every screen, "n" to the contract, formation 1.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/actions.hpp"
#include "core/console.hpp"
#include "core/main_menu.hpp"
#include "match/match.hpp"
#include "platform/cp850.hpp"
#include "support/fakes.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

const std::string kData = std::string(BOLANOVA_SOURCE_DIR) + "/tests/app/recordings/data/";

std::string Whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct SeasonDone {};

// A quick player, counting his key presses from the first main menu on.
class QuickPlayer final : public Keyboard {
 public:
  QuickPlayer(const Screen& screen, std::string menuKeys, bool watchOwn)
      : screen_(screen), menu_(std::move(menuKeys)), watchOwn_(watchOwn) {}
  int ReadKey(const Awaited& awaited) override {
    const int k = Choose(awaited);
    if (counting_) ++presses;
    return k;
  }
  int presses = 0;

 private:
  int Choose(const Awaited& awaited) {
    const std::string title = screen_.RowText(1);
    if (awaited.kind == Awaited::Kind::Enter) return key::kEnter;
    if (awaited.kind == Awaited::Kind::Line) {
      // The nationality, then the manager's name: one letter and Enter.
      if (typed_.empty()) typed_ = std::string(lines_++ == 0 ? "br" : "R") + '\r';
      const char c = typed_.front();
      typed_.erase(0, 1);
      return c == '\r' ? key::kEnter : c;
    }
    const std::string_view keys = awaited.keys;
    if (title.rfind("MENU PRINCIPAL", 0) == 0) {
      counting_ = true;
      if (next_ >= menu_.size()) throw SeasonDone{};
      return menu_[next_++];
    }
    if (keys == "sn") return watchOwn_ && screen_.RowText(3).rfind("Jogo da sua equipa", 0) == 0 ? 's' : 'n';
    if (keys.find('n') != std::string_view::npos) return 'n';
    return '1';  // the game mode, a formation
  }
  const Screen& screen_;
  std::string menu_;
  bool watchOwn_;
  std::size_t next_ = 0;
  bool counting_ = false;
  std::string typed_;
  int lines_ = 0;
};

struct SeasonCost {
  int presses = 0;
  double waitedSeconds = 0;
};

// A season from the first main menu: formation 1, the 26 rounds (by "6",
// or "J" with the extras), the season end, back at the menu.
SeasonCost PlaySeason(bool extras, bool toTheEnd, bool watchOwn, int pace) {
  Screen screen;
  NullPresenter presenter;
  std::string menu = "2";
  if (toTheEnd)
    menu += "J";
  else
    menu += std::string(26, '6');
  menu += "6";
  QuickPlayer player(screen, menu, watchOwn);
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random;
  test::MemoryFileSystem files;
  for (const char* name : {"equipas.br", "nomes.br", "comments.bnv"})
    files.Add(std::string("data/") + name, Whole(kData + name));
  Settings settings = DefaultSettings();
  settings.dataDir = "data";
  settings.seed = 99;
  settings.extras = extras;
  Game game(Services{screen, presenter, player, clock, tone, random, files}, settings, AllActions());
  game.matchPace = pace;
  try {
    StartUp(game);
  } catch (const SeasonDone&) {
  }
  return {player.presses, static_cast<double>(clock.now) / 100.0};
}

void Report(benchmark::State& st, const SeasonCost& c) {
  st.counters["presses"] = c.presses;
  st.counters["waited_s"] = c.waitedSeconds;
  st.counters["waited_min"] = c.waitedSeconds / 60.0;
}

void BM_SeasonOriginal(benchmark::State& st) {
  SeasonCost c;
  for (auto _ : st) c = PlaySeason(false, false, false, 1);
  Report(st, c);
}
void BM_SeasonExtras(benchmark::State& st) {
  SeasonCost c;
  for (auto _ : st) c = PlaySeason(true, false, false, 1);
  Report(st, c);
}
void BM_SeasonExtrasToTheEnd(benchmark::State& st) {
  SeasonCost c;
  for (auto _ : st) c = PlaySeason(true, true, false, 1);
  Report(st, c);
}
void BM_SeasonOriginalWatched(benchmark::State& st) {
  SeasonCost c;
  for (auto _ : st) c = PlaySeason(false, false, true, 1);
  Report(st, c);
}
void BM_SeasonExtrasWatchedAtPace(benchmark::State& st) {
  SeasonCost c;
  for (auto _ : st) c = PlaySeason(true, false, true, static_cast<int>(st.range(0)));
  Report(st, c);
}

// One watched match at a pace: the time its waits take on the fake clock,
// and the factor against pace 1.
double WatchedMatchSeconds(int pace) {
  test::TestGame t;
  test::FillLeague(t.game.state);
  t.game.settings.extras = true;
  t.game.matchPace = pace;
  t.files.Add("comments.bnv", Whole(kData + "comments.bnv"));
  for (int i = 1; i <= kStoredClubs; ++i)
    for (int j = 1; j <= kSquadSize; ++j)
      t.game.state.teams[i].players[j].status = j <= 11 ? SelectionStatus::Starter : SelectionStatus::Substitute;
  t.game.state.teams[1].forwards = 2;
  t.game.state.teams[2].forwards = 2;
  t.keys.exhaustionFails = false;
  t.keys.Enter();
  const std::int64_t before = t.clock.now;
  PlayMatch(t.game, 1, 2, true);
  return static_cast<double>(t.clock.now - before) / 100.0;
}

void BM_WatchedMatchPace(benchmark::State& st) {
  const int pace = static_cast<int>(st.range(0));
  double seconds = 0;
  double normal = 0;
  for (auto _ : st) {
    seconds = WatchedMatchSeconds(pace);
    normal = WatchedMatchSeconds(1);
  }
  st.counters["match_s"] = seconds;
  st.counters["factor"] = normal / seconds;
}

BENCHMARK(BM_SeasonOriginal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SeasonExtras)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SeasonExtrasToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SeasonOriginalWatched)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SeasonExtrasWatchedAtPace)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WatchedMatchPace)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bolanova

BENCHMARK_MAIN();
