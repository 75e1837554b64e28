#pragma once
// The career kept beside a saved game (NAME.car next to NAME.sav): a text
// file in code page 850, one value a line, as the saved game is. A heading,
// the marks of the season under way and the records, the number of seasons,
// then a block a season (its lists led by their counts), and "fim".

#include <cstdint>
#include <string>
#include <vector>

#include "core/career.hpp"
#include "platform/result.hpp"

namespace bolanova {

inline constexpr std::string_view kCareerExtension = ".car";
inline constexpr std::string_view kCareerHeading = "Bolanova carreira 1";

// The lines before the first season, a season's most, and so the most a
// career file holds.
inline constexpr std::size_t kCareerHeaderLines = 27;
inline constexpr std::size_t kCareerSeasonLines = 15 + 4 * kSquadSize;
inline constexpr std::size_t kCareerFileLines = kCareerHeaderLines + kCareerSeasons * kCareerSeasonLines + 1;

// The career of a game whose season under way began in `year`.
std::vector<std::string> CareerFileLines(const Career& career, std::int32_t year);

// Reads a career file for the game whose season under way began in `year`:
// all or nothing. A refused file leaves `career` as it was and fails with
// which line, and why ("linha N: ...").
Result<> ParseCareerFile(const std::vector<std::string>& lines, std::int32_t year, Career& career);

}  // namespace bolanova
