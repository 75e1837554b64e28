#pragma once
// The data set of one nationality: the TeamFile "equipas.<code>" and the
// NameFile "nomes.<code>", and the player name rule that draws from it.

#include <string>
#include <vector>

#include "core/game.hpp"
#include "platform/result.hpp"

namespace bolanova {

inline constexpr int kNamesPerList = 80;
// The lines of each data file the game uses: the TeamFile's two listing
// lines and 14 clubs, the NameFile's first names and surnames. Nothing
// after them is read.
inline constexpr std::size_t kTeamFileLines = 2 + kLeagueClubs;
inline constexpr std::size_t kNameFileLines = 2 * kNamesPerList;

struct NameLists {
  OneBased<std::string, kNamesPerList> firstNames;
  OneBased<std::string, kNamesPerList> surnames;
};

// Where data files are looked for: the current directory, each directory of
// PATH, then the game's own data directory.
std::vector<std::string> DataDirectories(const Game& game);

// The file name on disk for a code page 850 name.
std::string DiskName(std::string_view cp850Name);

std::string TeamFileName(std::string_view dataSet);
std::string NameFileName(std::string_view dataSet);

// Finds a data file along DataDirectories; "" when it is nowhere.
std::string FindDataFile(Game& game, std::string_view cp850Name);
// Where FindDataFile finds nothing: whether one of those directories holds
// something else of that name (a directory, a FIFO, a device), which the
// player is told apart from a file that is missing.
bool DataFileIsNotRegular(Game& game, std::string_view cp850Name);

// Reads the NameFile of game.state.dataSet from where the search finds it.
// Fails (with a message naming the file and the error) when it is nowhere or
// cannot be read; missing lines read as empty names.
Result<> ReadNameFile(Game& game, NameLists& names);

// Said once when a file written in UTF-8 held characters that code page 850
// lacks (they read as '?'): the file's name and what became of them.
std::string LackingNotice(std::string_view cp850FileName);

// First name, a blank and surname (the first name alone when the surname is
// empty), cut to 40 characters. Draws the first-name number, then the
// surname number.
Text<kPlayerNameLength> DrawPlayerName(Game& game, const NameLists& names);

}  // namespace bolanova
