#pragma once
// The club's scouts: one young player offered a week, who may be signed in
// place of a player of his position group.

#include <string>

#include "core/game.hpp"
#include "platform/result.hpp"

namespace bolanova {

// Main menu key "9".
void ScoutPlayer(Game& game);

// Makes up the week's candidate from the NameFile. Fails, with the game and
// the candidate untouched, when the NameFile cannot be read (the error says
// why).
Result<> DrawCandidate(Game& game);

// The answer to a key at the swap prompt for a candidate of `position`: the
// slot it names (1..16), 0 for "0" (no swap), -1 for a key to ignore.
int SwapKeySlot(char position, int key);

}  // namespace bolanova
