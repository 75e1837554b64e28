/*
 * Plays rounds and single fixtures on a scripted game, then compares the kept screens, the key
 * reads, the random draws and the state. With 0 as its second argument PlayRound draws line-ups
 * and lists the fixtures; with 1 it also plays them, lists the results, runs the training and
 * moves the matchday on. PlayFixture is called directly on a league whose line-ups are already
 * set. Keys and expected draws must be scripted before the call, because the game takes them as it
 * runs.
 */
#include "match/matchday.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/match_test_support.hpp"

namespace bolanova {
namespace {

using test::RowOf;
using test::SnapshotGame;
using test::TextOf;

// Puts every stored club, records 15 and 16 included, in formation 2 (4-4-2). Tests that call
// PlayFixture directly need this, because the round that would draw the line-ups is skipped.
void LineUpAll(Game& game) {
  for (int i = 1; i <= kStoredClubs; ++i) ApplyFormation(game, i, 2);
}

// The keys of a whole round watched by no one: the fixtures' Enter, "n" and
// the final Enter of each match, the results' Enter.
void UnwatchedRoundKeys(test::ScriptedKeyboard& keys) {
  // Sixteen keys in all: 1 for the fixture list, 2 for each of the 7 matches and 1 for the
  // results.
  keys.Enter();
  for (int i = 0; i < 7; ++i) keys.Keys({'n'}).Enter();
  keys.Enter();
}

// ---------------------------------------------------------------------------
// The fixture list and the other clubs' line-ups.

TEST(PlayRound, ShowingTheNextRoundOnlyDrawsNewLineUps) {
  SnapshotGame g;
  GameState& s = g.game.state;
  s.userTeam = 5;
  s.scoutState = 1;
  s.matchday = 3;
  ApplyFormation(g.game, 5, 4);
  // Clubs 1..4 draw from 1..8, clubs 6..16 (records 15 and 16 too) from
  // 1..10: random(8) 2 gives "3 - 4-2-4", random(10) 9 gives "A - 5-5-0".
  g.t.random.Expect(8, 2).Expect(8, 0).Expect(8, 7).Expect(8, 1);
  // Club 6 gets 9 and clubs 7 to 16 get 1. The formation is the draw plus 1, so a 1 gives
  // formation 2. With the 4 draws above that makes 4 + 11 = 15.
  for (int i = 6; i <= 16; ++i) g.t.random.Expect(10, i == 6 ? 9 : 1);
  g.t.keys.Enter();
  const GameState before = s;
  g.Run([](Game& game) { PlayRound(game, 0); });
  EXPECT_EQ(g.t.random.Remaining(), 0u);
  EXPECT_EQ(g.t.random.draws.size(), 15u);
  EXPECT_EQ(s.teams[1].forwards, 4);
  EXPECT_EQ(s.teams[6].forwards, 0);
  EXPECT_EQ(s.teams[16].players[1].status, SelectionStatus::Starter);
  EXPECT_EQ(s.teams[15].players[16].status, SelectionStatus::Substitute);
  // Nothing else changed: take the new line-ups (and the sort's working
  // storage) over and compare.
  GameState expected = before;
  expected.sortedSlots = s.sortedSlots;
  expected.sortKeys = s.sortKeys;
  for (int i = 1; i <= kStoredClubs; ++i) {
    expected.teams[i].forwards = s.teams[i].forwards;
    for (int j = 1; j <= kSquadSize; ++j) expected.teams[i].players[j].status = s.teams[i].players[j].status;
  }
  EXPECT_EQ(s, expected);
  // The loop above copied the forwards and statuses of club 5 as well, so the comparison of the
  // whole state cannot notice a new line-up there. This check against the snapshot does.
  EXPECT_EQ(s.teams[5], before.teams[5]) << "the user's club keeps its line-up";

  EXPECT_EQ(g.Row(1), "Jogos de hoje");
  EXPECT_EQ(g.ColourAt(1, 1), 14);
  EXPECT_EQ(g.Row(2), "");
  EXPECT_EQ(g.Row(3), "3ª Jornada");
  EXPECT_EQ(g.Row(4), "");
  const char* rows[] = {"Clube 2 - Clube 4",  "Clube 1 - Clube 6",  "Clube 3 - Clube 8",  "Clube 5 - Clube 10",
                        "Clube 7 - Clube 12", "Clube 9 - Clube 14", "Clube 13 - Clube 11"};
  // The fixtures fill rows 5 to 11 in the order of the round. Club 5 plays in the fourth, so i = 3
  // makes row 8 yellow and the other six stay white.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(g.Row(5 + i), rows[i]);
    EXPECT_EQ(g.ColourAt(1, 5 + i), i == 3 ? 14 : 15) << "row " << 5 + i;
  }
  EXPECT_EQ(g.Row(24), "ENTER -> continuar");
}

TEST(PlayRound, SecondHalfOpensWithTheReturnMatch) {
  for (auto [matchday, row, text] :
       {std::tuple{14, 5, "Clube 2 - Clube 1"}, std::tuple{26, 11, "Clube 13 - Clube 1"}}) {
    SnapshotGame g;
    g.game.state.matchday = static_cast<std::uint8_t>(matchday);
    g.t.keys.Enter();
    g.Run([](Game& game) { PlayRound(game, 0); });
    EXPECT_EQ(g.Row(row), text);
    EXPECT_EQ(g.ColourAt(1, row), 14) << "the user's club plays";
    EXPECT_EQ(g.game.state.matchday, matchday);
  }
}

TEST(PlayRound, DoesNothingOutsideTheSeason) {
  // 0 and 27 lie just outside the rounds 1 to 26. The call asks to play (1), so work done by
  // mistake would show as a draw, a key read or a changed state.
  for (int matchday : {0, 27}) {
    SnapshotGame g;
    g.game.state.matchday = static_cast<std::uint8_t>(matchday);
    g.t.screen.Write("menu");
    const GameState before = g.game.state;
    g.Run([](Game& game) { PlayRound(game, 1); });
    EXPECT_EQ(g.game.state, before);
    EXPECT_TRUE(g.t.random.draws.empty());
    EXPECT_EQ(g.t.keys.reads, 0);
    EXPECT_EQ(g.Row(1), "menu");
  }
}

// ---------------------------------------------------------------------------
// One fixture: the line-up screen and the watch question.

TEST(PlayFixture, ShowsBothLineUpsAndAcceptsOnlyLowerCaseAnswers) {
  SnapshotGame g;
  LineUpAll(g.game);
  // Slot 14 is the eleventh starter. The ç of this name takes two bytes in UTF-8 but one cell on
  // the screen, so the row below must be measured in CP850.
  g.game.state.teams[4].players[14].name = Utf8ToCp850("Avançado");
  // Four answers are refused, the capitals S and N among them, before the fifth is taken; the last
  // Enter leaves the finished match. One picture is kept per key read, hence 5 + 1 = 6 shots.
  g.t.keys.Keys({'S', 'N', 'x', key::kEnter, 'n'}).Enter();
  g.Run([](Game& game) { PlayFixture(game, 3, 4); });
  EXPECT_EQ(g.t.keys.Remaining(), 0u);
  EXPECT_EQ(TextOf(g.snaps.shots.back(), 35, 13, 11), "Fim do Jogo") << "n played the match";
  ASSERT_GE(g.snaps.shots.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const Screen& shot = g.snaps.shots[static_cast<std::size_t>(i)];
    EXPECT_EQ(RowOf(shot, 24), "Quer ver este jogo (s/n) :") << "key " << i + 1;
  }
  const Screen& lineUp = g.snaps.shots[0];
  EXPECT_EQ(TextOf(lineUp, 1, 1, 13), "Próximo jogo:");
  EXPECT_EQ(lineUp.At(1, 1).colour, 14);
  EXPECT_EQ(TextOf(lineUp, 5, 5, 8), "Clube 3 ");
  EXPECT_EQ(TextOf(lineUp, 35, 5, 8), "Clube 4 ");
  EXPECT_EQ(lineUp.At(5, 5).colour, 15);
  EXPECT_EQ(RowOf(lineUp, 3), "") << "not the user's match";
  // 4-4-2 with equal strengths: slots 1, 3-6, 8-11, 13-14.
  const int slots[] = {1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14};
  for (int n = 1; n <= 11; ++n) {
    const int slot = slots[n - 1];
    const std::string home = std::to_string(n) + " - (" + PositionOfSlot(slot) + ") Jogador 3-" + std::to_string(slot);
    const std::string away = std::to_string(n) + " - (" + PositionOfSlot(slot) + ") " +
                             (n == 11 ? std::string("Avançado") : "Jogador 4-" + std::to_string(slot));
    EXPECT_EQ(TextOf(lineUp, 1, 7 + n, static_cast<int>(home.size())), home);
    EXPECT_EQ(TextOf(lineUp, 30, 7 + n, static_cast<int>(Utf8ToCp850(away).size())), away);
    EXPECT_EQ(lineUp.At(1, 7 + n).colour, 15);
  }
  EXPECT_EQ(RowOf(lineUp, 19), "");
  // Answered "n": the match ran unwatched, without a single wait.
  EXPECT_EQ(g.snaps.shots.size(), 6u);
  EXPECT_EQ(g.t.clock.readings, 0);
}

// The watch question says it takes "s" and "n" alone: those keys move on
// (to the match), any other brings the question back.
TEST(PlayFixture, TheWatchQuestionTakesExactlyTheKeysItSays) {
  // Each key gets a new game and is its whole script. The second wait tells what became of it:
  // "keys sn" again means the key was refused, another wait means the question was passed.
  for (int k = 1; k <= key::kOther; ++k) {
    SnapshotGame g;
    g.game.settings.noWait = true;
    LineUpAll(g.game);
    // The script is meant to run out at the second wait, so that must not count as a failure; the
    // exception is caught and dropped below.
    g.t.keys.exhaustionFails = false;
    g.t.keys.Keys({k});
    try {
      PlayFixture(g.game, 3, 4);
    } catch (const test::ScriptExhausted&) {
    }
    const auto& awaits = g.t.keys.awaits;
    ASSERT_GE(awaits.size(), 2u) << "key " << k;
    EXPECT_EQ(awaits[0].Words(), "keys sn");
    EXPECT_EQ(awaits[0].View().Takes(k), awaits[1].Words() != "keys sn") << "key " << k;
  }
}

TEST(PlayFixture, TheUsersMatchSaysSo) {
  SnapshotGame g;
  LineUpAll(g.game);
  g.game.state.userTeam = 4;
  g.t.keys.Keys({'n'}).Enter();
  g.Run([](Game& game) { PlayFixture(game, 3, 4); });
  const Screen& lineUp = g.snaps.shots[0];
  EXPECT_EQ(RowOf(lineUp, 3), "Jogo da sua equipa - (Clube 4)");
  EXPECT_EQ(lineUp.At(1, 3).colour, 14);
  // The text is 30 characters long, so column 30 is its closing bracket: the yellow runs to the
  // end, past the club's name.
  EXPECT_EQ(lineUp.At(30, 3).colour, 14);
  EXPECT_EQ(RowOf(lineUp, 24), "Quer ver este jogo (s/n) :");
  EXPECT_EQ(lineUp.At(1, 24).colour, 15);
}

TEST(PlayFixture, AnsweringYesWatchesTheMatch) {
  SnapshotGame g;
  g.game.settings.noWait = true;
  LineUpAll(g.game);
  g.t.keys.Keys({'s'}).Enter();
  g.Run([](Game& game) { PlayFixture(game, 3, 4); });
  EXPECT_EQ(TextOf(g.snaps.shots.back(), 35, 13, 11), "Fim do Jogo") << "s played the match";
  // One pause a minute at least.
  EXPECT_GT(g.snaps.shots.size(), 92u);
}

// Tallies are bytes: one that would pass 255 stays at 255.
TEST(PlayFixture, TalliesStopAt255AndTheBeatenSideFallsTo35) {
  SnapshotGame g;
  GameState& s = g.game.state;
  for (Player& p : s.teams[3].players) p.strength = 200;
  for (Player& p : s.teams[4].players) p.strength = 0;
  LineUpAll(g.game);
  s.teams[3].wins = 255;
  s.teams[3].goalsFor = 250;
  s.teams[4].losses = 254;
  s.teams[4].goalsAgainst = 100;
  g.t.keys.Keys({'n'}).Enter();
  g.Run([](Game& game) { PlayFixture(game, 3, 4); });
  // With 184 goals or more, 250 + 184 = 434 and 100 + 184 = 284 both pass 255; a byte that wrapped
  // would show 284 as 28. The wins stood at 255 already, and the losses reach it exactly from 254.
  EXPECT_GE(s.homeScore, 184);
  EXPECT_EQ(s.teams[3].wins, 255);
  EXPECT_EQ(s.teams[3].goalsFor, 255);
  EXPECT_EQ(s.teams[3].goalsAgainst, s.awayScore);
  EXPECT_EQ(s.teams[4].losses, 255);
  EXPECT_EQ(s.teams[4].goalsAgainst, 255);
  for (const Player& p : s.teams[3].players) EXPECT_EQ(p.strength, 100);
  for (const Player& p : s.teams[4].players) EXPECT_EQ(p.strength, 35);
}

// ---------------------------------------------------------------------------
// A whole round.

TEST(PlayRound, PlayedRoundListsTheResultsAndMovesTheTallies) {
  SnapshotGame g;
  GameState& s = g.game.state;
  s.userTeam = 9;
  s.matchday = 5;
  s.scoutState = 1;
  ApplyFormation(g.game, 9, 1);
  g.t.random.Seed(7);
  UnwatchedRoundKeys(g.t.keys);
  g.Run([](Game& game) { PlayRound(game, 1); });
  EXPECT_EQ(g.t.keys.Remaining(), 0u);
  EXPECT_EQ(s.matchday, 6);
  EXPECT_EQ(s.scoutState, 0);

  // The training that follows clears the screen, so the results are looked up among the kept
  // pictures and not on the final screen.
  const Screen* results = g.snaps.LastWith(1, "5ª Jornada - Resultados");
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(RowOf(*results, 2), "");
  EXPECT_EQ(RowOf(*results, 24), "ENTER -> continuar");
  const Round round = FixturesOf(5);
  int goals = 0;
  // The tallies started at 0 and each club played once, so goalsFor is a club's score in this
  // match and the expected row can be built from it.
  for (int i = 0; i < 7; ++i) {
    const Team& home = s.teams[round[i].home];
    const Team& away = s.teams[round[i].away];
    const std::string row = home.name.str() + " " + std::to_string(home.goalsFor) + "-" +
                            std::to_string(away.goalsFor) + " " + away.name.str();
    EXPECT_EQ(RowOf(*results, 3 + i), row);
    EXPECT_EQ(results->At(1, 3 + i).colour, 15) << "no row is highlighted";
    EXPECT_EQ(home.goalsAgainst, away.goalsFor);
    EXPECT_EQ(away.goalsAgainst, home.goalsFor);
    const int sign = home.goalsFor > away.goalsFor ? 1 : home.goalsFor < away.goalsFor ? -1 : 0;
    EXPECT_EQ(home.wins, sign == 1 ? 1 : 0);
    EXPECT_EQ(home.losses, sign == -1 ? 1 : 0);
    EXPECT_EQ(home.draws, sign == 0 ? 1 : 0);
    EXPECT_EQ(away.wins, home.losses);
    EXPECT_EQ(away.draws, home.draws);
    goals += home.goalsFor + away.goalsFor;
  }
  EXPECT_GT(goals, 0) << "seven matches without a goal: the seed may have changed";
  // The training followed the matches: the round's draws end in the 224 of
  // random(300), each 50 followed by its loss random(10).
  const auto& draws = g.t.random.draws;
  // Walks back from the last draw. An injury is two entries, (300, 50) and then (10, loss), and
  // counts once; another random(300) is one entry. An end of (300, 12), (300, 50), (10, 4) thus
  // counts 2. The first entry that fits neither belongs to the matches and stops the walk.
  std::size_t end = draws.size();
  int injuryDraws = 0;
  while (end > 0) {
    if (end >= 2 && draws[end - 1].first == 10 && draws[end - 2] == std::pair{300, 50}) {
      end -= 2;
    } else if (draws[end - 1].first == 300 && draws[end - 1].second != 50) {
      end -= 1;
    } else {
      break;
    }
    ++injuryDraws;
  }
  EXPECT_EQ(injuryDraws, 224);
  int allInjuryDraws = 0;
  // Counts random(300) over the whole round. Being equal to the run at the end, it shows that none
  // was drawn earlier.
  for (auto [n, v] : draws) allInjuryDraws += n == 300;
  EXPECT_EQ(allInjuryDraws, 224) << "no training before the matches";
}

// ---------------------------------------------------------------------------
// The extras: only the user's fixture asks.

struct PlayedRound {
  std::vector<std::pair<int, int>> draws;
  std::vector<std::string> results;  // rows 3..9 of the results screen
  std::vector<std::string> awaits;
  std::vector<std::string> fixtureScreens;  // row 3 of each line-up screen shown
  GameState state;
};

// Plays round 5 with the same seed, club and line-up for either setting, so two runs can differ
// through the extras and the keys alone. The result holds copies, because the game and its
// presenter end with this function.
PlayedRound PlayRoundWith(bool extras, const std::function<void(test::ScriptedKeyboard&)>& keys) {
  Settings settings;
  settings.extras = extras;
  test::TestGame t(settings);
  test::FillLeague(t.game.state);
  GameState& s = t.game.state;
  s.userTeam = 9;
  s.matchday = 5;
  ApplyFormation(t.game, 9, 1);
  t.random.Seed(7);
  keys(t.keys);
  t.Run([](Game& game) { PlayRound(game, 1); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  PlayedRound out{t.random.draws, {}, {}, {}, s};
  const Screen* results = t.presenter.LastWith(1, "5ª Jornada - Resultados");
  EXPECT_NE(results, nullptr);
  // ASSERT cannot be used in a function that returns a value, so a missing results screen is
  // guarded against here and leaves the list empty.
  if (results != nullptr)
    for (int r = 3; r <= 9; ++r) out.results.push_back(RowOf(*results, r));
  for (const auto& kept : t.keys.awaits) out.awaits.push_back(kept.Words());
  for (const Screen& shot : t.presenter.Distinct())
    if (RowOf(shot, 1) == "Próximo jogo:") out.fixtureScreens.push_back(RowOf(shot, 3));
  return out;
}

TEST(PlayRound, WithTheExtrasOnlyTheUsersFixtureAsksAndTheRoundDrawsAsAnsweringNo) {
  const PlayedRound original = PlayRoundWith(false, UnwatchedRoundKeys);
  // The fixtures' Enter, "n" and Enter for the user's match, the results'
  // Enter: nothing else is asked.
  const PlayedRound extras =
      PlayRoundWith(true, [](test::ScriptedKeyboard& k) { k.Enter().Keys({'n'}).Enter().Enter(); });
  EXPECT_EQ(extras.awaits, (std::vector<std::string>{"enter", "keys sn", "enter", "enter"}));
  EXPECT_EQ(extras.fixtureScreens, std::vector<std::string>{"Jogo da sua equipa - (Clube 9)"});
  EXPECT_EQ(original.fixtureScreens.size(), 7u);
  // Equal draws in the same order mean that the six fixtures not asked about were played just as
  // if answered "n".
  EXPECT_EQ(extras.draws, original.draws);
  ASSERT_EQ(extras.results.size(), 7u);
  EXPECT_EQ(extras.results, original.results);
  for (int i = 1; i <= 14; ++i) {
    const Team& a = extras.state.teams[i];
    const Team& b = original.state.teams[i];
    EXPECT_EQ(std::tie(a.wins, a.draws, a.losses, a.goalsFor, a.goalsAgainst),
              std::tie(b.wins, b.draws, b.losses, b.goalsFor, b.goalsAgainst))
        << "club " << i;
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(a.players[j].strength, b.players[j].strength) << i << "-" << j;
  }
}

}  // namespace
}  // namespace bolanova
