#pragma once
// Game states for the saved-game tests: one with a distinct value in every
// stored field, and random states the game can reach.

#include <random>
#include <string>
#include <vector>

#include "core/team.hpp"

namespace bolanova::test {

// Every stored field holds a value that tells it apart: club c wins c, draws
// c + 1, loses c + 2, scores 100 + c, concedes 200 + c; its history slot k
// holds (c + k) mod 15; player j of club c is "Jogador c-j" with strength
// 40 + c + j, age 13 + j mod 5, j season goals, 1000 c + j total goals and
// status j mod 3. The fields a SaveFile does not hold are set as well, to
// show that a load keeps them.
inline GameState SampleState() {
  GameState s;
  s.dataSet = "pt";
  s.topScorerName = "Artilheiro";
  s.topScorerGoals = 300;
  s.managerName = "Treinador";
  for (int k = 1; k <= kHistorySlots; ++k) s.managerPlaces[k] = static_cast<std::uint8_t>(k % 15);
  s.userTeam = 5;
  s.seasonYear = 2031;
  s.seasonCount = 6;
  s.matchday = 1;  // before the first matchday every strength is 35 or more
  for (int c = 1; c <= kLeagueClubs; ++c) {
    Team& t = s.teams[c];
    t.name = "Clube " + std::to_string(c);
    t.wins = static_cast<std::uint8_t>(c);
    t.draws = static_cast<std::uint8_t>(c + 1);
    t.losses = static_cast<std::uint8_t>(c + 2);
    t.goalsFor = static_cast<std::uint8_t>(100 + c);
    t.goalsAgainst = static_cast<std::uint8_t>(200 + c);
    t.forwards = 3;
    for (int k = 1; k <= kHistorySlots; ++k) t.history[k] = static_cast<std::uint8_t>((c + k) % 15);
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = t.players[j];
      p.name = "Jogador " + std::to_string(c) + "-" + std::to_string(j);
      p.strength = static_cast<std::uint8_t>(40 + c + j);
      p.age = static_cast<std::uint8_t>(13 + j % 5);
      p.seasonGoals = static_cast<std::uint8_t>(j);
      p.totalGoals = static_cast<std::uint16_t>(1000 * c + j);
      p.status = static_cast<SelectionStatus>(j % 3);
      p.position = PositionOfSlot(j);
    }
  }
  s.teams[15].name = "Reserva";
  s.candidate.name = "Candidato";
  s.candidate.strength = 70;
  s.scoutState = 1;
  s.soundOn = 1;
  s.userClubName = "Clube 5";
  s.homeScore = 2;
  s.awayScore = 1;
  s.sortedSlots[1] = 7;
  s.sortKeys[1] = 88;
  return s;
}

// A random state the game can reach, with the widest values each stored
// field takes in play (names of every length up to their limit, in any
// printable code page 850 byte).
inline GameState RandomState(std::mt19937& rng) {
  auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto text = [&](std::size_t maxLength) {
    std::string s(static_cast<std::size_t>(number(0, static_cast<int>(maxLength))), ' ');
    for (char& ch : s) ch = static_cast<char>(number(32, 255));
    return s;
  };
  auto byte = [&](int lo, int hi) { return static_cast<std::uint8_t>(number(lo, hi)); };
  GameState s;
  s.dataSet = text(kDataSetLength);
  s.topScorerName = text(kLongNameLength);
  s.topScorerGoals = static_cast<std::uint16_t>(number(0, 65535));
  s.managerName = text(kLongNameLength);
  for (auto& place : s.managerPlaces) place = byte(0, kLeagueClubs);
  s.userTeam = byte(1, kLeagueClubs);
  s.seasonYear = static_cast<std::int32_t>(rng());
  s.seasonCount = static_cast<std::uint16_t>(number(1, 65535));
  s.matchday = byte(1, kMatchdays + 1);
  for (int c = 1; c <= kStoredClubs; ++c) {
    Team& t = s.teams[c];
    t.name = text(kClubNameLength);
    t.wins = byte(0, 255);
    t.draws = byte(0, 255);
    t.losses = byte(0, 255);
    t.goalsFor = byte(0, 255);
    t.goalsAgainst = byte(0, 255);
    t.forwards = byte(0, 4);
    for (auto& place : t.history) place = byte(0, kLeagueClubs);
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = t.players[j];
      p.name = text(kPlayerNameLength);
      p.strength = byte(31, 104);
      p.age = byte(13, 17);
      p.seasonGoals = byte(0, 255);
      p.totalGoals = static_cast<std::uint16_t>(number(0, 65535));
      p.status = static_cast<SelectionStatus>(number(0, 2));
      p.position = PositionOfSlot(j);
    }
  }
  // The cases the round trip must keep whole, in every state.
  const int c = number(1, kLeagueClubs);
  const int j = number(1, kSquadSize);
  s.teams[c].players[j].name = std::string(kPlayerNameLength, 'n');
  s.teams[c].players[j].totalGoals = static_cast<std::uint16_t>(number(256, 65535));
  s.managerName = std::string(kLongNameLength - 1, 'm') + "\xA2";  // ends in a code page 850 letter
  s.candidate.name = text(kPlayerNameLength);
  s.scoutState = byte(0, 2);
  s.soundOn = byte(0, 1);
  s.userClubName = text(kClubNameLength);
  return s;
}

// What a game holding `before` holds after loading the SaveFile of `saved`:
// the stored fields of `saved`, everything else of `before`.
inline GameState AfterLoad(const GameState& before, const GameState& saved) {
  GameState s = before;
  s.dataSet = saved.dataSet;
  s.topScorerName = saved.topScorerName;
  s.topScorerGoals = saved.topScorerGoals;
  s.managerName = saved.managerName;
  s.managerPlaces = saved.managerPlaces;
  s.userTeam = saved.userTeam;
  s.seasonYear = saved.seasonYear;
  s.seasonCount = saved.seasonCount;
  s.matchday = saved.matchday;
  for (int c = 1; c <= kLeagueClubs; ++c) {
    Team& t = s.teams[c];
    const Team& from = saved.teams[c];
    t.name = from.name;
    t.wins = from.wins;
    t.draws = from.draws;
    t.losses = from.losses;
    t.goalsFor = from.goalsFor;
    t.goalsAgainst = from.goalsAgainst;
    t.history = from.history;
    t.players = from.players;  // every field of a player is stored
  }
  return s;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace bolanova::test
