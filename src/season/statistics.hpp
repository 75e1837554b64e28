#pragma once
// "Estatísticas": the season's best and worst attack and defence, the best
// scorers, and the all-time scorer record, which only this screen updates.

#include "core/game.hpp"

namespace bolanova {

struct ClubAndPlayer {
  int club = 1;
  int slot = 1;
};

struct LeagueStatistics {
  int bestAttack = 1;
  int bestDefence = 1;
  int worstAttack = 1;
  int worstDefence = 1;
  ClubAndPlayer seasonScorer;
  ClubAndPlayer activeScorer;
};

// Every search runs over clubs 1..14 and slots 1..16 and keeps the first
// candidate met on ties: the lower club index, then the lower slot.
LeagueStatistics ComputeStatistics(const GameState& state);

// Every player whose total is above the record takes it over, so the record
// ends as the greatest total met, its first holder kept on ties.
void UpdateScorerRecord(GameState& state);

void ShowStatistics(Game& game);

}  // namespace bolanova
