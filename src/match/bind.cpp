/*
 * Makes PlayRound the playRound action, so callers need only Actions.
 */
#include "match/bind.hpp"

#include "match/matchday.hpp"

namespace bolanova {
void BindMatch(Actions& actions) { actions.playRound = PlayRound; }
}  // namespace bolanova
