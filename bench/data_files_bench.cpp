// What the data files cost on the real file system, as their size grows
// past what the game uses: the nationality list drawn over 100 data sets
// (one of them with huge files), and a watched match without waits whose
// commentary file carries a huge tail. The argument is the megabytes added
// after the lines the game reads; the figures should not move with it.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/game.hpp"
#include "core/new_game.hpp"
#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "platform/presenter.hpp"
#include "support/fakes.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

// A directory of its own for one benchmark, the current one while it runs.
class Scratch {
 public:
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bolanova-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir_ = tmpl;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~Scratch() {
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The lines, CR LF, then `junkBytes` bytes of lines nobody reads.
  static void Put(const std::string& name, const std::vector<std::string>& lines, std::size_t junkBytes) {
    std::ofstream out(name, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    const std::string junk(1 << 20, 'x');
    for (std::size_t done = 0; done < junkBytes; done += junk.size()) out << junk << "\r\n";
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

// The real file system, counting what the game asks of it.
class CountingFiles final : public FileSystem {
 public:
  Result<FileLines> ReadLines(const std::string& path, const ReadLimit& limit = {}) override {
    ++reads;
    return real.ReadLines(path, limit);
  }
  Result<Written> WriteLines(const std::string& path, const std::vector<std::string>& lines) override {
    return real.WriteLines(path, lines);
  }
  Result<> Remove(const std::string& path) override { return real.Remove(path); }
  bool IsRegularFile(const std::string& path) override { return real.IsRegularFile(path); }
  FileStamp Stamp(const std::string& path) override {
    ++stamps;
    return real.Stamp(path);
  }
  std::vector<std::string> List(const std::string& directory, const std::string& pattern) override {
    return real.List(directory, pattern);
  }
  std::string CurrentDirectory() override { return real.CurrentDirectory(); }
  DirectoryProbe ProbeCurrentDirectory() override { return real.ProbeCurrentDirectory(); }

  PosixFileSystem real;
  long reads = 0;
  long stamps = 0;  // one for every commented shot
};

double PerIteration(const benchmark::State& st, long n) {
  return static_cast<double>(n) / static_cast<double>(st.iterations());
}

// Types a code and Enter, again and again.
class CodeKeyboard final : public Keyboard {
 public:
  explicit CodeKeyboard(std::string code) : keys_(std::move(code) + "\r") {}
  int ReadKey(const Awaited&) override {
    const int k = static_cast<unsigned char>(keys_[next_]);
    next_ = (next_ + 1) % keys_.size();
    return k;
  }

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// Enter at every prompt: a watched match asks only for it.
class EnterKeyboard final : public Keyboard {
 public:
  int ReadKey(const Awaited&) override { return key::kEnter; }
};

std::vector<std::string> TeamFile(const std::string& code) {
  std::vector<std::string> lines{"Liga " + code, "Jovem"};
  for (int k = 1; k <= kLeagueClubs; ++k) lines.push_back("Clube " + std::to_string(k));
  return lines;
}

std::vector<std::string> NameFile() {
  std::vector<std::string> lines;
  for (int k = 1; k <= 2 * 80; ++k) lines.push_back("Nome" + std::to_string(k));
  return lines;
}

// One draw of the nationality list and the check of the code typed: 100
// data sets, the last one's TeamFile and NameFile followed by `MB` of junk.
void BM_NationalityList(benchmark::State& st) {
  Scratch scratch;
  const std::size_t junk = static_cast<std::size_t>(st.range(0)) << 20;
  for (int k = 0; k < 99; ++k) {
    const std::string code{static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
    Scratch::Put("equipas." + code, TeamFile(code), 0);
    Scratch::Put("nomes." + code, NameFile(), 0);
  }
  Scratch::Put("equipas.zzz", TeamFile("zzz"), junk);
  Scratch::Put("nomes.zzz", NameFile(), junk);
  Screen screen;
  NullPresenter presenter;
  CodeKeyboard keys("zzz");
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random{2026};
  CountingFiles files;
  Game game(Services{screen, presenter, keys, clock, tone, random, files}, Settings{});
  for (auto _ : st) {
    ChooseNationality(game);
    benchmark::DoNotOptimize(game.state.dataSet);
  }
  st.counters["reads/draw"] = PerIteration(st, files.reads);
}
BENCHMARK(BM_NationalityList)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A whole watched match without waits, its commentary told for every shot
// from a comments.bnv of 40 blocks and `MB` of junk after them.
void BM_WatchedMatch(benchmark::State& st) {
  Scratch scratch;
  std::vector<std::string> commentary{"/ relato", "Relato", "20"};
  for (int k = 1; k <= 40; ++k) {
    commentary.push_back("Bloco " + std::to_string(k));
    for (int l = 1; l <= 5; ++l) commentary.push_back("* remata, # defende, linha " + std::to_string(l));
  }
  Scratch::Put("comments.bnv", commentary, static_cast<std::size_t>(st.range(0)) << 20);
  Screen screen;
  NullPresenter presenter;
  EnterKeyboard keys;
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random{2026};
  CountingFiles files;
  Game game(Services{screen, presenter, keys, clock, tone, random, files}, Settings{});
  game.settings.noWait = true;
  test::FillLeague(game.state);
  for (int i = 1; i <= kStoredClubs; ++i) ApplyFormation(game, i, 1 + i % kFormations);
  const Team home = game.state.teams[1];
  const Team away = game.state.teams[2];
  for (auto _ : st) {
    game.state.teams[1] = home;
    game.state.teams[2] = away;
    PlayMatch(game, 1, 2, true);
    benchmark::DoNotOptimize(game.state.homeScore);
  }
  st.counters["shots/match"] = PerIteration(st, files.stamps);
  st.counters["reads/match"] = PerIteration(st, files.reads);
}
BENCHMARK(BM_WatchedMatch)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bolanova

BENCHMARK_MAIN();
