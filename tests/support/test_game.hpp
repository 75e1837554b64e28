#pragma once
// A whole game on a screen buffer with scripted keys, a fake clock, a
// recorded tone, a scripted random source and an in-memory file system.

#include <gtest/gtest.h>

#include <string>

#include "core/game.hpp"
#include "platform/cp850.hpp"
#include "support/fakes.hpp"

namespace bolanova::test {

struct TestGame {
  TestGame() : TestGame(Settings{}) {}
  explicit TestGame(Settings settings, Actions actions = {})
      : tone(clock),
        game(Services{screen, presenter, keys, clock, tone, random, files}, WithTestIdentity(std::move(settings)),
             actions) {}

  static Settings WithTestIdentity(Settings s) {
    if (s.author.empty()) s.author = "Autor";
    if (s.website.empty()) s.website = "site.example";
    if (s.email.empty()) s.email = "autor@site.example";
    return s;
  }

  // The text of a row as UTF-8, trailing blanks removed.
  std::string Row(int row) const { return Cp850ToUtf8(screen.RowText(row)); }
  // The UTF-8 text of `length` cells from (column, row).
  std::string TextAt(int column, int row, int length) const { return Cp850ToUtf8(screen.TextAt(column, row, length)); }
  int ColourAt(int column, int row) const { return screen.At(column, row).colour; }
  // Runs a screen function until it returns or throws GameExit; a script
  // that runs out fails the test.
  template <typename F>
  void Run(F&& f) {
    try {
      f(game);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "screen at the end of the script:\n" << screen.Dump();
    }
  }

  // Runs a screen function until it waits for a key the script does not
  // hold, and leaves its screen for the test to read.
  template <typename F>
  void RunUntilWaiting(F&& f) {
    keys.exhaustionFails = false;
    try {
      f(game);
      ADD_FAILURE() << "the screen returned instead of waiting for a key";
    } catch (const ScriptExhausted&) {
    }
    keys.exhaustionFails = true;
  }

  Screen screen;
  // Keeps every screen the game presents, with the fake clock's time.
  RecordingPresenter presenter{&clock};
  ScriptedKeyboard keys;
  FakeClock clock;
  RecordedTone tone;
  ScriptedRandom random;
  MemoryFileSystem files;
  Game game;
};

// Sets up 14 clubs with 16 players each (strength, age, name) without data
// files: club i is "Clube i", player j of club i is "Jogador i-j".
void FillLeague(GameState& state, int strength = 60, int age = 15);

}  // namespace bolanova::test
