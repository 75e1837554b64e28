/*
 * Scans the league for its extreme clubs and top scorers and prints them on one screen.
 * ComputeStatistics hands back only club and slot indices, which ShowStatistics turns into records
 * of the same state. Showing the screen also writes to the state: the stored scorer record is
 * raised before it is printed, so the last line never shows fewer goals than the active scorer
 * above it.
 */
#include "season/statistics.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

// `better` must be a strict comparison, or ties would go to the later club. With 10, 12 and 12
// goals for clubs 1 to 3, club 2 replaces club 1 and club 3 fails to beat it.
template <typename Better>
int FindClub(const GameState& state, Better better) {
  int found = 1;
  for (int i = 2; i <= kLeagueClubs; ++i)
    if (better(state.teams[i], state.teams[found])) found = i;
  return found;
}

// The search starts from the defaults of ClubAndPlayer, club 1 and slot 1, so there is a result
// even when no one has scored: that player, with 0 goals.
template <typename Key>
ClubAndPlayer FindTopPlayer(const GameState& state, Key key) {
  ClubAndPlayer found;
  for (int i = 1; i <= kLeagueClubs; ++i)
    for (int q = 1; q <= kSquadSize; ++q)
      if (key(state.teams[i].players[q]) > key(state.teams[found.club].players[found.slot])) found = {i, q};
  return found;
}

void Heading(Game& game, std::string_view text) {
  SetHighlightColour(game);
  WriteLine(game, text);
}

void Value(Game& game, const std::string& text) {
  SetNormalColour(game);
  WriteLine(game, text);
}

// The goals are passed in because the same line serves both the season's count and the career
// total.
std::string ScorerLine(const GameState& s, ClubAndPlayer who, unsigned goals) {
  const Team& club = s.teams[who.club];
  return club.players[who.slot].name.str() + " (" + club.name.str() + "), -> " + std::to_string(goals) + " golos";
}

}  // namespace

LeagueStatistics ComputeStatistics(const GameState& state) {
  LeagueStatistics st;
  st.bestAttack = FindClub(state, [](const Team& a, const Team& b) { return a.goalsFor > b.goalsFor; });
  st.bestDefence = FindClub(state, [](const Team& a, const Team& b) { return a.goalsAgainst < b.goalsAgainst; });
  st.worstAttack = FindClub(state, [](const Team& a, const Team& b) { return a.goalsFor < b.goalsFor; });
  st.worstDefence = FindClub(state, [](const Team& a, const Team& b) { return a.goalsAgainst > b.goalsAgainst; });
  st.seasonScorer = FindTopPlayer(state, [](const Player& p) { return unsigned{p.seasonGoals}; });
  st.activeScorer = FindTopPlayer(state, [](const Player& p) { return unsigned{p.totalGoals}; });
  return st;
}

void UpdateScorerRecord(GameState& state) {
  // Both sides are 16 bits wide: a total above 255 is kept whole, and the
  // record does not change hands again on the next visit.
  for (int i = 1; i <= kLeagueClubs; ++i)
    for (const Player& p : state.teams[i].players)
      if (p.totalGoals > state.topScorerGoals) {
        // Name and total must change together, or the record would credit the wrong player. From a
        // record of 30, totals met as 31, 31 and 35 pass it to the first 31, skip the second and
        // end at 35.
        state.topScorerName = p.name.view();
        state.topScorerGoals = p.totalGoals;
      }
}

void ShowStatistics(Game& game) {
  GameState& s = game.state;
  const LeagueStatistics st = ComputeStatistics(s);
  UpdateScorerRecord(s);

  // These references point into the live state; nothing below changes the clubs, so they hold
  // until the screen is done.
  const Team& bestAttack = s.teams[st.bestAttack];
  const Team& bestDefence = s.teams[st.bestDefence];
  const Team& worstAttack = s.teams[st.worstAttack];
  const Team& worstDefence = s.teams[st.worstDefence];
  const Player& seasonScorer = s.teams[st.seasonScorer.club].players[st.seasonScorer.slot];
  const Player& activeScorer = s.teams[st.activeScorer.club].players[st.activeScorer.slot];

  ClearScreen(game);
  SetHighlightColour(game);
  WriteLineAs(game, ScreenRole::Title, "Estatísticas"_cp);
  WriteLine(game);
  Heading(game, "Melhor ataque: "_cp);
  Value(game, bestAttack.name.str() + " -> " + std::to_string(bestAttack.goalsFor) + " golos marcados");
  Heading(game, "Melhor defesa: "_cp);
  Value(game, bestDefence.name.str() + " -> " + std::to_string(bestDefence.goalsAgainst) + " golos sofridos");
  WriteLine(game);
  Heading(game, "Pior ataque: "_cp);
  Value(game, worstAttack.name.str() + ", com " + std::to_string(worstAttack.goalsFor) + " golos marcados");
  Heading(game, "Pior defesa: "_cp);
  Value(game, worstDefence.name.str() + ", com " + std::to_string(worstDefence.goalsAgainst) + " golos sofridos");
  WriteLine(game);
  Heading(game, "Melhor goleador: "_cp);
  Value(game, ScorerLine(s, st.seasonScorer, seasonScorer.seasonGoals));
  Heading(game, "Melhor goleador de sempre (activo): "_cp);
  Value(game, ScorerLine(s, st.activeScorer, activeScorer.totalGoals));
  Heading(game, "Melhor goleador de sempre: "_cp);
  Value(game, s.topScorerName.str() + " -> " + std::to_string(s.topScorerGoals) + " golos");
  WaitForEnter(game);
}

}  // namespace bolanova
