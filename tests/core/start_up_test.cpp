// The start of the program: the title, the one seeding of the random
// generator, the load offer, and a new game when the player declines it.

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "app/actions.hpp"
#include "core/main_menu.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

constexpr int kHours = 13, kMinutes = 45, kSeconds = 30, kHundredths = 12;

// When the generator is seeded: how often, after how many keys had been
// read, and how many draws came before the first seed.
struct Seeding {
  int seedings = 0;
  int keysReadAtSeed = -1;
  std::size_t drawsBeforeSeed = 0;
};

// The load offer, answered with the key of each case; it notes whether the
// generator was already seeded when it was made.
struct LoadOffer {
  char answer = 'n';
  int offers = 0;
  bool seededBefore = false;
  const test::ScriptedRandom* random = nullptr;
};
LoadOffer* g_offer = nullptr;  // the offer of the running case
bool AnswerLoad(Game&) {
  ++g_offer->offers;
  g_offer->seededBefore = g_offer->random->seeded.has_value();
  return g_offer->answer == 's' || g_offer->answer == 'S';
}

// The game's own main menu ("*" quits), and a load watched.
Actions LoadOnly() {
  Actions a;
  a.menu = MainMenu();
  a.loadGame = AnswerLoad;
  return a;
}

// The program on a test game whose generator's seeding is watched, with one
// data set in the current directory.
struct Program {
  explicit Program(char loadAnswer) : t(Settings{}, LoadOnly()), game(t.game) {
    t.random.onSeed = [this](std::uint64_t) {
      if (!t.random.seeded) seeding.drawsBeforeSeed = t.random.draws.size();
      ++seeding.seedings;
      seeding.keysReadAtSeed = t.keys.reads;
    };
    offer.answer = loadAnswer;
    offer.random = &t.random;
    g_offer = &offer;
    // The first reading of the clock shows 13:45:30.12.
    t.clock.SetTime(kHours, kMinutes, kSeconds, kHundredths - 1);
    std::vector<std::string> teams{"pt - Portugal", "Liga"};
    for (int k = 1; k <= 14; ++k) teams.push_back("Clube " + std::to_string(k));
    t.files.AddLines("equipas.pt", teams);
    std::vector<std::string> names;
    for (int k = 1; k <= 160; ++k) names.push_back("N" + std::to_string(k));
    t.files.AddLines("nomes.pt", names);
  }
  ~Program() { g_offer = nullptr; }
  // Runs the program until the quit screen ends it; true for status 0.
  bool RunToExit() {
    try {
      StartUp(game);
    } catch (const GameExit& e) {
      return e.status == 0;
    } catch (const test::ScriptExhausted&) {
      ADD_FAILURE() << "screen at the end of the script:\n" << t.screen.Dump();
    }
    return false;
  }
  TestGame t;
  Game& game;
  Seeding seeding;
  LoadOffer offer;
};

constexpr std::uint64_t kSeedOfTheTime = ((kHours * 60 + kMinutes) * 60 + kSeconds) * 100 + kHundredths;

TEST(StartUp, DeclinedLoadSeedsOnceAfterTheTitleAndSetsUpANewGame) {
  for (char answer : {'n', 'N', 'x'}) {
    SCOPED_TRACE(std::string("load answer ") + answer);
    Program p(answer);
    p.t.keys.Enter().Line("pt").Keys({'2'}).Line("Ana").Keys({'c'}).Enter().Keys({'*', 'n'});
    ASSERT_TRUE(p.RunToExit());
    EXPECT_EQ(p.seeding.seedings, 1);
    EXPECT_EQ(p.t.random.seeded, kSeedOfTheTime);
    EXPECT_EQ(p.seeding.keysReadAtSeed, 1) << "not seeded just after the Enter of the title";
    EXPECT_EQ(p.offer.offers, 1);
    EXPECT_TRUE(p.offer.seededBefore);
    EXPECT_EQ(p.seeding.drawsBeforeSeed, 0u);
    EXPECT_EQ(p.t.keys.Remaining(), 0u);
    EXPECT_EQ(p.game.state.dataSet, "pt");
    EXPECT_EQ(p.game.state.managerName, "Ana");
    EXPECT_EQ(p.game.state.userTeam, 12);
    EXPECT_EQ(p.game.state.teams[12].name, "Clube 12");
    EXPECT_EQ(p.game.state.matchday, 1);
    EXPECT_EQ(p.t.Row(1), "Obrigado por jogar Bolanova v1.1");
  }
}

TEST(StartUp, AcceptedLoadGoesStraightToTheMenu) {
  for (char answer : {'s', 'S'}) {
    SCOPED_TRACE(std::string("load answer ") + answer);
    Program p(answer);
    p.t.keys.Enter().Keys({'*', 'n'});
    ASSERT_TRUE(p.RunToExit());
    EXPECT_EQ(p.offer.offers, 1);
    EXPECT_EQ(p.seeding.seedings, 1);
    EXPECT_EQ(p.t.keys.Remaining(), 0u);
    // No nationality screen, no squads: nothing was drawn.
    EXPECT_EQ(p.t.random.draws.size(), 0u);
    EXPECT_TRUE(p.game.state.dataSet.empty());
  }
}

TEST(StartUp, ADirectoryThatCannotBeWrittenIsShownBeforeTheLoadOffer) {
  struct Case {
    int error;
    const char* reason;
    std::string directory;
    std::string shownDirectory;
  } cases[] = {
      {EROFS, "sistema de ficheiros só de leitura", "/media/cd/jogos", "/media/cd/jogos"},
      {ENOSPC, "não há espaço livre no disco", "/tmp/cheio", "/tmp/cheio"},
      {EDQUOT, "quota do disco esgotada", "/home/ana", "/home/ana"},
      {EACCES, "permissão negada", "/home/joão", "/home/joão"},
      // The end of a path longer than three rows, where its own name is.
      {EACCES, "permissão negada", "/" + std::string(300, 'a') + "/fim", "..." + std::string(233, 'a') + "/fim"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Program p('s');
    p.t.files.probeError = c.error;
    p.t.files.currentDirectory = c.directory;
    p.t.keys.Enter().Keys({'x', ' '});
    p.t.keys.exhaustionFails = false;
    EXPECT_THROW(StartUp(p.game), test::ScriptExhausted);
    EXPECT_EQ(p.offer.offers, 0) << "the load offer came before the warning";
    EXPECT_EQ(p.seeding.seedings, 1);
    EXPECT_EQ(p.seeding.keysReadAtSeed, 1);
    EXPECT_EQ(p.t.Row(1), "Atenção");
    EXPECT_EQ(p.t.ColourAt(1, 1), 14);
    EXPECT_EQ(p.t.Row(3), "Os jogos gravados e o fim de cada época precisam de um directório onde o");
    EXPECT_EQ(p.t.Row(4), "jogo possa escrever, e no directório actual não é possível escrever:");
    const std::string shown = p.t.screen.Dump();
    std::string joined;  // the path may take more than one row
    for (int row = 6; row <= 8; ++row) joined += p.t.Row(row);
    EXPECT_EQ(joined.substr(0, c.shownDirectory.size()), c.shownDirectory) << shown;
    const int errorRow = 6 + static_cast<int>((c.shownDirectory.size() - 1) / 80) + 2;
    EXPECT_EQ(p.t.Row(errorRow), c.reason) << shown;
    EXPECT_EQ(p.t.ColourAt(1, errorRow), 15);
    EXPECT_EQ(p.t.Row(errorRow + 2), "Pode jogar na mesma, mas para gravar o jogo ou terminar a época saia e");
    EXPECT_EQ(p.t.Row(errorRow + 3), "volte a começar o Bolanova num directório onde possa escrever.");
    EXPECT_EQ(p.t.Row(24), "ENTER -> continuar");
  }
  // Enter goes on to the load offer and the game as always.
  Program p('s');
  p.t.files.probeError = EROFS;
  p.t.keys.Enter().Enter().Keys({'*', 'n'});
  ASSERT_TRUE(p.RunToExit());
  EXPECT_EQ(p.offer.offers, 1);
  EXPECT_EQ(p.t.keys.Remaining(), 0u);
}

// A directory that takes files but cannot be read (a mode such as 0333): it
// is told at start-up, with what still works there.
TEST(StartUp, ADirectoryThatCannotBeListedIsTold) {
  Program p('s');
  p.t.files.listError = EACCES;
  p.t.keys.Enter();
  p.t.keys.exhaustionFails = false;
  EXPECT_THROW(StartUp(p.game), test::ScriptExhausted);
  EXPECT_EQ(p.offer.offers, 0);
  EXPECT_EQ(p.t.Row(1), "Atenção");
  EXPECT_EQ(p.t.Row(3), "No directório actual é possível escrever, mas não é possível ler a lista");
  EXPECT_EQ(p.t.Row(4), "dos ficheiros:");
  EXPECT_EQ(p.t.Row(6), "/home/jogador");
  EXPECT_EQ(p.t.Row(8), "permissão negada");
  EXPECT_EQ(p.t.Row(10), "Pode gravar o jogo e terminar a época, mas os jogos gravados não aparecem");
  EXPECT_EQ(p.t.Row(24), "ENTER -> continuar");
}

TEST(StartUp, AWritableDirectoryShowsNoWarning) {
  Program p('s');
  p.t.keys.Enter();
  p.t.keys.exhaustionFails = false;
  EXPECT_THROW(StartUp(p.game), test::ScriptExhausted);
  EXPECT_EQ(p.offer.offers, 1);
  EXPECT_NE(p.t.Row(1), "Atenção");
}

TEST(StartUp, AFixedSeedReplacesTheTime) {
  Program p('n');
  Settings s = p.t.game.settings;
  s.seed = 4242;
  Game seeded(Services{p.t.screen, p.t.presenter, p.t.keys, p.t.clock, p.t.tone, p.t.random, p.t.files}, s, LoadOnly());
  p.t.keys.Enter().Line("pt").Keys({'1'}).Line("Ana").Enter().Keys({'*', 'n'});
  EXPECT_THROW(StartUp(seeded), GameExit);
  EXPECT_EQ(p.t.random.seeded, 4242u);
  EXPECT_EQ(p.seeding.seedings, 1);
}

}  // namespace
}  // namespace bolanova
