// The extras' pace of a watched match: 1, 2 and 4 shorten its waits, Enter
// plays the rest at once, and neither changes the match itself.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "platform/announcer.hpp"
#include "platform/cp850.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

constexpr int kPaceHome = 1;
constexpr int kPaceAway = 2;

// The script's keys for the reads, and keys typed at moments of the fake
// clock, which a poll takes once their moment has come.
class TypingKeyboard final : public Keyboard {
 public:
  TypingKeyboard(test::ScriptedKeyboard& reads, test::FakeClock& clock) : reads_(reads), clock_(clock) {}
  int ReadKey(const Awaited& awaited) override { return reads_.ReadKey(awaited); }
  int PollKey(const Awaited& offered) override {
    offered_ = std::string(offered.keys);
    if (typed.empty() || typed.front().first > clock_.now) return key::kNone;
    const int k = typed.front().second;
    typed.pop_front();
    return k;
  }
  void DropTypeahead() override {
    while (!typed.empty() && typed.front().first <= clock_.now) {
      dropped.push_back(typed.front().second);
      typed.pop_front();
    }
  }
  std::deque<std::pair<std::int64_t, int>> typed;  // (moment in hundredths, key)
  std::vector<int> dropped;
  std::string offered_;

 private:
  test::ScriptedKeyboard& reads_;
  test::FakeClock& clock_;
};

std::string CommentaryFile() {
  std::ifstream in(std::string(BOLANOVA_SOURCE_DIR) + "/data/comments.bnv", std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct Played {
  int homeScore = 0;
  int awayScore = 0;
  std::vector<std::pair<int, int>> draws;
  std::string finalScreen;
  std::int64_t took = 0;              // hundredths of the fake clock from kick-off to the Enter prompt
  std::vector<std::string> paceRows;  // row 24 of every screen shown during the match
  std::vector<int> dropped;
  int paceAfter = 1;
  std::string offered;
  std::size_t typedLeft = 0;      // keys typed and neither taken nor dropped
  std::size_t readsLeft = 0;      // keys of the script not read
  std::vector<std::string> said;  // what a screen-reader user hears of it, line by line
};

// One watched match of two even clubs, seeded alike every time.
Played PlayWatched(bool extras, int pace, std::deque<std::pair<std::int64_t, int>> typed = {}) {
  Settings settings;
  settings.extras = extras;
  test::TestGame t(settings);
  // A clock that moves only in a sleep: the waits' own lengths, without
  // the hundredth that every reading of the fake clock costs.
  t.clock.step = 0;
  TypingKeyboard keyboard(t.keys, t.clock);
  Game game(Services{t.screen, t.presenter, keyboard, t.clock, t.tone, t.random, t.files},
            test::TestGame::WithTestIdentity(settings));
  test::FillLeague(game.state);
  for (int i : {kPaceHome, kPaceAway}) ApplyFormation(game, i, 2);
  game.state.soundOn = 1;
  game.matchPace = pace;
  t.files.Add("comments.bnv", CommentaryFile());
  t.random.Seed(2024);
  for (auto& [at, k] : typed) at += t.clock.now;
  keyboard.typed = std::move(typed);
  t.keys.Enter();
  const std::int64_t start = t.clock.now;
  PlayMatch(game, kPaceHome, kPaceAway, true);
  Played p;
  p.homeScore = game.state.homeScore;
  p.awayScore = game.state.awayScore;
  p.draws = t.random.draws;
  p.finalScreen = t.screen.Dump();
  const Screen* last = t.presenter.LastWith(13, "                                  Fim do Jogo");
  EXPECT_NE(last, nullptr);
  for (std::size_t i = 0; i < t.presenter.shots.size(); ++i) {
    if (&t.presenter.shots[i] == last) {
      p.took = t.presenter.times[i] - start;
      break;
    }
    p.paceRows.push_back(test::RowOf(t.presenter.shots[i], 24));
  }
  Announcer announcer;
  for (const Screen& shown : t.presenter.shots) {
    announcer.Present(shown);
    std::istringstream lines(Cp850ToUtf8(announcer.Take()));
    for (std::string line; std::getline(lines, line);) p.said.push_back(line);
  }
  p.dropped = keyboard.dropped;
  p.paceAfter = game.matchPace;
  p.offered = keyboard.offered_;
  p.typedLeft = keyboard.typed.size();
  p.readsLeft = t.keys.Remaining();
  return p;
}

const std::string kPaceHint = "  (1, 2, 4: ritmo; ENTER: até ao fim)";

TEST(MatchPace, EveryPaceIsTheSameMatchInAFractionOfTheTime) {
  const Played original = PlayWatched(false, 1);
  ASSERT_GT(original.homeScore + original.awayScore, 0) << "a goalless match shows less: the seed may have changed";
  for (int pace : {1, 2, 4}) {
    const Played p = PlayWatched(true, pace);
    EXPECT_EQ(p.draws, original.draws) << "pace " << pace;
    // The same final screen: the score, the scorers, the shots, and the
    // prompt row as the original leaves it.
    EXPECT_EQ(p.finalScreen, original.finalScreen) << "pace " << pace;
    // Each wait lasts 1/pace of the original's, give or take the
    // original's window of a hundredth or so per wait.
    const double factor = static_cast<double>(original.took) / static_cast<double>(p.took);
    EXPECT_NEAR(factor, pace, 0.05 * pace) << "pace " << pace << ": " << original.took << " against " << p.took;
    RecordProperty("factor" + std::to_string(pace), std::to_string(factor));
    ASSERT_FALSE(p.paceRows.empty());
    EXPECT_EQ(p.paceRows.front(), "Ritmo x" + std::to_string(pace) + kPaceHint);
    EXPECT_EQ(p.offered, "124\r") << "what the page's key bar offers during the match";
  }
}

TEST(MatchPace, AKeyChangesThePaceForTheRestOfTheMatchAndTheNext) {
  const Played original = PlayWatched(false, 1);
  const Played p = PlayWatched(true, 1, {{3000, '4'}});
  EXPECT_EQ(p.draws, original.draws);
  EXPECT_EQ(p.finalScreen, original.finalScreen);
  EXPECT_EQ(p.paceAfter, 4);
  EXPECT_EQ(p.paceRows.back(), "Ritmo x4" + kPaceHint);
  // The first 30 seconds at normal pace, the rest at four times.
  const std::int64_t rest = (original.took - 3000) / 4;
  EXPECT_GT(p.took, 3000 + rest - rest / 10) << original.took;
  EXPECT_LT(p.took, 3000 + rest + rest / 10) << original.took;
}

TEST(MatchPace, APaceChangedAmidTheCommentaryLeavesItToTheScreen) {
  // Keys all through the match, many of them during a shot's lines: the
  // pace row is drawn again, and the lines after it are still commentary,
  // which the short stream leaves to the screen.
  std::deque<std::pair<std::int64_t, int>> typed;
  for (std::int64_t at = 150; at < 6000; at += 150) typed.emplace_back(at, at % 300 == 0 ? '2' : '1');
  const Played p = PlayWatched(true, 1, typed);
  ASSERT_FALSE(p.said.empty());
  const std::regex heard(
      "^([0-9]+ minutos?: |Remate d[oa] .*, sem golo$|Golo! |Intervalo, |Fim do Jogo, |Ritmo [0-9]+ )");
  for (const std::string& line : p.said) EXPECT_TRUE(std::regex_search(line, heard)) << line;
}

TEST(MatchPace, EnterPlaysTheRestAtOnceToTheFinalWhistle) {
  const Played original = PlayWatched(false, 1);
  const Played p = PlayWatched(true, 1, {{1000, key::kEnter}});
  EXPECT_EQ(p.draws, original.draws);
  EXPECT_EQ(p.finalScreen, original.finalScreen);
  EXPECT_LT(p.took, 1100);
}

TEST(MatchPace, KeysPressedDuringTheMatchNeverReachTheQuestionsAfterIt) {
  // "n" and "s" typed during the match would answer the next watch
  // question; every key typed is gone by the match's end, and the Enter
  // prompt after it takes the script's Enter.
  const Played p = PlayWatched(true, 4, {{500, 'n'}, {600, 's'}, {700, key::kEnter}, {700, 'n'}});
  EXPECT_EQ(p.typedLeft, 0u);
  EXPECT_EQ(p.readsLeft, 0u);
  const Played q = PlayWatched(true, 2, {{500, 'x'}, {900, 'n'}});
  EXPECT_EQ(q.typedLeft, 0u);
  EXPECT_EQ(q.readsLeft, 0u);
}

TEST(MatchPace, WithoutTheExtrasNoKeyIsTakenDuringTheMatch) {
  const Played p = PlayWatched(false, 1, {{500, key::kEnter}});
  EXPECT_EQ(p.offered, "");
  EXPECT_EQ(p.paceRows.front(), "");
}

}  // namespace
}  // namespace bolanova
