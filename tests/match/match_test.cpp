/*
 * Plays whole matches through PlayMatch with scripted random draws and checks the score, the
 * players' counters, the screen cells, the key reads and the tones. MatchScript writes the draws
 * in the order the match must take them, so a test fails if a draw has another range or comes at
 * another point. Unwatched matches run in MatchFixture and are judged by their last screen;
 * watched ones run in SnapshotGame, whose saved screens show what stood there in the middle of the
 * match. Strengths, line-ups, files and keys must be in place before the match runs, since it goes
 * through to the Enter prompt in one call.
 */
#include "match/match.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/match_test_support.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::Placed;
using test::RowOf;
using test::SnapshotGame;
using test::TestGame;
using test::TextOf;

constexpr int kMatchHome = 1;
constexpr int kMatchAway = 2;
// The numbers ApplyFormation takes. The digits in the names are defenders, midfielders and
// forwards, so kMatch550 starts no forward at all.
constexpr int kMatch442 = 2;
constexpr int k424 = 3;
constexpr int kMatch541 = 8;
constexpr int kMatch550 = 10;

void SetStrength(Team& team, int strength) {
  for (Player& p : team.players) p.strength = static_cast<std::uint8_t>(strength);
}

// Both clubs lined up; with equal strengths the first slots of every group
// start, so 4-4-2 starts slots 1, 3-6, 8-11, 13-14.
void LineUp(Game& game, int homeFormation = kMatch442, int awayFormation = kMatch442) {
  ApplyFormation(game, kMatchHome, homeFormation);
  ApplyFormation(game, kMatchAway, awayFormation);
}

std::string Name(int club, int slot) { return "Jogador " + std::to_string(club) + "-" + std::to_string(slot); }

// Scripts the draws of a match attempt by attempt: home, away, home, away in
// every minute.
class MatchScript {
 public:
  // The ranges must equal what PlayMatch works out itself. With S, A and D the home averages of
  // starters, forwards and defenders, and an away club of one strength w, the values used here
  // follow home = 70 + w - (S + A) / 2 and away = 75 + (S + D) / 2 - w, in whole numbers. Two
  // clubs at 60 give 70 and 75.
  MatchScript(test::ScriptedRandom& r, int homeRange, int awayRange)
      : r_(r), homeRange_(homeRange), awayRange_(awayRange) {}

  // h lengthens the first half and e the second: half time falls in minute 45 + h and the last
  // minute is 90 + e. The clock goes back to 45 after half time, so a match has 92 + h + e passes.
  MatchScript& KickOff(int h, int e) {
    r_.Expect(5, h).Expect(5, e);
    return *this;
  }
  MatchScript& NoShot(int attempts = 1) {
    for (int i = 0; i < attempts; ++i) {
      const int range = Range();
      // Only a draw of 0 is a shot, so the top value stands for none. This needs a range above 1,
      // as range - 1 would otherwise be 0 or less.
      r_.Expect(range, range - 1);
      ++attempt_;
    }
    return *this;
  }
  // Counts four attempts from wherever the script stands. A minute already begun has to be filled
  // up with NoShot first, or the passes run across the minute's end and the total comes out wrong.
  MatchScript& Passes(int passes) { return NoShot(4 * passes); }
  // A shot: the shooter draws (random(f + 1), then random(10) when it gives
  // 12), then the goal draw; a goal also draws the strength bonus.
  MatchScript& Shot(std::vector<std::pair<int, int>> shooterDraws, int goalRange, bool goal, int bonus = 0,
                    std::optional<int> gain = std::nullopt) {
    r_.Expect(Range(), 0);
    for (auto [n, v] : shooterDraws) r_.Expect(n, v);
    r_.Expect(goalRange, goal ? 0 : goalRange - 1);
    if (goal) {
      r_.Expect(5, bonus);
      // The second draw is made just when the first gives 4, so a gain belongs with bonus 4 and
      // must be left out otherwise. Without a gain nothing is scripted here and the next attempt
      // follows.
      if (gain) r_.Expect(2, *gain);
    }
    ++attempt_;
    return *this;
  }
  // A 4-4-2 shot that goes to starting-list number 10 (the first forward).
  MatchScript& ForwardShot(int goalRange, bool goal) { return Shot({{3, 0}}, goalRange, goal); }

 private:
  // Even attempts are the home club's, odd ones the away club's. Because both NoShot and Shot move
  // attempt_ on, this stays right across minutes and half time.
  int Range() const { return attempt_ % 2 == 0 ? homeRange_ : awayRange_; }
  test::ScriptedRandom& r_;
  int homeRange_;
  int awayRange_;
  int attempt_ = 0;
};

// Draws are told apart by their range alone, so the count means something only for a range no
// other kind of draw in that match uses, such as 70 or 75 beside 3, 5 and 80.
int CountDraws(const test::ScriptedRandom& r, int n) {
  int count = 0;
  for (auto [range, v] : r.draws) count += range == n;
  return count;
}

struct MatchFixture {
  MatchFixture() {
    FillLeague(t.game.state);
    SetNormalColour(t.game);
  }
  void Play(int watched = 0) {
    // Enter is queued before the match starts, because the closing prompt reads it inside the same
    // call.
    t.keys.Enter();
    t.Run([&](Game& g) { PlayMatch(g, kMatchHome, kMatchAway, watched); });
  }
  TestGame t;
};

// ---------------------------------------------------------------------------
// Shot ranges from the starters', forwards' and defenders' averages.

struct RangeCase {
  const char* name;
  std::vector<int> homeStrengths;  // slots 1..16, or one value for all
  int awayStrength;
  int homeFormation;
  int homeRange;
  int awayRange;
};

class ShotRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ShotRangeTest, EveryAttemptDrawsFromTheRange) {
  const RangeCase& c = GetParam();
  MatchFixture f;
  GameState& s = f.t.game.state;
  for (int j = 1; j <= kSquadSize; ++j)
    s.teams[kMatchHome].players[j].strength =
        static_cast<std::uint8_t>(c.homeStrengths.size() == 1 ? c.homeStrengths[0] : c.homeStrengths[j - 1]);
  SetStrength(s.teams[kMatchAway], c.awayStrength);
  // Lined up after the strengths are set, as the choice of starters depends on them. Within each
  // group the strengths are equal, so the first slots still start, also for kMixed.
  LineUp(f.t.game, c.homeFormation);
  MatchScript(f.t.random, c.homeRange, c.awayRange).KickOff(0, 0).Passes(92);
  f.Play();
  // Nothing left over and exactly 2 + 4 x 92 draws taken: together these show that the match made
  // the scripted draws and no others.
  EXPECT_EQ(f.t.random.Remaining(), 0u);
  EXPECT_EQ(f.t.random.draws.size(), 2u + 4 * 92);
  EXPECT_EQ(s.homeScore, 0);
  EXPECT_EQ(s.awayScore, 0);
  EXPECT_EQ(f.t.TextAt(1, 5, 10), "Remates: 0");
  EXPECT_EQ(f.t.TextAt(69, 5, 10), "Remates: 0");
}

// Mixed: goalkeeper 90, defenders 50, midfielders 70, forwards 80 in 4-4-2:
// S = 730 / 11 = 66, A = 80, D = 50.
const std::vector<int> kMixed = {90, 90, 50, 50, 50, 50, 50, 70, 70, 70, 70, 70, 80, 80, 80, 80};

// Worked for the last case: home 70 + 61 - (66 + 80) / 2 = 58, away 75 + (66 + 50) / 2 - 61 = 72.
// With no forwards their average counts as 0, so home is 70 + 60 - (60 + 0) / 2 = 100, while the
// away range stays at 75.
INSTANTIATE_TEST_SUITE_P(Cases, ShotRangeTest,
                         ::testing::Values(RangeCase{"Equal60", {60}, 60, kMatch442, 70, 75},
                                           RangeCase{"Strong100Against35", {100}, 35, kMatch442, 5, 140},
                                           RangeCase{"NoForwardsHasNoForwardsAverage", {60}, 60, kMatch550, 100, 75},
                                           RangeCase{"DefendersAndForwardsApart", kMixed, 61, kMatch442, 58, 72}),
                         [](const auto& c) { return std::string(c.param.name); });

// A range of 0 or less is random(0) = 0, a shot; a goal range of 0 or less
// is a goal. So every home attempt scores.
TEST(PlayMatch, RangesOfZeroOrLessShootAndScore) {
  MatchFixture f;
  GameState& s = f.t.game.state;
  SetStrength(s.teams[kMatchHome], 200);
  SetStrength(s.teams[kMatchAway], 0);
  LineUp(f.t.game);
  // The home range is 70 + 0 - 200 = -130. Only the first home attempt is scripted; the count of
  // -130 draws further down covers the rest.
  f.t.random.Expect(5, 0).Expect(5, 0).Expect(-130, 0);
  f.Play();
  // Two of the four attempts in each of the 92 passes are the home club's, which makes 184.
  EXPECT_EQ(s.homeScore, 4 * 92 / 2);
  EXPECT_EQ(f.t.TextAt(1, 5, 13), "Remates: 184 ");
  // Scorers fall from 200 to 100 during the match, yet the range stays at -130 to the end: the
  // averages are taken once, not again after a goal.
  EXPECT_EQ(CountDraws(f.t.random, -130), 184);
  // Scorer lines stop at row 23: the prompt stands on row 24, nothing
  // scrolled the header away.
  EXPECT_EQ(f.t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(f.t.Row(25), "");
  EXPECT_EQ(f.t.TextAt(30, 1, 7), "Clube 1");
  // The dash at column 40 stands over a three-digit score's last digit.
  EXPECT_EQ(f.t.TextAt(38, 1, 5), "18- 0");
  EXPECT_NE(f.t.TextAt(1, 23, 32), std::string(32, ' '));
  // A scorer is lifted to no more than 100 after his goal.
  for (int slot : {3, 4, 5, 6, 8, 9, 10, 11, 13, 14})
    if (s.teams[kMatchHome].players[slot].seasonGoals > 0) {
      EXPECT_EQ(s.teams[kMatchHome].players[slot].strength, 100) << slot;
    }
}

TEST(PlayMatch, GoalRangeFromGoalkeeperAndShooter) {
  struct Case {
    int keeper;
    int shooter;
    int goalRange;
  };
  // The goal range is 80 + goalkeeper - shooter: 80 + 100 - 35 = 145, 80 + 35 - 100 = 15 and 80 +
  // 60 - 60 = 80.
  for (const Case& c : {Case{100, 35, 145}, Case{35, 100, 15}, Case{60, 60, 80}}) {
    MatchFixture f;
    GameState& s = f.t.game.state;
    // Lined up while the strengths are still equal, so that the changes below cannot move slots 1
    // and 13 out of the starting list.
    LineUp(f.t.game);
    s.teams[kMatchAway].players[1].strength = static_cast<std::uint8_t>(c.keeper);
    s.teams[kMatchHome].players[13].strength = static_cast<std::uint8_t>(c.shooter);  // number 10
    // The shooter's strength shifts the home averages and with them the shot range, so that draw
    // is given by value, without a range.
    f.t.random.Expect(5, 0).Expect(5, 0).Values({0}).Expect(3, 0).Expect(c.goalRange, c.goalRange - 1);
    f.Play();
    // Draws 0 and 1 are the kick-off, 2 is the shot and 3 the shooter, so the goal draw is number
    // 4.
    EXPECT_EQ(f.t.random.draws[4], std::make_pair(c.goalRange, c.goalRange - 1)) << c.keeper << " " << c.shooter;
  }
}

// ---------------------------------------------------------------------------
// The shooter: p = 12 - f + random(f + 1), and 12 means 2 + random(10).

struct ShooterCase {
  const char* name;
  int formation;
  std::vector<std::pair<int, int>> draws;
  int slot;
};

class ShooterTest : public ::testing::TestWithParam<ShooterCase> {};

TEST_P(ShooterTest, ScoresAndIsListed) {
  const ShooterCase& c = GetParam();
  MatchFixture f;
  GameState& s = f.t.game.state;
  LineUp(f.t.game, c.formation);
  // 70 with forwards in the team; 100 for 5-5-0, where the forwards' average counts as 0.
  const int homeRange = 70 + 60 - (60 + (c.formation == kMatch550 ? 0 : 60)) / 2;
  MatchScript(f.t.random, homeRange, 75).KickOff(0, 0).Shot(c.draws, 80, true).NoShot(3).Passes(91);
  f.Play();
  EXPECT_EQ(f.t.random.Remaining(), 0u);
  const std::string name = Name(kMatchHome, c.slot);
  EXPECT_EQ(s.teams[kMatchHome].players[c.slot].seasonGoals, 1);
  EXPECT_EQ(s.teams[kMatchHome].players[c.slot].totalGoals, 1);
  // A home scorer's name ends in column 32, whatever its length, and the minute follows it. The
  // three extra cells are the blank, the digit and the minute mark.
  EXPECT_EQ(f.t.TextAt(33 - static_cast<int>(name.size()), 2, static_cast<int>(name.size()) + 3), name + " 0´");
}

// The result p is a place in the starting list, not a slot. For 4-2-4, random(5) = 0 gives p = 8,
// which is slot 13; 4 gives 12, and then random(10) = 6 gives 2 + 6 = 8, slot 13 again. The
// uniform way runs from 2 to 11, so the goalkeeper at number 1 cannot be drawn.
INSTANTIATE_TEST_SUITE_P(Cases, ShooterTest,
                         ::testing::Values(
                             // 5-5-0: list 1, 3..7, 8..12; every shot goes the uniform way.
                             ShooterCase{"NoForwardsLowest", kMatch550, {{1, 0}, {10, 0}}, 3},
                             ShooterCase{"NoForwardsHighest", kMatch550, {{1, 0}, {10, 9}}, 12},
                             // 5-4-1: list 1, 3..7, 8..11, 13.
                             ShooterCase{"OneForwardDirect", kMatch541, {{2, 0}}, 13},
                             ShooterCase{"OneForwardUniform", kMatch541, {{2, 1}, {10, 5}}, 8},
                             ShooterCase{"OneForwardUniformToTheForward", kMatch541, {{2, 1}, {10, 9}}, 13},
                             // 4-2-4: list 1, 3..6, 8..9, 13..16.
                             ShooterCase{"FourForwardsFirst", k424, {{5, 0}}, 13},
                             ShooterCase{"FourForwardsLast", k424, {{5, 3}}, 16},
                             ShooterCase{"FourForwardsUniform", k424, {{5, 4}, {10, 6}}, 13},
                             ShooterCase{"FourForwardsUniformDefender", k424, {{5, 4}, {10, 0}}, 3},
                             // 4-4-2: list 1, 3..6, 8..11, 13..14.
                             ShooterCase{"TwoForwardsSecond", kMatch442, {{3, 1}}, 14}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------
// Minutes, half time and the screen.

TEST(PlayMatch, TheHalfTimePassCountsAsMinute44AndTheClockRestartsAt45) {
  MatchFixture f;
  GameState& s = f.t.game.state;
  LineUp(f.t.game);
  MatchScript script(f.t.random, 70, 75);
  script.KickOff(2, 0).Passes(47);         // minutes 0..46
  script.ForwardShot(80, true).NoShot(3);  // minute 47, half time: counted as 44
  script.ForwardShot(80, true).NoShot(3);  // then 45
  script.Passes(45);                       // 46..90
  f.Play();
  EXPECT_EQ(f.t.random.Remaining(), 0u);
  // 47 passes, the half-time pass, the one at 45 and 45 more make 94, which is 92 plus the 2 drawn
  // at kick-off.
  EXPECT_EQ(CountDraws(f.t.random, 70) + CountDraws(f.t.random, 75), 4 * 94);
  EXPECT_EQ(f.t.TextAt(21, 2, 16), "Jogador 1-13 44´");
  EXPECT_EQ(f.t.TextAt(21, 3, 16), "Jogador 1-13 45´");
  // "Int:" was written before the goal of its pass.
  EXPECT_EQ(f.t.TextAt(72, 1, 8), "Int:0-0 ");
  EXPECT_EQ(f.t.TextAt(1, 1, 8), "90 min. ");
  EXPECT_EQ(s.homeScore, 2);
}

TEST(PlayMatch, LastPassIsTheFinalMinute) {
  for (int e = 0; e < 5; ++e) {
    MatchFixture f;
    LineUp(f.t.game);
    // The 4 drawn for the first half adds passes but leaves the final minute alone; that moves
    // with e only.
    MatchScript(f.t.random, 70, 75).KickOff(4, e).Passes(92 + 4 + e);
    f.Play();
    EXPECT_EQ(f.t.random.Remaining(), 0u);
    EXPECT_EQ(f.t.random.draws.size(), 2u + 4 * (96 + e));
    EXPECT_EQ(f.t.TextAt(1, 1, 7), std::to_string(90 + e) + " min.");
  }
}

TEST(PlayMatch, FinalScreenHasEveryItemInItsPlace) {
  MatchFixture f;
  GameState& s = f.t.game.state;
  LineUp(f.t.game);
  s.teams[kMatchAway].name = "Porto Velho";
  MatchScript script(f.t.random, 70, 75);
  script.KickOff(0, 0);
  // Passes 0..45 are minutes 0..44 (the half-time pass is 44), passes
  // 46..91 minutes 45..90.
  script.ForwardShot(80, true).NoShot(3);                          // pass 0: home goal
  script.Passes(29).ForwardShot(80, false).NoShot(3);              // pass 30: home miss
  // Minute 44 is used by two passes, so from half time on the minute is one behind the pass
  // number. The single NoShot hands the next attempt to the away club, whose draw of 1 picks
  // number 11, slot 14.
  script.Passes(30).NoShot(1).Shot({{3, 1}}, 80, true).NoShot(2);  // pass 61, minute 60: away goal
  script.Passes(9).ForwardShot(80, true).NoShot(3);                // pass 71, minute 70: home goal
  script.Passes(20);
  f.Play();
  EXPECT_EQ(f.t.random.Remaining(), 0u);
  EXPECT_EQ(
      f.t.Row(1),
      Placed({{1, "90 min."}, {30, "Clube 1"}, {38, "2"}, {40, "-"}, {42, "1"}, {44, "Porto Velho"}, {72, "Int:1-0"}}));
  // Home and away scorers fill their own columns from row 2 down, independently of each other, so
  // the first away goal shares the row of the first home goal.
  EXPECT_EQ(f.t.Row(2), Placed({{21, "Jogador 1-13 0´"}, {44, "Jogador 2-14 60´"}}));
  EXPECT_EQ(f.t.Row(3), Placed({{21, "Jogador 1-13 70´"}}));
  EXPECT_EQ(f.t.Row(4), "");
  EXPECT_EQ(f.t.TextAt(1, 5, 10), "Remates: 3");
  EXPECT_EQ(f.t.TextAt(69, 5, 10), "Remates: 1");
  EXPECT_EQ(f.t.Row(13), std::string(34, ' ') + "Fim do Jogo");
  EXPECT_EQ(f.t.Row(24), "ENTER -> continuar");
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(f.t.ColourAt(c, 1), 15) << c;
  EXPECT_EQ(s.homeScore, 2);
  EXPECT_EQ(s.awayScore, 1);
}

TEST(PlayMatch, LongHomeScorerNameStartsAtColumnOne) {
  MatchFixture f;
  GameState& s = f.t.game.state;
  LineUp(f.t.game);
  // The name has 41 characters. Ending in column 32 would put the start of the 40 that remain at
  // 33 - 40 = -7, so the line has to begin at column 1 instead.
  const std::string longName = "Bartolomeu Rodrigues Fagundes Albuquerque";  // 40 after the cut
  s.teams[kMatchHome].players[13].name = longName;
  MatchScript(f.t.random, 70, 75).KickOff(0, 0).ForwardShot(80, true);
  f.Play();
  EXPECT_EQ(f.t.TextAt(1, 2, 43), longName.substr(0, 40) + " 0´");
}

// A long scorer name on row 5 covers the home shot count; the next minute
// writes the count again over it.
TEST(PlayMatch, ShotCountIsWrittenAgainOverAScorerLine) {
  MatchFixture f;
  GameState& s = f.t.game.state;
  LineUp(f.t.game);
  const std::string longName(40, 'L');
  s.teams[kMatchHome].players[13].name = longName;
  MatchScript script(f.t.random, 70, 75);
  script.KickOff(0, 0);
  // Two home goals in each of two passes fill rows 2 to 5, so the fourth line lands on the row of
  // the shot counts in minute 1.
  for (int pass = 0; pass < 2; ++pass) script.ForwardShot(80, true).NoShot(1).ForwardShot(80, true).NoShot(1);
  script.Passes(90);
  f.Play();
  EXPECT_EQ(f.t.random.Remaining(), 0u);
  // Later items in Placed lie over earlier ones. The count covers the first ten cells of the
  // scorer line, and the rest of that line stays visible beside it.
  EXPECT_EQ(f.t.Row(5), Placed({{1, longName + " 1´"}, {1, "Remates: 4"}, {69, "Remates: 0"}}));
}

// Each minute shows the shots taken up to the minute before.
TEST(PlayMatch, WatchedShotCountsFollowTheShots) {
  SnapshotGame g;
  g.game.settings.noWait = true;
  ApplyFormation(g.game, kMatchHome, kMatch442);
  ApplyFormation(g.game, kMatchAway, kMatch442);
  // The second line gives the range of the draw that picks a commentary block, so 0 here leads to
  // random(0) for each shot told.
  g.t.files.AddLines("comments.bnv", {"Relato", "0", "Bloco", "falhou"});
  MatchScript script(g.t.random, 70, 75);
  script.KickOff(0, 0).NoShot(1).ForwardShot(80, false);        // minute 0: away miss
  g.t.random.Expect(0, 0);                                      // the commentary's block
  // Two NoShots finish minute 0, whose home and away attempts are already used, and two passes
  // fill minutes 1 and 2. The attempt after two more NoShots is therefore the home club's second
  // in minute 3.
  script.NoShot(2).Passes(2).NoShot(2).ForwardShot(80, false);  // minute 3: home miss
  g.t.random.Expect(0, 0);
  script.NoShot(1).Passes(88);
  g.t.keys.Enter();
  g.Run([](Game& game) { PlayMatch(game, kMatchHome, kMatchAway, 1); });
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  const struct {
    const char* minute;
    const char* home;
    const char* away;
  } expected[] = {{"0 min.", "Remates: 0", "Remates: 0"},
                  {"1 min.", "Remates: 0", "Remates: 1"},
                  {"3 min.", "Remates: 0", "Remates: 1"},
                  {"4 min.", "Remates: 1", "Remates: 1"}};
  for (const auto& e : expected) {
    const std::string text = e.minute;
    const Screen* minute = nullptr;
    // The search runs on to the end and keeps the last screen of the minute, after its shots.
    // Comparing from column 1 keeps "1 min." from matching minute 11.
    for (const Screen& shot : g.snaps.shots)
      if (TextOf(shot, 1, 1, static_cast<int>(text.size()) + 1) == text + " ") minute = &shot;
    ASSERT_NE(minute, nullptr) << e.minute;
    EXPECT_EQ(TextOf(*minute, 1, 5, 10), e.home) << e.minute;
    EXPECT_EQ(TextOf(*minute, 69, 5, 10), e.away) << e.minute;
  }
}

// Long away scorer lines run over row 5 (the third wraps onto it, the fourth
// stands on it); in the next minute both shot counts stand over them again,
// as if the whole header had been written anew.
TEST(PlayMatch, WatchedShotCountsStandOverAwayScorerLinesTheNextMinute) {
  SnapshotGame g;
  g.game.settings.noWait = true;  // no CommentaryFile: the goals draw nothing for it
  ApplyFormation(g.game, kMatchHome, kMatch442);
  ApplyFormation(g.game, kMatchAway, kMatch442);
  const std::string longName(40, 'w');
  g.game.state.teams[kMatchAway].players[13].name = longName;  // number 10
  MatchScript script(g.t.random, 70, 75);
  script.KickOff(0, 0);
  // Starting each pair with a NoShot gives the goals to the away club: two in minute 0, two in
  // minute 1, on rows 2 to 5.
  for (int pass = 0; pass < 2; ++pass) script.NoShot(1).ForwardShot(80, true).NoShot(1).ForwardShot(80, true);
  script.Passes(90);
  g.t.keys.Enter();
  g.Run([](Game& game) { PlayMatch(game, kMatchHome, kMatchAway, 1); });
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  const Screen* minute2 = nullptr;
  for (const Screen& shot : g.snaps.shots)
    if (TextOf(shot, 1, 1, 7) == "2 min. ") minute2 = &shot;
  ASSERT_NE(minute2, nullptr);
  // Each scorer line is 43 cells from column 44: 37 on its row, 6 on the next.
  const std::string line = longName + " 1´";
  // Row 5 holds the six cells wrapped from the third line and the first 37 of the fourth. The home
  // count hides the wrapped cells; the away count covers columns 69 to 78, so two letters of the
  // name remain at the right edge.
  EXPECT_EQ(RowOf(*minute2, 5),
            Placed({{1, line.substr(37)}, {1, "Remates: 0"}, {44, line.substr(0, 37)}, {69, "Remates: 4"}}));
  EXPECT_EQ(RowOf(*minute2, 6), line.substr(37));
  EXPECT_EQ(TextOf(*minute2, 38, 1, 5), "0 - 4");
  EXPECT_EQ(TextOf(*minute2, 44, 1, 7), "Clube 2");
}

struct BonusCase {
  int strength;
  // A 4 from random(5) leads to a random(2), whose 1 adds a point of strength; a 3 ends the
  // matter, so draw2 is empty there.
  int draw5;
  std::optional<int> draw2;
  int expected;
};

TEST(PlayMatch, GoalMayRaiseTheScorerUpTo100) {
  for (const BonusCase& c : {BonusCase{60, 4, 1, 61}, BonusCase{60, 4, 0, 60}, BonusCase{60, 3, std::nullopt, 60},
                             BonusCase{100, 4, 1, 100}, BonusCase{99, 4, 1, 100}}) {
    MatchFixture f;
    GameState& s = f.t.game.state;
    LineUp(f.t.game);
    Player& scorer = s.teams[kMatchHome].players[13];
    scorer.strength = static_cast<std::uint8_t>(c.strength);
    scorer.seasonGoals = 7;
    scorer.totalGoals = 300;
    // The scorer's own strength counts in these averages, so the ranges follow the case. At 100, S
    // = 700 / 11 = 63 and the forwards stand at 80, which gives 130 - 71 = 59 for home and 75 + 61
    // - 60 = 76 for away.
    const int homeS = StartersAverage(s.teams[kMatchHome]);
    const int homeRange = 70 + 60 - (homeS + (60 + c.strength) / 2) / 2;
    const int awayRange = 75 + (homeS + 60) / 2 - 60;
    MatchScript script(f.t.random, homeRange, awayRange);
    script.KickOff(0, 0).Shot({{3, 0}}, 80 + 60 - c.strength, true, c.draw5, c.draw2).NoShot(3).Passes(91);
    f.Play();
    EXPECT_EQ(f.t.random.Remaining(), 0u);
    EXPECT_EQ(scorer.strength, c.expected) << c.strength << " " << c.draw5;
    EXPECT_EQ(scorer.seasonGoals, 8);
    EXPECT_EQ(scorer.totalGoals, 301);
  }
}

TEST(PlayMatch, ScorersCountsStopAtTheirTop) {
  struct Case {
    int seasonGoals;
    int totalGoals;
    int strength;
    int seasonAfter;
    int totalAfter;
    int strengthAfter;
  };
  // The first case starts at the limits of 8 and 16 bits, where one more goal must not wrap to 0,
  // and its strength of 255 comes down to 100. The second reaches both limits by a normal step.
  for (const Case& c : {Case{255, 65535, 255, 255, 65535, 100}, Case{254, 65534, 60, 255, 65535, 61}}) {
    MatchFixture f;
    GameState& s = f.t.game.state;
    LineUp(f.t.game);
    Player& scorer = s.teams[kMatchHome].players[13];
    scorer.seasonGoals = static_cast<std::uint8_t>(c.seasonGoals);
    scorer.totalGoals = static_cast<std::uint16_t>(c.totalGoals);
    scorer.strength = static_cast<std::uint8_t>(c.strength);
    const int homeS = StartersAverage(s.teams[kMatchHome]);
    const int homeRange = 70 + 60 - (homeS + (60 + c.strength) / 2) / 2;
    const int awayRange = 75 + (homeS + 60) / 2 - 60;
    MatchScript script(f.t.random, homeRange, awayRange);
    // For strength 255 the goal range is 80 + 60 - 255 = -115, and Shot scripts a 0 for it. The
    // shot ranges, 13 and 83 in that case, stay the same after the goal although the scorer then
    // stands at 100.
    script.KickOff(0, 0).Shot({{3, 0}}, 80 + 60 - c.strength, true, 4, 1).NoShot(3).Passes(91);
    f.Play();
    EXPECT_EQ(f.t.random.Remaining(), 0u);
    EXPECT_EQ(scorer.seasonGoals, c.seasonAfter);
    EXPECT_EQ(scorer.totalGoals, c.totalAfter);
    EXPECT_EQ(scorer.strength, c.strengthAfter);
  }
}

// ---------------------------------------------------------------------------
// Pace: an unwatched match neither waits nor sounds, and shows its screen
// only for the Enter prompt.

TEST(PlayMatch, UnwatchedMatchPresentsOnlyToReadKeys) {
  MatchFixture f;
  f.t.game.state.soundOn = 1;
  LineUp(f.t.game);
  // This key is read ahead of the Enter that Play adds. It must not end the prompt, hence two
  // reads and a present for each.
  f.t.keys.Keys({'x'});
  f.Play(0);
  EXPECT_EQ(f.t.keys.reads, 2);
  EXPECT_EQ(f.t.presenter.count, 2);
  EXPECT_EQ(f.t.clock.readings, 0);
  EXPECT_TRUE(f.t.tone.events.empty());
  EXPECT_EQ(f.t.Row(24), "ENTER -> continuar");
}

TEST(PlayMatch, WatchedMatchWaitsEveryMinuteAndWhistles) {
  using test::ToneEvent;
  for (int sound : {0, 1}) {
    SnapshotGame g;
    g.game.settings.noWait = true;
    g.game.state.soundOn = static_cast<std::uint8_t>(sound);
    ApplyFormation(g.game, kMatchHome, kMatch442);
    ApplyFormation(g.game, kMatchAway, kMatch442);
    MatchScript(g.t.random, 70, 75).KickOff(2, 1).Passes(92 + 3);
    g.t.keys.Enter();
    g.Run([](Game& game) { PlayMatch(game, kMatchHome, kMatchAway, 1); });
    // Two whistles add one present each, and only with the sound on, so the number of screens
    // differs between the two runs.
    const std::size_t tonePresents = sound == 1 ? 2 : 0;
    // A wait per minute, the half-time wait, the whistles, the prompt.
    EXPECT_EQ(g.snaps.shots.size(), 95u + 1 + tonePresents + 1);
    const Screen* halfTime = g.snaps.LastWith(13, "Intervalo");
    ASSERT_NE(halfTime, nullptr);
    EXPECT_EQ(TextOf(*halfTime, 1, 1, 7), "47 min.");
    EXPECT_EQ(g.Row(13), std::string(34, ' ') + "Fim do Jogo");
    if (sound == 1) {
      ASSERT_EQ(g.t.tone.events.size(), 4u);
      // The events come in pairs, Start and then Stop, so the whistles begin at 0 and 2.
      for (int i : {0, 2}) {
        EXPECT_EQ(g.t.tone.events[i].kind, ToneEvent::Start);
        EXPECT_EQ(g.t.tone.events[i].frequency, 1000);
        EXPECT_EQ(g.t.tone.events[i + 1].kind, ToneEvent::Stop);
      }
    } else {
      EXPECT_TRUE(g.t.tone.events.empty());
    }
  }
}

// One goal block and one block for a miss, each closed by "fim". In the text * becomes the
// shooter, / the goalkeeper facing him and + the shooter's club. The "1" makes the block draw
// random(1).
void AddCommentary(test::MemoryFileSystem& files) {
  std::vector<std::string> lines = {"Relato",    "1",   "Golo",    "* remata", "a bola entra", "na baliza de /",
                                    "golo do +", "fim", "Falhado", "* remata", "por cima",     "da baliza de /",
                                    "pelo +",    "fim"};
  files.AddLines("comments.bnv", lines);
}

TEST(PlayMatch, WatchedGoalIsToldThenListedAndAnnounced) {
  SnapshotGame g;
  g.game.settings.noWait = true;
  AddCommentary(g.t.files);
  ApplyFormation(g.game, kMatchHome, kMatch442);
  ApplyFormation(g.game, kMatchAway, kMatch442);
  // Scripted by hand because the commentary draws its block between the goal draw and the strength
  // bonus, a place where MatchScript::Shot leaves no room.
  g.t.random.Expect(5, 0).Expect(5, 0).Expect(70, 0).Expect(3, 0).Expect(80, 0);
  g.t.random.Expect(1, 0);  // the goal block
  g.t.random.Expect(5, 0);  // no bonus
  g.t.keys.Enter();
  g.Run([](Game& game) { PlayMatch(game, kMatchHome, kMatchAway, 1); });
  const Screen* told = g.snaps.LastWith(9, "Jogador 1-13 remata");
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(RowOf(*told, 11), "na baliza de Jogador 2-1");
  EXPECT_EQ(RowOf(*told, 12), "golo do Clube 1");
  EXPECT_EQ(RowOf(*told, 2), "") << "the scorer is listed after the commentary";
  const Screen* announced = g.snaps.FirstWith(13, "--> GOLO");
  // By the time the goal is announced the score and the scorer line are up and the commentary has
  // been wiped from row 9.
  ASSERT_NE(announced, nullptr);
  EXPECT_EQ(TextOf(*announced, 32, 13, 16), "Clube 1 --> GOLO");
  EXPECT_EQ(TextOf(*announced, 21, 2, 15), "Jogador 1-13 0´");
  EXPECT_EQ(TextOf(*announced, 38, 1, 1), "1");
  EXPECT_EQ(RowOf(*announced, 9), "");
}

// Without a CommentaryFile the match goes on untold, and the player is told
// once: the notice is not written again over later scorer lines.
TEST(PlayMatch, MissingCommentaryIsReportedOnceAndTheMatchGoesOn) {
  SnapshotGame g;
  g.game.settings.noWait = true;
  GameState& s = g.game.state;
  SetStrength(s.teams[kMatchHome], 200);
  SetStrength(s.teams[kMatchAway], 0);
  ApplyFormation(g.game, kMatchHome, kMatch442);
  ApplyFormation(g.game, kMatchAway, kMatch442);
  // Only the kick-off is scripted. The home range of -130 makes each home attempt a goal, so a
  // notice repeated per goal would show up on row 9 at the end.
  g.t.random.Expect(5, 0).Expect(5, 0);
  g.t.keys.Enter();
  g.Run([](Game& game) { PlayMatch(game, kMatchHome, kMatchAway, 1); });
  EXPECT_EQ(s.homeScore, 184);
  const Screen* notice = g.snaps.LastWith(9, "Sem comentários: comments.bnv: ficheiro ou directório inexistente");
  ASSERT_NE(notice, nullptr);
  // The eighth goal's line stands on row 9 at the end, not the notice.
  const std::string row9 = g.Row(9);
  // Names end in column 32, so one with a two-digit slot starts in column 21 and one with a single
  // digit in 22; find counts from 0, hence 20 or 21.
  const std::size_t scorer = row9.find("Jogador 1-");
  EXPECT_TRUE(scorer == 20 || scorer == 21) << row9;
}

}  // namespace
}  // namespace bolanova
