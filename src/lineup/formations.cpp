/*
 * Turns a formation into starters and substitutes by strength within each position group, and
 * averages the starters.
 */
#include "lineup/formations.hpp"

namespace bolanova {

namespace {
constexpr int kStartersDivisor = 11;
constexpr int kForwardsGroup = 3;  // index of the forwards in kGroupSlots
}  // namespace

void ApplyFormation(Game& game, int team, int formation) {
  if (formation < 1 || formation > kFormations || team < 1 || team > kStoredClubs) return;
  GameState& s = game.state;
  // Must come first: sortedSlots is one work area for all teams, so it may still hold another
  // club's order.
  SortLineUp(game, team);
  const FormationShape& shape = ShapeOf(formation);
  Team& club = s.teams[team];
  for (int g = 0; g < kPositionGroups; ++g) {
    const PositionGroup& group = kGroupSlots[static_cast<std::size_t>(g)];
    // For 4-3-3 the defenders give 3 + 4 - 1 = 6: sorted places 3..6 start, 7 sits out. With no
    // forwards it is 12, below the group's first place, so none starts.
    const int lastStarter = group.first + shape.starters[static_cast<std::size_t>(g)] - 1;
    for (int k = group.first; k <= group.last; ++k)
      club.players[s.sortedSlots[k]].status = k <= lastStarter ? SelectionStatus::Starter : SelectionStatus::Substitute;
  }
  club.forwards = static_cast<std::uint8_t>(shape.starters[kForwardsGroup]);
}

int StartersAverage(const Team& team) {
  int sum = 0;
  for (const Player& p : team.players)
    if (p.status == SelectionStatus::Starter) sum += p.strength;
  // Always 11, however many starters there are: no line-up reads 0.
  return sum / kStartersDivisor;
}

}  // namespace bolanova
