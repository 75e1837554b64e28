// What a screen-reader user is told along a scripted game, and when: the
// game runs on a clock of its own (every wait passes at once, but counts),
// with the data files of a directory and a seed, and the keys given; each
// announcement is written as one line, "said <hundredths> <awaits> <text>"
// (its lines joined by " | "), and each key as "key <hundredths> <key>".
// scripts/measure-speech says the lines with espeak-ng and times them.
//
//   speech_timeline DATA_DIR SEED [--extras] KEY...
//
// A KEY is "Enter", "Esc", a single character, or a text typed as it is.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "platform/announcing.hpp"
#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/tone.hpp"
#include "support/doubles.hpp"

namespace bolanova {
namespace {

std::string OneLine(const std::string& cp850) {
  std::string out;
  for (const char c : Cp850ToUtf8(cp850)) {
    if (c == '\n')
      out += " | ";
    else
      out += c;
  }
  return out;
}

class Timeline final : public AnnouncementSink {
 public:
  explicit Timeline(test::FakeClock& clock) : clock_(clock) {}
  void Announce(const std::string& text, bool awaits, const Announcer&) override {
    if (text.empty()) return;
    std::printf("said %lld %d %s\n", static_cast<long long>(clock_.now), awaits ? 1 : 0, OneLine(text).c_str());
  }

 private:
  test::FakeClock& clock_;
};

class Unseen final : public Presenter {
 public:
  void Present(const Screen&) override {}
};

class LoggedKeys final : public Keyboard {
 public:
  LoggedKeys(Keyboard& inner, test::FakeClock& clock) : inner_(inner), clock_(clock) {}
  int ReadKey(const Awaited& awaited) override {
    const int key = inner_.ReadKey(awaited);
    std::printf("key %lld %d\n", static_cast<long long>(clock_.now), key);
    return key;
  }

 private:
  Keyboard& inner_;
  test::FakeClock& clock_;
};

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DATA_DIR SEED [--extras] KEY...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path data = std::filesystem::absolute(argv[1]);
  Settings settings = DefaultSettings();
  settings.seed = std::strtoull(argv[2], nullptr, 10);
  test::ScriptedKeyboard keys;
  keys.exhaustionFails = false;
  for (int i = 3; i < argc; ++i) {
    const std::string k = argv[i];
    if (k == "--extras")
      settings.extras = true;
    else if (k == "Enter")
      keys.Enter();
    else if (k == "Esc")
      keys.Keys({key::kEscape});
    else
      keys.Type(k);
  }
  // The game's files in a directory of its own.
  char dir[] = "/tmp/bolanova-timeline-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    std::filesystem::copy_file(entry.path(), std::filesystem::path(dir) / entry.path().filename());
  if (chdir(dir) != 0) return 1;

  Screen screen;
  Unseen presenter;
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random;
  PosixFileSystem files;
  LoggedKeys logged(keys, clock);
  Timeline timeline(clock);
  Announcing announcing(presenter, logged, clock, timeline);
  RunGame(Services{screen, announcing.presenter(), announcing.keyboard(), announcing.clock(), tone, random, files},
          std::move(settings), RunOptions{});
  std::filesystem::remove_all(dir);
  return 0;
}

}  // namespace
}  // namespace bolanova

int main(int argc, char** argv) { return bolanova::Run(argc, argv); }
