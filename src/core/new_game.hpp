#pragma once
#include "core/data_files.hpp"
#include "core/game.hpp"

namespace bolanova {

// The nationality screen: leaves the code in dataSet once both data files of
// that code have been found.
void ChooseNationality(Game& game);
// ChooseNationality, then the data files, the squads and every field a
// season needs.
void NewGame(Game& game);
// Fills teams[1..14].players (and clears their history and tallies).
void GenerateSquads(Game& game, const NameLists& names);
// Game mode, the manager's name, the user's club and the welcome screen.
void ChooseGameMode(Game& game);
// The season's first year for a new game set up on that date: August to
// December start a season in the same year, January to July belong to the
// season that started the year before.
int SeasonYearFor(const Date& date);

}  // namespace bolanova
