#pragma once
// The SaveFile: one saved game, one value a line, code page 850. 28 header
// lines, then a block of 138 lines for each of the 14 clubs of the league in
// index order. Within a block the players' fields are grouped by field (all
// 16 names, then all 16 strengths, ...), each group in slot order.
//
// Pure: no files, no screen. The screens in save_game and load_game do the
// talking; the fuzzer drives ParseSaveFile directly.

#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "platform/result.hpp"

namespace bolanova {

inline constexpr int kSaveHeaderLines = 28;
inline constexpr int kSaveClubLines = 138;
inline constexpr int kSaveFileLines = kSaveHeaderLines + kLeagueClubs * kSaveClubLines;  // 1960

// The first line (counted from 1) of the block of club c.
constexpr int ClubBlockStart(int club) { return kSaveHeaderLines + (club - 1) * kSaveClubLines + 1; }

// The lines of the SaveFile of a game, without their line ends. A number
// outside what ParseSaveFile accepts (which no game in play holds) is
// written as the nearest accepted value: the game always loads what it
// saved.
std::vector<std::string> SaveFileLines(const GameState& state);

// Reads the stored fields of a SaveFile over `state`; what the file does not
// hold (teams 15 and 16, forwards, scoutState, soundOn, candidate, ...) keeps
// its value. Every value is checked before anything is replaced: on the first
// one that the game cannot run with, it fails with where and why ("linha N:
// ...", N from 1, the first line past the end for a short file) and leaves
// `state` exactly as it was. Lines after the 1960th are ignored.
Result<> ParseSaveFile(const std::vector<std::string>& lines, GameState& state);

}  // namespace bolanova
