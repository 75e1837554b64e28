#pragma once
// The running of one game, shared by every edition: the edition builds its
// services (screen presenter, keyboard, clock, tone, random, files) and its
// settings, calls RunGame, and then restores its own terminal or page and
// reports what the outcome says.

#include <functional>

#include "core/game.hpp"

namespace bolanova {

struct GameOutcome {
  enum class End {
    Quit,         // the quit screen, or a refused saved game: the farewell is on the screen
    Fatal,        // a file the game cannot go on without: `message` says which and why
    Interrupted,  // a signal asked the game to end
    Internal,     // a fault of the game itself: `message` says what
  };
  End end = End::Quit;
  int status = 0;  // the exit status the edition returns
  // For Fatal and Internal, and for a Quit that refused a saved game: plain
  // words, for standard error or the page.
  Utf8String message;
};

struct RunOptions {
  bool soundOn = false;  // "-sound": the tones start on
  // Given the game's state before the title, for an edition that watches
  // it through the run (the page compares it with the last saved game).
  std::function<void(const GameState&)> watch;
  // Told whether the sound is on as the game starts and at every turn of
  // its switch (the sound key).
  std::function<void(bool on)> soundSwitched;
};

// Plays one game from the title to its end, on the given services. Every
// screen is bound to its key. The game's own screen buffer is left as the
// game last drew it, so an edition can keep the farewell in view.
GameOutcome RunGame(const Services& services, Settings settings, const RunOptions& options);

}  // namespace bolanova
