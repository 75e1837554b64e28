#pragma once
// What a part of the screen is, for a listener who does not see it: the
// screen that writes a text says what it is (a title, a club's name in a
// match's score, the Enter prompt), as it says its colour, and the screen
// buffer keeps it with each cell. The announcer reads these instead of
// knowing where each screen puts what. A role shows nothing.

#include <cstdint>

namespace bolanova {

enum class ScreenRole : std::uint8_t {
  Text,  // anything else
  Title,
  // The Enter prompt, which what the key read awaits says better.
  Prompt,
  // A question's words, without the keys it takes (said at the wait).
  Question,
  // A fixture's line-ups, said after its question.
  LineUp,
  // The main menu's line that plays the next round (or ends the season).
  NextRound,
  // A match, and a fixture's clubs. The clock, the score and the shot
  // counts run as the match goes on.
  Clock,
  HomeClub,
  AwayClub,
  HomeGoals,
  AwayGoals,
  Score,          // the rest of the score: its dash
  HalfTimeScore,  // the score at half time, kept beside the score
  HomeShots,
  AwayShots,
  HomeScorer,  // a scorer's name
  AwayScorer,
  ScorerMinute,  // the minute after a scorer's name
  HomeCommentary,
  AwayCommentary,
  Goal,  // the message of a goal: the club that scored
  HalfTime,
  FullTime,
  Pace,  // the pace of a watched match (extras)
  // A youth promotion: the club and the player who leaves it.
  PromotedClub,
  PromotedPlayer,
};
// How many roles there are (the last above, plus one).
inline constexpr int kScreenRoleCount = static_cast<int>(ScreenRole::PromotedPlayer) + 1;

// What a whole screen is, where the announcer says it its own way; set
// after the screen is cleared, and plain again at the next clear.
enum class ScreenKind : std::uint8_t {
  Plain,
  MainMenu,
  Fixture,  // a fixture's line-ups and its watch question
  TodaysMatches,
  Match,
  Promotion,  // the user's club's promotion to the seniors
};
inline constexpr int kScreenKindCount = static_cast<int>(ScreenKind::Promotion) + 1;

}  // namespace bolanova
