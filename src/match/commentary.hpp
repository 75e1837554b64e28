#pragma once
// The five lines of commentary that tell one shot of a watched match.

#include <string>

#include "core/game.hpp"
#include "platform/result.hpp"

namespace bolanova {

// Tells the shot of starting-list number `shooter` of shootingClub on rows
// 9..13, with its pauses and tones, then clears rows 7..16 and leaves the
// colour white. The away side (not homeSide) writes in yellow. When the CommentaryFile cannot
// be read it shows nothing and fails with the reason (code page 850).
Result<> ShowCommentary(Game& game, bool goal, int shooter, int shootingClub, int defendingClub, bool homeSide);

}  // namespace bolanova
