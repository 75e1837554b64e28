#pragma once
// One round of the league: the fixtures of the matchday, each match with
// its line-up screen and watch question, the results, and the tallies and
// strengths they move.

#include "core/game.hpp"
#include "match/fixtures.hpp"

namespace bolanova {

// With play, plays the round of matchday, then the training injuries
// follow; without, only shows its fixtures. Either way every other club gets a fresh
// line-up first. Does nothing outside matchdays 1..26.
void PlayRound(Game& game, bool play);

// Shows the fixtures; with play, plays them, shows the results and moves
// matchday on.
void ShowRound(Game& game, const Round& pairings, bool play);

// The line-up screen and watch question, the match, then the tallies and
// the strength shift. With the extras, a fixture without the user's club
// has no screen and no question: it is played unwatched, with no stop.
void PlayFixture(Game& game, int home, int away);

}  // namespace bolanova
