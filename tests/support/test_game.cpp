/*
 * Builds a uniform league without data files, giving each club a full squad whose positions follow
 * from the slot number. Clubs and players are numbered from 1, and the user gets club 1.
 */
#include "support/test_game.hpp"

namespace bolanova::test {

void FillLeague(GameState& state, int strength, int age) {
  for (int i = 1; i <= kLeagueClubs; ++i) {
    Team& t = state.teams[i];
    t.name = "Clube " + std::to_string(i);
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = t.players[j];
      p.name = "Jogador " + std::to_string(i) + "-" + std::to_string(j);
      p.strength = static_cast<std::uint8_t>(strength);
      p.age = static_cast<std::uint8_t>(age);
      p.position = PositionOfSlot(j);
    }
  }
  state.userTeam = 1;
  state.matchday = 1;
  state.seasonCount = 1;
  state.seasonYear = 2026;
  state.managerName = "Treinador";
  state.dataSet = "pt";
}

}  // namespace bolanova::test
