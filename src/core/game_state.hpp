#pragma once
// The whole in-memory state of one game. Fixed size; every field is zero at
// program start.

#include <cstdint>

#include "core/one_based.hpp"
#include "core/text.hpp"

namespace bolanova {

inline constexpr int kLeagueClubs = 14;
inline constexpr int kStoredClubs = 16;
inline constexpr int kSquadSize = 16;
inline constexpr int kHistorySlots = 20;
inline constexpr int kMatchdays = 26;

inline constexpr std::size_t kClubNameLength = 16;
inline constexpr std::size_t kPlayerNameLength = 40;
inline constexpr std::size_t kLongNameLength = 255;
inline constexpr std::size_t kDataSetLength = 3;

// scoutState values: the week's scouting has not started, a candidate waits
// for an answer, a player has been signed.
inline constexpr std::uint8_t kNoCandidate = 0;
inline constexpr std::uint8_t kCandidateOnOffer = 1;
inline constexpr std::uint8_t kPlayerSigned = 2;

enum class SelectionStatus : std::uint8_t { NotSelected = 0, Starter = 1, Substitute = 2 };

struct Player {
  Text<kPlayerNameLength> name;
  std::uint8_t strength = 0;
  char position = 0;  // 'G', 'D', 'M' or 'A', fixed by the slot
  std::uint8_t age = 0;
  std::uint8_t seasonGoals = 0;
  std::uint16_t totalGoals = 0;
  SelectionStatus status = SelectionStatus::NotSelected;
  bool operator==(const Player&) const = default;
};

struct Team {
  Text<kClubNameLength> name;
  OneBased<std::uint8_t, kHistorySlots> history;
  OneBased<Player, kSquadSize> players;
  std::uint8_t wins = 0;
  std::uint8_t draws = 0;
  std::uint8_t losses = 0;
  std::uint8_t goalsFor = 0;
  std::uint8_t goalsAgainst = 0;
  std::uint8_t forwards = 0;
  bool operator==(const Team&) const = default;
};

struct GameState {
  OneBased<Team, kStoredClubs> teams;
  Player candidate;
  std::int32_t seasonYear = 0;
  std::uint8_t scoutState = 0;  // kNoCandidate, kCandidateOnOffer or kPlayerSigned
  // Wider than a byte: a count that wrapped to 0 would point the history
  // window outside its 20 slots.
  std::uint16_t seasonCount = 0;
  std::uint8_t userTeam = 0;
  OneBased<std::uint8_t, kHistorySlots> managerPlaces;
  Text<kLongNameLength> topScorerName;
  Text<kLongNameLength> managerName;
  char menuKey = 0;
  std::uint8_t matchday = 0;
  std::uint8_t soundOn = 0;
  std::uint8_t homeScore = 0;
  std::uint8_t awayScore = 0;
  // As wide as a player's totalGoals, so a record above 255 is kept whole.
  std::uint16_t topScorerGoals = 0;
  OneBased<std::int16_t, kSquadSize> sortedSlots;
  OneBased<std::int16_t, kSquadSize> sortKeys;
  Text<kClubNameLength> userClubName;
  Text<kDataSetLength> dataSet;
  bool operator==(const GameState&) const = default;
};

// 8-bit arithmetic as the rules state it.
constexpr std::uint8_t WrapAdd(std::uint8_t a, int b) { return static_cast<std::uint8_t>(a + b); }
constexpr std::uint8_t SaturatingAdd(std::uint8_t a, int b) {
  int v = a + b;
  return static_cast<std::uint8_t>(v > 255 ? 255 : v < 0 ? 0 : v);
}

}  // namespace bolanova
