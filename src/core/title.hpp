#pragma once
#include "core/game.hpp"

namespace bolanova {

void ShowTitle(Game& game);
void ShowAbout(Game& game);
// Ends the program through the farewell screen: throws GameExit{0}. From the
// menu it first offers to save; when a saved game was refused it shows the
// red warning instead. It returns only when the save asked for failed, so
// that the game in progress is not lost, or, with the extras, when the
// player pressed Esc to go on playing.
// `report`, when given, goes to standard error after the farewell.
void QuitGame(Game& game, bool savedGameRejected, Utf8String report = {});

// Ends the program before any game exists (from the nationality prompt):
// the farewell, its pause and exit status 0, with no save question.
[[noreturn]] void LeaveGame(Game& game);

}  // namespace bolanova
