#pragma once
#include "core/game.hpp"

namespace bolanova {

// While the season has a round left to play.
bool SeasonRunning(const GameState& s);

// What the menu's own rows run. "6": the next round while the season runs
// (asking for a formation first when the club has none), then the season's
// end.
void PlayOrEndSeason(Game& game);
// "P": the next round's fixtures, unplayed, while the season runs.
void PreviewNextRound(Game& game);
// With the extras: every round left, unwatched and without a stop (the
// draws of "6" with "n" answered at every fixture).
void PlayToSeasonEnd(Game& game);

// Draws "MENU PRINCIPAL", the lines of the rows of actions.menu that show
// and the prompt, reads keys until one the rows take comes and leaves it in
// menuKey.
void ShowMainMenu(Game& game);
// Runs what the row of menuKey runs (one pass of the main loop after the menu).
void RunMenuAction(Game& game);
// The main loop: returns only by exception (GameExit, FatalError,
// Interrupted).
[[noreturn]] void MainLoop(Game& game);
// The whole program after the command line: title, seeding, load offer or
// new game, main loop.
[[noreturn]] void StartUp(Game& game);

}  // namespace bolanova
