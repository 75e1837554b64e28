#pragma once
// The records the career keeps from every match of the user's club: the
// longest run without defeat (carried from season to season, and from club
// to club, as the manager's own) and the biggest win.

#include "core/game.hpp"

namespace bolanova {

// Counts the user's match of a round, `state` being the game as the round
// ended.
void RecordUserMatch(Career& career, const GameState& state, const UserMatch& match);

}  // namespace bolanova
