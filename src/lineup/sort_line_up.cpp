#include "lineup/sort_line_up.hpp"

namespace bolanova {

namespace {
// Below every strength (0..255), so the first position scanned always
// becomes the best.
constexpr int kNoKey = -1;
}  // namespace

void SortGroup(GameState& state, int team, const PositionGroup& group) {
  const Team& club = state.teams[team];
  for (int s = group.first; s <= group.last; ++s) {
    state.sortedSlots[s] = static_cast<std::int16_t>(s);
    state.sortKeys[s] = club.players[s].strength;
  }
  for (int k = group.first; k <= group.last; ++k) {
    int bestKey = kNoKey;
    int best = k;
    // Strictly greater: among equal keys the first one scanned stays best.
    // The exchanges below can still move an equal key behind its twin, so
    // the result is not always slot order among equals.
    for (int j = k; j <= group.last; ++j) {
      if (state.sortKeys[j] > bestKey) {
        bestKey = state.sortKeys[j];
        best = j;
      }
    }
    std::swap(state.sortedSlots[k], state.sortedSlots[best]);
    std::swap(state.sortKeys[k], state.sortKeys[best]);
  }
}

void SortLineUp(Game& game, int team) {
  for (const PositionGroup& group : kGroupSlots) SortGroup(game.state, team, group);
}

}  // namespace bolanova
