#include "match/training_injuries.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "match/match_test_support.hpp"

namespace bolanova {
namespace {

using test::FakeClock;
using test::FillLeague;
using test::RowOf;
using test::SnapshotGame;
using test::TestGame;

// Scripts the 224 draws of random(300), club by club and slot by slot; the
// injured (club, slot) draw 50 and then their loss.
void ScriptInjuries(test::ScriptedRandom& r, const std::map<std::pair<int, int>, int>& injuries) {
  for (int i = 1; i <= kLeagueClubs; ++i)
    for (int j = 1; j <= kSquadSize; ++j) {
      auto it = injuries.find({i, j});
      if (it == injuries.end()) {
        r.Expect(300, (i * 16 + j) % 2 == 0 ? 49 : 51);
      } else {
        r.Expect(300, 50).Expect(10, it->second);
      }
    }
}

TEST(TrainingInjuries, NoInjuryClearsTheScreenAndReturnsAtOnce) {
  SnapshotGame g;
  g.t.screen.GotoXY(1, 3);
  g.t.screen.Write("menu");
  ScriptInjuries(g.t.random, {});
  const GameState before = g.game.state;
  g.Run(TrainingInjuries);
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  EXPECT_EQ(g.t.random.draws.size(), 224u);
  EXPECT_EQ(g.Row(3), "");
  EXPECT_EQ(g.t.clock.readings, 0);
  EXPECT_TRUE(g.snaps.shots.empty());
  EXPECT_EQ(g.t.keys.reads, 0);
  EXPECT_EQ(g.t.screen.Colour(), 15);
  EXPECT_EQ(g.game.state, before);
}

TEST(TrainingInjuries, MessagesStandOneBelowTheOtherRedForTheUsersClub) {
  SnapshotGame g;
  g.game.state.userTeam = 2;
  g.game.state.teams[2].players[16].status = SelectionStatus::Substitute;
  g.game.state.teams[1].players[3].status = SelectionStatus::Starter;
  ScriptInjuries(g.t.random, {{{1, 3}, 9}, {{2, 16}, 0}, {{14, 1}, 4}});
  g.Run(TrainingInjuries);
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  const GameState& s = g.game.state;
  EXPECT_EQ(g.Row(1), "O jogador Jogador 1-3 (Clube 1) lesionou-se durante o treino.");
  EXPECT_EQ(g.Row(2), "O jogador Jogador 2-16 (Clube 2) lesionou-se durante o treino.");
  EXPECT_EQ(g.Row(3), "O jogador Jogador 14-1 (Clube 14) lesionou-se durante o treino.");
  EXPECT_EQ(g.Row(4), "");
  for (auto [row, colour] : {std::pair{1, 15}, std::pair{2, 4}, std::pair{3, 15}})
    for (int c = 1; c <= static_cast<int>(g.Row(row).size()); ++c) EXPECT_EQ(g.ColourAt(c, row), colour) << c;
  EXPECT_EQ(s.teams[1].players[3].strength, 51);
  EXPECT_EQ(s.teams[2].players[16].strength, 60) << "a loss of 0 is announced all the same";
  EXPECT_EQ(s.teams[14].players[1].strength, 56);
  EXPECT_EQ(s.teams[2].players[16].status, SelectionStatus::Substitute);
  EXPECT_EQ(s.teams[1].players[3].status, SelectionStatus::Starter);
  // Each message waits before and after: it is shown only after the first
  // pause.
  ASSERT_EQ(g.snaps.shots.size(), 6u);
  EXPECT_EQ(RowOf(g.snaps.shots[0], 1), "");
  EXPECT_EQ(RowOf(g.snaps.shots[1], 1), g.Row(1));
  EXPECT_EQ(RowOf(g.snaps.shots[2], 2), "");
  EXPECT_EQ(g.t.keys.reads, 0) << "no Enter prompt";
  EXPECT_EQ(g.t.screen.Colour(), 15);
}

// A fifth of a second before the message, four fifths after it: with the
// clock at 0, the first wait reads 1 and stops 5 early at 16, the second
// starts at 17 and stops at 92.
TEST(TrainingInjuries, MessageFollowsATwentiethWaitAndStaysForEighty) {
  TestGame t;
  Game& game = t.game;
  FillLeague(game.state);
  ScriptInjuries(t.random, {{{3, 5}, 2}});
  TrainingInjuries(game);
  const std::string message = "O jogador Jogador 3-5 (Clube 3) lesionou-se durante o treino.";
  // The fake clock's time and row 1 at every present, that is at the start
  // of every wait.
  using Shot = std::pair<std::int64_t, std::string>;
  std::vector<Shot> shots;
  for (std::size_t i = 0; i < t.presenter.shots.size(); ++i)
    shots.push_back({t.presenter.times[i], RowOf(t.presenter.shots[i], 1)});
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0], Shot(0, ""));
  EXPECT_EQ(shots[1], Shot(16, message));
  EXPECT_EQ(t.clock.now, 92);
  EXPECT_EQ(t.Row(1), message);
  EXPECT_EQ(game.state.teams[3].players[5].strength, 58);
}

TEST(TrainingInjuries, LossesHaveNoFloorAbove0AndStopAt0) {
  struct Case {
    int strength;
    int loss;
    int after;
  };
  for (const Case& c : {Case{35, 9, 26}, Case{9, 9, 0}, Case{5, 9, 0}, Case{0, 3, 0}, Case{100, 1, 99}}) {
    SnapshotGame g;
    g.game.settings.noWait = true;
    g.game.state.teams[7].players[8].strength = static_cast<std::uint8_t>(c.strength);
    ScriptInjuries(g.t.random, {{{7, 8}, c.loss}});
    g.Run(TrainingInjuries);
    EXPECT_EQ(g.game.state.teams[7].players[8].strength, c.after) << c.strength << " - " << c.loss;
  }
}

// With the extras the messages wait for Enter together, without the pauses
// of a second each; a round without injuries does not stop; a season
// played on to its end (unattended) keeps the original's pace, no stop.
TEST(TrainingInjuriesWithExtras, WaitForEnterUnderTheMessages) {
  SnapshotGame g;
  g.game.settings.extras = true;
  g.game.state.userTeam = 2;
  ScriptInjuries(g.t.random, {{{1, 3}, 9}, {{2, 16}, 0}});
  g.t.keys.Enter();
  g.Run(TrainingInjuries);
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  EXPECT_EQ(g.t.keys.Remaining(), 0u);
  EXPECT_EQ(g.Row(1), "O jogador Jogador 1-3 (Clube 1) lesionou-se durante o treino.");
  EXPECT_EQ(g.Row(2), "O jogador Jogador 2-16 (Clube 2) lesionou-se durante o treino.");
  EXPECT_EQ(g.ColourAt(1, 2), 4);
  EXPECT_EQ(g.Row(3), "");
  EXPECT_EQ(g.Row(24), "ENTER -> continuar");
  EXPECT_EQ(g.ColourAt(1, 24), 15);
  ASSERT_EQ(g.t.keys.awaits.size(), 1u);
  EXPECT_EQ(g.t.keys.awaits[0].kind, Awaited::Kind::Enter);
  EXPECT_EQ(g.t.clock.sleeps, 0);
  EXPECT_EQ(g.game.state.teams[1].players[3].strength, 51);
}

TEST(TrainingInjuriesWithExtras, NoInjuryNoStop) {
  SnapshotGame g;
  g.game.settings.extras = true;
  ScriptInjuries(g.t.random, {});
  g.Run(TrainingInjuries);
  EXPECT_EQ(g.t.keys.reads, 0);
  EXPECT_EQ(g.Row(24), "");
}

TEST(TrainingInjuriesWithExtras, PlayedToTheSeasonEndTheyGoByAsInTheOriginal) {
  SnapshotGame g;
  g.game.settings.extras = true;
  g.game.unattended = true;
  ScriptInjuries(g.t.random, {{{3, 5}, 2}});
  g.Run(TrainingInjuries);
  EXPECT_EQ(g.t.keys.reads, 0);
  EXPECT_EQ(g.Row(1), "O jogador Jogador 3-5 (Clube 3) lesionou-se durante o treino.");
  EXPECT_EQ(g.t.clock.now, 92);
}

}  // namespace
}  // namespace bolanova
