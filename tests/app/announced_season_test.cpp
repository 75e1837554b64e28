// A seeded season as a screen-reader user hears it, from the title to the
// quit screen after the season end, played on the data set in data/: every
// line said holds its spoken form (no score or formation as a subtraction,
// no arrow, minute mark or slash between letters), each goal is told with
// its scorer, his club, his minute and the score, and each form the
// announcer sums up is heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "platform/announcing.hpp"
#include "platform/cp850.hpp"
#include "platform/random.hpp"
#include "platform/tone.hpp"
#include "support/doubles.hpp"

namespace bolanova {
namespace {

class HeardSeason final : public AnnouncementSink {
 public:
  void Announce(const std::string& text, bool, const Announcer&) override {
    std::istringstream in(Cp850ToUtf8(text));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  std::vector<std::string> lines;
};

// Plays as a player would: a career named Joana, every round from "6",
// one fixture in seven watched, every question answered no, then "*".
class SeasonPlayer final : public Keyboard {
 public:
  int ReadKey(const Awaited& awaited) override {
    if (++reads_ > 200000) throw test::ScriptExhausted{};
    if (!typed_.empty()) {
      const int k = static_cast<unsigned char>(typed_.front());
      typed_.erase(0, 1);
      return k;
    }
    switch (awaited.kind) {
      case Awaited::Kind::Enter: return key::kEnter;
      case Awaited::Kind::Line: typed_ = std::string(lines_++ == 0 ? "pt" : "Joana") + "\r"; return ReadKey(awaited);
      case Awaited::Kind::Keys: break;
    }
    if (awaited.Takes('*') && awaited.Takes('6')) return ++rounds_ > 27 ? '*' : '6';
    if (awaited.keys == "sn") return ++fixtures_ % 7 == 3 ? 's' : 'n';
    if (awaited.Takes('s') && awaited.Takes('n')) return rounds_ > 27 ? 's' : 'n';
    return static_cast<unsigned char>(awaited.keys.front());
  }

 private:
  std::string typed_;
  int reads_ = 0;
  int lines_ = 0;
  int rounds_ = 0;
  int fixtures_ = 0;
};

std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(BOLANOVA_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(AnnouncedSeason, EveryLineIsSaidInItsSpokenForm) {
  Screen screen;
  test::RecordingPresenter unseen;
  SeasonPlayer player;
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random;
  test::MemoryFileSystem files;
  for (const char* name : {"equipas.pt", "nomes.pt", "comments.bnv"}) files.Add(name, DataFile(name));
  HeardSeason heard;
  Announcing announcing(unseen, player, clock, heard);
  Settings settings;
  settings.noWait = true;
  settings.seed = 4242;
  settings.author = "Autor";
  RunGame(Services{screen, announcing.presenter(), announcing.keyboard(), announcing.clock(), tone, random, files},
          settings, RunOptions{});
  announcing.Flush();

  const struct {
    const char* what;
    std::regex pattern;
  } forbidden[] = {
      {"a score or a formation as a subtraction", std::regex("[0-9] ?- ?[0-9]")},
      {"an arrow", std::regex("->")},
      {"a minute mark", std::regex("\xC2\xB4")},
      {"a slash between letters", std::regex("[A-Za-z]/[A-Za-z]")},
      {"the clock as it is shown", std::regex("[0-9] min\\.")},
      {"the half-time score as it is shown", std::regex("Int:")},
      {"the shot counts as they run", std::regex("^Remates: ")},
  };
  const struct {
    const char* what;
    std::regex pattern;
  } heardForms[] = {
      {"a goal", std::regex("^Golo! .+, do .+, aos [0-9]+ minutos?: .+ [0-9]+ a [0-9]+ .+$")},
      {"a shot", std::regex("^Remate do .+, sem golo$")},
      {"half time", std::regex("^Intervalo, 4[5-9] minutos: .+ [0-9]+ a [0-9]+ .+\\. Remates: .+ [0-9]+, .+ [0-9]+$")},
      {"an unwatched result", std::regex("^Fim do Jogo: .+ [0-9]+ a [0-9]+ .+$")},
      {"a scorer", std::regex("^.+, do .+, aos [0-9]+ minutos?$")},
      {"a fixture", std::regex("^Próximo jogo: .+ contra .+$")},
      {"a club's promotions", std::regex("^Promoções no .+: .+ passam? a séniores?$")},
      {"the menu on a return", std::regex("^escolha; ENTER diz as opções$")},
  };
  ASSERT_GT(heard.lines.size(), 1000u) << "the season was not played";
  for (const std::string& line : heard.lines)
    for (const auto& f : forbidden) EXPECT_FALSE(std::regex_search(line, f.pattern)) << f.what << ": " << line;
  for (const auto& form : heardForms) {
    bool found = false;
    for (const std::string& line : heard.lines) found = found || std::regex_search(line, form.pattern);
    EXPECT_TRUE(found) << "never heard: " << form.what;
  }
  // Every goal is told in full, and every club's promotions at most once.
  std::vector<std::string> promoted;
  for (const std::string& line : heard.lines) {
    if (line.rfind("Golo!", 0) == 0) {
      EXPECT_TRUE(std::regex_search(line, heardForms[0].pattern)) << line;
    }
    if (line.rfind("Promoções no ", 0) == 0) {
      const std::string club = line.substr(0, line.find(':'));
      EXPECT_EQ(std::count(promoted.begin(), promoted.end(), club), 0) << "twice: " << line;
      promoted.push_back(club);
    }
  }
  EXPECT_NE(std::find(heard.lines.end() - std::min<std::ptrdiff_t>(8, std::ssize(heard.lines)), heard.lines.end(),
                      "Obrigado por jogar Bolanova v1.1"),
            heard.lines.end())
      << "the game did not end at its quit screen";
}

}  // namespace
}  // namespace bolanova
