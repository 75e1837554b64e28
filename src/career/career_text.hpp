#pragma once
// The career's texts that the screen and the report share, in code page 850:
// a season's name, a place, the board's decision, a match's moment, the
// honours, the seasons' table and each season's youngsters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/career.hpp"

namespace bolanova {

// "2026/2027".
std::string SeasonName(std::int32_t year);
// "5º".
std::string PlaceText(int place);
// One word for the table: "Renovado", "Aceitou", "Recusou", "Dispensado".
std::string_view DecisionWord(BoardDecision decision);
// What the board decided, as a sentence's end: "renovou-lhe o contrato", ...
std::string DecisionSentence(const CareerSeason& season);
// "2026/2027, 5ª Jornada".
std::string MomentText(const CareerMoment& moment);

// The titles, the best and worst places and the seasons with cheats, from
// the seasons kept.
struct CareerHonours {
  int seasons = 0;
  int titles = 0;
  int bestPlace = 0;  // 0 while no season is kept
  int worstPlace = 0;
  int cheatSeasons = 0;
};
CareerHonours HonoursOf(const Career& career);

// The honours, a line each: the counts and places, the unbeaten run, the
// biggest win, the best scorer coached, the seasons with cheats. With
// `titleYears` the titles line names the seasons won.
std::vector<std::string> HonourLines(const Career& career, bool titleYears);

// The seasons' table: its heading and one row per season, 80 columns at
// most, a '*' after the season's name when a cheat code was used in it.
std::string SeasonTableHeading();
std::string SeasonTableRow(const CareerSeason& season);

// A season's youngsters: those who moved to the seniors, with their goals,
// and those called to the national sides, as lines of at most `width`
// characters, the season's name before the first.
std::vector<std::string> YouthLines(const CareerSeason& season, std::size_t width);

// Words joined into lines of at most `width` characters, the lines after
// the first indented by `indent` blanks; a word longer than a line is cut.
std::vector<std::string> Wrap(const std::vector<std::string>& words, std::size_t width, std::size_t indent);

}  // namespace bolanova
