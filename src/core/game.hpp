#pragma once
// The one game: its state and the platform services it runs on. Screens are
// free functions taking the Game first.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/career.hpp"
#include "core/game_state.hpp"
#include "core/team.hpp"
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
  // The season end's scratch file, in the current directory; an edition
  // may keep it elsewhere (the browser's, in memory).
  std::string scratchFile = "temp.bnv";
  // The extras: what the game offers beyond the original (a faster matchday,
  // a way back with Esc). Off, every screen, key, draw and file is the
  // original's.
  bool extras = false;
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

// The commentary's file as last read: read again only when the file found
// is another one or has changed, so that a matchday reads it once.
struct CommentaryCache {
  std::string path;
  FileStamp stamp;
  std::vector<std::string> lines;  // code page 850, as far as the count uses
  bool lacking = false;
  // Where the blocks start (0-based) and the count, as the heading read.
  std::size_t firstBlock = 0;
  long long count = 0;
};

struct Game;

// A watched match's pace with the extras: its waits last 1/pace of their
// time, and once the player has asked for the rest at once, none at all.
struct MatchPacing {
  bool rushing = false;
};

// How a save ended once the player had said yes.
enum class SaveOutcome : std::uint8_t {
  Saved,
  Failed,  // the file could not be written; the player was told why
  Left,    // the player left the name prompt (the extras' Esc)
};

// The user's match of a round, as the round's results show it.
struct UserMatch {
  int matchday = 0;
  int home = 0;  // club indices
  int away = 0;
  int homeScore = 0;
  int awayScore = 0;
};

// What the extras' career record is told as the game goes (null: nothing).
struct CareerHooks {
  // At the end of a season end that closed the season; `before` is the
  // state as the season end found it.
  void (*seasonClosed)(Game&, const GameState& before) = nullptr;
  // Once a round's results are known.
  void (*userMatchPlayed)(Game&, const UserMatch&) = nullptr;
  // A cheat code matched.
  void (*cheatUsed)(Game&) = nullptr;
  // A saved game was written, or read into the game, at `savePath`.
  void (*gameSaved)(Game&, const std::string& savePath) = nullptr;
  void (*gameLoaded)(Game&, const std::string& savePath) = nullptr;
};

// One row of the main menu: its key (a capital letter takes its small
// letter too), its line (null: a key no line shows), when the line shows
// (null: always), whether the key is taken with the extras only, and what
// the key runs (null: nothing). A key whose line is hidden is still taken,
// and does what its screen says for that moment.
struct MenuItem {
  char key = 0;
  std::string (*line)(const GameState&) = nullptr;
  bool (*shows)(const GameState&) = nullptr;
  bool extrasOnly = false;
  void (*run)(Game&) = nullptr;
};

// The screens of the other subsystems, bound by each subsystem when the
// program is built. A null entry, or a menu key nothing is bound to, does
// nothing.
struct Actions {
  // The screens the game's core calls itself: the tactics forced before a
  // first round, the round, the season end, and save and load (the quit
  // screen and the start).
  void (*chooseTactics)(Game&) = nullptr;
  void (*playRound)(Game&, bool play) = nullptr;
  void (*endSeason)(Game&) = nullptr;
  // false when the save failed (the player was told why).
  bool (*saveGame)(Game&) = nullptr;
  // The save after a yes given elsewhere: the name prompt and the file
  // (the quit screen's one question, with the extras).
  SaveOutcome (*saveUnderName)(Game&) = nullptr;
  // true when a saved game replaced the one in memory.
  bool (*loadGame)(Game&) = nullptr;
  // The main menu's rows, in the order their lines are drawn.
  std::span<const MenuItem> menu;
  // Called with the extras only.
  CareerHooks career;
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
  CommentaryCache commentary;
  // The extras' pace of watched matches (1, 2 or 4), kept for the run.
  int matchPace = 1;
  // Set while a watched match runs with the extras: its waits take the
  // pace keys.
  MatchPacing* pacing = nullptr;
  // The extras' play to the end of the season: the rounds run without a
  // question or a stop.
  bool unattended = false;
  // The extras' career record of the game in memory.
  Career career;
  // Told of every turn of the sound switch (the relato follows it).
  std::function<void(bool on)> soundSwitched;
};

// The program ends normally (the quit screen) with this status.
struct GameExit {
  int status = 0;
  // Said on standard error after the farewell (empty for nothing): why a
  // saved game was refused.
  Utf8String report;
};

// A file that cannot be opened, read, written or erased where the game
// cannot go on: main restores the terminal and reports it.
struct FatalError {
  Cp850String message;
};

}  // namespace bolanova
