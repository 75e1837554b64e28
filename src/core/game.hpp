#pragma once
// The one game: its state and the platform services it runs on. Screens are
// free functions taking the Game first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"
#include "platform/random.hpp"
#include "platform/screen.hpp"
#include "platform/tone.hpp"

namespace bolanova {

struct Settings {
  std::string author;
  std::string website;
  std::string email;
  // The directories searched after the current one (PATH, split on ':').
  std::vector<std::string> searchPath;
  // The game's own data directory, searched last ("" when there is none).
  std::string dataDir;
  // Every wait of the console helpers returns at once (the screen is still
  // presented).
  bool noWait = false;
  // Replaces the seeding from the clock.
  std::optional<std::uint64_t> seed;
};

// The author's name, website and e-mail fixed when the game was built, with
// the other settings empty.
Settings DefaultSettings();

struct Services {
  Screen& screen;
  Presenter& presenter;
  Keyboard& keyboard;
  Clock& clock;
  Tone& tone;
  Random& random;
  FileSystem& files;
};

struct Game;

// The screens of the other subsystems, bound to their keys by the program.
// A null entry does nothing.
struct Actions {
  void (*showSquad)(Game&, int team) = nullptr;
  void (*chooseTactics)(Game&) = nullptr;
  void (*chooseClubSquad)(Game&) = nullptr;
  void (*showLeagueTable)(Game&) = nullptr;
  void (*showStatistics)(Game&) = nullptr;
  void (*playRound)(Game&, int play) = nullptr;
  void (*endSeason)(Game&) = nullptr;
  void (*showHistory)(Game&) = nullptr;
  void (*nationalSelectionsMenu)(Game&) = nullptr;
  void (*scoutPlayer)(Game&) = nullptr;
  // false when the save failed (the player was told why).
  bool (*saveGame)(Game&) = nullptr;
  void (*loadGame)(Game&) = nullptr;
  void (*enterCheatCode)(Game&) = nullptr;
};

struct Game {
  Game(const Services& s, Settings settingsIn = DefaultSettings(), Actions actionsIn = {})
      : screen(s.screen),
        presenter(s.presenter),
        keyboard(s.keyboard),
        clock(s.clock),
        tone(s.tone),
        random(s.random),
        files(s.files),
        settings(std::move(settingsIn)),
        actions(actionsIn) {}

  GameState state{};
  Screen& screen;
  Presenter& presenter;
  Keyboard& keyboard;
  Clock& clock;
  Tone& tone;
  Random& random;
  FileSystem& files;
  Settings settings;
  Actions actions;
  // The commentary has said that its file held characters the game cannot
  // show: it says so once a run.
  bool commentaryLackingTold = false;
};

// The program ends normally (the quit screen) with this status.
struct GameExit {
  int status = 0;
};

// A file that cannot be opened, read, written or erased where the game
// cannot go on: main restores the terminal and reports it.
struct FatalError {
  std::string message;
};

}  // namespace bolanova
