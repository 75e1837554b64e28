#pragma once
// The extras' career record: the user's own road, season by season, with
// the records that need every match. It lives beside the GameState, never
// in it (nor in the saved game), and grows by one fixed-size season at each
// season end: a vector that gains one record there and nowhere else, up to
// kCareerSeasons.

#include <array>
#include <cstdint>
#include <vector>

#include "core/game_state.hpp"

namespace bolanova {

// Far beyond any career a player plays (26,000 matchdays); a career file
// claiming more is refused, and a longer career keeps its first seasons.
inline constexpr std::size_t kCareerSeasons = 1000;

enum class BoardDecision : std::uint8_t { Renewed = 0, OfferTaken = 1, OfferRefused = 2, Dismissed = 3 };
inline constexpr int kBoardDecisions = 4;

// A player the user brought up who moved to the seniors, with his goals.
struct CareerPromoted {
  Text<kPlayerNameLength> name;
  std::uint16_t totalGoals = 0;
  bool operator==(const CareerPromoted&) const = default;
};

// A player of the user's squad called to a national youth side (17, 16 or
// 14: the side's upper age).
struct CareerCalled {
  Text<kPlayerNameLength> name;
  std::uint8_t side = 0;
  bool operator==(const CareerCalled&) const = default;
};

// One season the user coached, as it ended.
struct CareerSeason {
  std::int32_t year = 0;  // first calendar year of the season
  Text<kClubNameLength> club;
  std::uint8_t place = 0;  // 1..14
  std::uint8_t wins = 0;
  std::uint8_t draws = 0;
  std::uint8_t losses = 0;
  std::uint8_t goalsFor = 0;
  std::uint8_t goalsAgainst = 0;
  // The club's best scorer of the season (empty when nobody scored).
  Text<kPlayerNameLength> topScorer;
  std::uint8_t topScorerGoals = 0;
  BoardDecision decision = BoardDecision::Renewed;
  // The club that made the offer, or hired him after the dismissal (his
  // own at a renewal).
  Text<kClubNameLength> otherClub;
  bool cheats = false;  // a cheat code was used in the season
  std::uint8_t promotedCount = 0;
  std::array<CareerPromoted, kSquadSize> promoted{};
  std::uint8_t calledCount = 0;  // a player is in one side at most: the sides' ages do not overlap
  std::array<CareerCalled, kSquadSize> called{};
  bool operator==(const CareerSeason&) const = default;
  // The club he coached the season after.
  const Text<kClubNameLength>& NextClub() const {
    return decision == BoardDecision::OfferTaken || decision == BoardDecision::Dismissed ? otherClub : club;
  }
};

// Where a match of the career was played: its season and matchday.
struct CareerMoment {
  std::int32_t year = 0;
  std::uint8_t matchday = 0;
  bool operator==(const CareerMoment&) const = default;
};

// Consecutive matches without defeat, from its first match to its last.
struct UnbeatenRun {
  std::uint32_t length = 0;
  CareerMoment from;
  CareerMoment to;
  bool operator==(const UnbeatenRun&) const = default;
};

struct CareerWin {
  bool found = false;
  CareerMoment when;
  Text<kClubNameLength> club;
  Text<kClubNameLength> opponent;
  bool home = false;  // the user's club played at home
  std::uint8_t goalsFor = 0;
  std::uint8_t goalsAgainst = 0;
  bool operator==(const CareerWin&) const = default;
};

// The player of the user's squads with the most goals at a season end.
struct CareerScorer {
  bool found = false;
  Text<kPlayerNameLength> name;
  Text<kClubNameLength> club;
  std::uint16_t totalGoals = 0;
  std::int32_t year = 0;
  bool operator==(const CareerScorer&) const = default;
};

struct Career {
  std::vector<CareerSeason> seasons;
  // The season under way.
  bool cheats = false;
  UnbeatenRun current;
  // The records that every match or squad feeds.
  UnbeatenRun longest;
  CareerWin biggestWin;
  CareerScorer bestScorer;
  bool operator==(const Career&) const = default;
};

}  // namespace bolanova
