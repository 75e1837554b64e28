#pragma once
// The rules about a club's squad that several screens share: the position
// groups of the slots, the squad average and the keys that name the clubs
// (the young players' ages and strength draws are in core/rules.hpp).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_state.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {

// The slots of one position group, first..last.
struct PositionGroup {
  char position;
  int first;
  int last;
  constexpr bool Holds(int slot) const { return first <= slot && slot <= last; }
};

inline constexpr int kPositionGroups = 4;

// Goalkeepers, defenders, midfielders, forwards: the order the groups are
// sorted in, the order of the starter counts of a formation, and the order
// of a national selection's entries.
inline constexpr std::array<PositionGroup, kPositionGroups> kGroupSlots = {{
    {'G', 1, 2},
    {'D', 3, 7},
    {'M', 8, 12},
    {'A', 13, 16},
}};

// The position letter of a slot: 1-2 'G', 3-7 'D', 8-12 'M', 13-16 'A'.
constexpr char PositionOfSlot(int slot) {
  for (const PositionGroup& g : kGroupSlots)
    if (slot <= g.last) return g.position;
  return kGroupSlots.back().position;
}

// The group of a position letter; nullptr for any other character.
constexpr const PositionGroup* GroupOf(char position) {
  for (const PositionGroup& g : kGroupSlots)
    if (g.position == position) return &g;
  return nullptr;
}

// The sum of all 16 strengths divided by 16, the remainder dropped.
constexpr int SquadAverage(const Team& team) {
  int sum = 0;
  for (const Player& p : team.players) sum += p.strength;
  return sum / kSquadSize;
}

// Club i (1..14) is picked by the character at i - 1; letters in either case.
inline constexpr std::array<char, kLeagueClubs> kClubKeys = {'1', '2', '3', '4', '5', '6', '7',
                                                             '8', '9', 'A', 'B', 'C', 'D', 'E'};

inline constexpr std::string_view kClubKeyText(kClubKeys.data(), kClubKeys.size());

constexpr char ClubKey(int club) { return kClubKeys[static_cast<std::size_t>(club - 1)]; }

// The club index (1..14) a key picks, 0 for any other key.
constexpr int ClubOfKey(int key) {
  key = key::Capital(key);
  for (int i = 1; i <= kLeagueClubs; ++i)
    if (key == ClubKey(i)) return i;
  return 0;
}

}  // namespace bolanova
