#include "savegame/kept_game.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "savegame/sample_state.hpp"

namespace bolanova::test {
namespace {

struct Change {
  const char* name;
  std::function<void(GameState&)> make;
  bool progress;  // a saved game would hold it
};

// What the game changes in play, and whether leaving would lose it.
const Change kChanges[] = {
    // A formation chosen: the starters' and substitutes' marks.
    {"formation", [](GameState& s) { s.teams[5].players[3].status = SelectionStatus::Starter; }, true},
    {"a win from the cheat screen", [](GameState& s) { ++s.teams[5].wins; }, true},
    {"a strength from the cheat screen", [](GameState& s) { s.teams[5].players[9].strength = 99; }, true},
    {"a player's name from the cheat screen", [](GameState& s) { s.teams[5].players[2].name = "Outro"; }, true},
    {"a matchday played", [](GameState& s) { ++s.matchday; }, true},
    {"a goal of another club's player", [](GameState& s) { ++s.teams[12].players[14].seasonGoals; }, true},
    {"the manager's name", [](GameState& s) { s.managerName = "Outra"; }, true},
    {"a season's place", [](GameState& s) { s.managerPlaces[3] = 1; }, true},
    // None of these is in a saved game.
    {"the sound", [](GameState& s) { s.soundOn = s.soundOn == 1 ? 0 : 1; }, false},
    {"a menu's key", [](GameState& s) { s.menuKey = '4'; }, false},
    {"a scouted candidate",
     [](GameState& s) {
       s.candidate.strength = 12;
       s.scoutState = 2;
     },
     false},
    {"the forwards of a formation", [](GameState& s) { s.teams[5].forwards = 2; }, false},
    {"a match's score on the screen", [](GameState& s) { s.homeScore = 7; }, false},
    {"the squad screen's sort",
     [](GameState& s) {
       s.sortKeys[2] = 3;
       s.sortedSlots[2] = 9;
     },
     false},
};

TEST(KeptGame, AChangeAGameWouldSaveIsProgressUntilKept) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    GameState state = SampleState();
    KeptGame kept(state);
    EXPECT_FALSE(kept.Unsaved()) << "the state as it began";
    change.make(state);
    EXPECT_EQ(kept.Unsaved(), change.progress);
    kept.Keep();
    EXPECT_FALSE(kept.Unsaved()) << "kept again";
  }
}

TEST(KeptGame, AChangeUndoneIsNoProgress) {
  GameState state = SampleState();
  KeptGame kept(state);
  const std::uint8_t strength = state.teams[5].players[9].strength;
  state.teams[5].players[9].strength = 20;
  EXPECT_TRUE(kept.Unsaved());
  state.teams[5].players[9].strength = strength;
  EXPECT_FALSE(kept.Unsaved());
}

// Kept is the state when it was kept, not the one it began with: going
// back to that is a change.
TEST(KeptGame, TheLastKeptStateCounts) {
  GameState state = SampleState();
  KeptGame kept(state);
  ++state.matchday;
  kept.Keep();
  --state.matchday;
  EXPECT_TRUE(kept.Unsaved());
}

// A blank game (the title, before a new game) has nothing to lose until
// a game is set up in it.
TEST(KeptGame, ANewGameSetUpIsProgress) {
  GameState state;
  KeptGame kept(state);
  EXPECT_FALSE(kept.Unsaved());
  state = SampleState();
  EXPECT_TRUE(kept.Unsaved());
}

}  // namespace
}  // namespace bolanova::test
