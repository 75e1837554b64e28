// How far the relato runs behind the match: a seeded game plays its first
// matchday to the first fixture, watched, on a clock of its own (every wait
// passes at once, but counts), and the relato says the match's lines with
// espeak-ng's voice (nothing is played: the lines are timed by their
// samples). For each seed: the lines told, the shots left unsaid, how late
// the goals, half time and the end are heard at worst, how late a line is
// heard on average, and how long a line's synthesis holds the game's
// thread. Skipped without libespeak-ng.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/run_game.hpp"
#include "audio/espeak_voice.hpp"
#include "platform/announcing.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/relato.hpp"
#include "platform/tone.hpp"
#include "support/doubles.hpp"

namespace bolanova {
namespace {

class Unseen final : public Presenter {
 public:
  void Present(const Screen&) override {}
};

// The voice, its synthesis timed.
class TimedVoice final : public Voice {
 public:
  explicit TimedVoice(Voice& inner) : inner_(inner) {}
  int SampleRate() const override { return inner_.SampleRate(); }
  std::vector<std::int16_t> Say(const std::string& line) override {
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::int16_t> samples = inner_.Say(line);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++lines;
    return samples;
  }
  double seconds = 0;
  int lines = 0;

 private:
  Voice& inner_;
};

void BM_RelatoLag(benchmark::State& st) {
  Cp850String why;
  std::unique_ptr<Voice> espeak = OpenEspeakVoice(why);
  if (espeak == nullptr) {
    st.SkipWithError("no espeak-ng voice");
    return;
  }
  // The game's files in a directory of its own.
  char dir[] = "/tmp/bolanova-relato-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BOLANOVA_SOURCE_DIR) / "data"))
    std::filesystem::copy_file(entry.path(), std::filesystem::path(dir) / entry.path().filename());
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir);

  std::vector<Relato::Said> history;
  TimedVoice voice(*espeak);
  for (auto _ : st) {
    Settings settings = DefaultSettings();
    settings.seed = static_cast<std::uint64_t>(st.range(0));
    test::ScriptedKeyboard keys;
    keys.exhaustionFails = false;
    keys.Enter();
    keys.Type("n");
    keys.Type("pt");
    keys.Enter();
    keys.Type("1");
    keys.Type("Joana");
    keys.Enter();
    keys.Enter();
    keys.Type("6");
    keys.Enter();
    keys.Type("2");
    keys.Enter();
    keys.Type("s");
    keys.Enter();
    Screen screen;
    Unseen presenter;
    test::FakeClock clock;
    SilentTone tone;
    SeededRandom random;
    PosixFileSystem files;
    Relato relato(voice, {}, clock);
    RelatoSink sink(relato, nullptr);
    Announcing announcing(presenter, keys, clock, sink);
    RunOptions run{.soundOn = true, .watch = {}, .soundSwitched = [&relato](bool on) { relato.SetSoundOn(on); }};
    RunGame(Services{screen, announcing.presenter(), announcing.keyboard(), announcing.clock(), tone, random, files},
            std::move(settings), run);
    history = relato.History();
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(dir);

  double worstKept = 0;
  double worstSaid = 0;
  double total = 0;
  int said = 0;
  int unsaid = 0;
  for (const Relato::Said& s : history) {
    if (s.start < 0) {
      ++unsaid;
      continue;
    }
    const double late = static_cast<double>(s.start - s.at) / 100.0;
    ++said;
    total += late;
    worstSaid = std::max(worstSaid, late);
    if (s.line.Kept()) worstKept = std::max(worstKept, late);
  }
  st.counters["lines"] = static_cast<double>(history.size());
  st.counters["unsaid"] = unsaid;
  st.counters["worst_kept_late_s"] = worstKept;
  st.counters["worst_late_s"] = worstSaid;
  st.counters["mean_late_s"] = said > 0 ? total / said : 0;
  st.counters["synth_ms_per_line"] = voice.lines > 0 ? 1000 * voice.seconds / voice.lines : 0;
}
BENCHMARK(BM_RelatoLag)->Arg(4242)->Arg(1)->Arg(7)->Arg(2024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bolanova

BENCHMARK_MAIN();
