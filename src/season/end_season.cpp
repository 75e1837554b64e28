/*
 * Closes the season in two halves: first the steps that can fail, then the ones with no failure
 * path. The final table yields an order, CloseSeasonTable records the places and moves the clubs
 * by it, and the name file is read; a failure up to there leaves the old state in force. Only then
 * are squads aged, tallies cleared and the year and count advanced.
 */
#include "season/end_season.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/replacement.hpp"
#include "core/rules.hpp"
#include "platform/cp850.hpp"
#include "season/close_season_table.hpp"
#include "season/league_table.hpp"

namespace bolanova {

namespace {

constexpr int kErrorRow = 3;

void ShowSeasonOpening(Game& game) {
  const long long year = game.state.seasonYear;
  ClearScreen(game);
  WriteLine(game, std::string("Fim da época "_cp) + std::to_string(year) + "/" + std::to_string(year + 1));
  WaitForEnter(game);
}

// Nothing has changed; the season end waits to be run again.
void ReportSeasonEndFailure(Game& game, const Cp850String& error) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLine(game, "Não foi possível terminar a época"_cp);
  SetNormalColour(game);
  GotoXY(game, 1, kErrorRow);
  WriteLine(game, error.cp850());
  WriteLine(game);
  WriteLine(game, "O jogo ficou como estava antes do fim da época."_cp);
  WriteLine(game, "Resolva o problema e escolha de novo \"6 - Fim do Campeonato\"."_cp);
  WaitForEnter(game);
}

// The leaving player's slot gets a newcomer: name, age, then the two
// strength draws, in that order.
void PromoteYouth(Game& game, int p, int q, int squadAverage, const NameLists& names) {
  const Team& club = game.state.teams[p];
  Player& player = game.state.teams[p].players[q];

  ClearScreen(game);
  SetHighlightColour(game);
  WriteLine(game, "Promoções para os séniores"_cp);
  SetNormalColour(game);
  WriteLine(game);
  // Must come before the slot is overwritten: player refers to the live record, not to a copy.
  WriteLeaver(game, club, player, " passa a sénior,"_cp);

  player.name = DrawPlayerName(game, names);
  player.age = static_cast<std::uint8_t>(DrawYouthAge(game.random));
  const int squadDraw = game.random.Draw(squadAverage / kSquadAverageShare);
  const int ageDraw = game.random.Draw(YouthAgeSpread(player.age));
  // Clubs already stand in final-table order, so StrengthBase gets the place just reached.
  player.strength = ClampStrength(StrengthBase(p) + squadDraw + ageDraw);
  player.seasonGoals = 0;
  player.totalGoals = 0;

  WriteNewcomer(game, player);
  if (p == game.state.userTeam)
    WaitForEnter(game);
  else
    WaitSeconds(game, 1);
}

void ClearTallies(Team& club) {
  club.wins = 0;
  club.draws = 0;
  club.losses = 0;
  club.goalsFor = 0;
  club.goalsAgainst = 0;
}

}  // namespace

void EndSeason(Game& game) {
  // CloseSeasonTable undoes its own work, but the name file is read after the clubs have moved, so
  // that failure needs this earlier copy.
  const GameState before = game.state;
  GameState& s = game.state;

  ShowSeasonOpening(game);
  const TableOrder order = ShowLeagueTable(game);
  if (const Result closed = CloseSeasonTable(game, order); !closed.ok) {
    ReportSeasonEndFailure(game, closed.error);
    return;
  }

  ClearScreen(game);
  NameLists names;
  if (const Result read = ReadNameFile(game, names); !read.ok) {
    game.state = before;
    ReportSeasonEndFailure(game, read.error);
    return;
  }

  s.matchday = 1;
  for (int p = 1; p <= kLeagueClubs; ++p) {
    Team& club = s.teams[p];
    ClearTallies(club);
    // Taken before the loop, so newcomers in early slots do not shift the draws for later ones.
    const int squadAverage = SquadAverage(club);
    for (int q = 1; q <= kSquadSize; ++q) {
      Player& player = club.players[q];
      // Saturating: an age only a damaged game could hold still leaves.
      player.age = SaturatingAdd(player.age, 1);
      // Age is raised first, so a player at kYouthLastAge leaves now; the newcomer in his slot is
      // not aged.
      if (player.age > kYouthLastAge) PromoteYouth(game, p, q, squadAverage, names);
      player.seasonGoals = 0;
      if (player.strength <= kMinStrength) player.strength = kMinStrength;
    }
  }

  ClearScreen(game);
  if (s.seasonYear < std::numeric_limits<std::int32_t>::max()) ++s.seasonYear;
  // Moves on only after CloseSeasonTable has used the old count for the history slot. At the top,
  // 65535 (slot 15) goes to 65516 (slot 16).
  s.seasonCount = NextSeasonCount(s.seasonCount);
  s.scoutState = kNoCandidate;
}

}  // namespace bolanova
