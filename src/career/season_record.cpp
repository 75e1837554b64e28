#include "career/season_record.hpp"

#include "career/career_report.hpp"
#include "core/rules.hpp"
#include "season/contracts.hpp"
#include "season/league_table.hpp"
#include "squad/national_selection.hpp"

namespace bolanova {

namespace {

// The national sides: the upper age (the side's name) and the lower bound,
// which is excluded.
struct Side {
  int upper;
  int lower;
};
constexpr std::array<Side, 3> kSides = {{{17, 16}, {16, 14}, {14, 12}}};

int FinalPlace(const GameState& s) {
  const TableOrder order = SortLeagueTable(s);
  for (int g = 1; g <= kLeagueClubs; ++g)
    if (order[g] == s.userTeam) return g;
  return 0;
}

void KeepBestScorer(Career& career, const GameState& before) {
  const Team& club = before.teams[before.userTeam];
  for (const Player& p : club.players) {
    // The first met is kept on a tie, and a player with no goal is no scorer.
    if (p.totalGoals == 0 || (career.bestScorer.found && p.totalGoals <= career.bestScorer.totalGoals)) continue;
    career.bestScorer = {true, p.name, club.name, p.totalGoals, before.seasonYear};
  }
}

}  // namespace

CareerSeason SeasonOf(const GameState& before, const GameState& after, bool cheats) {
  const int own = before.userTeam;
  const Team& club = before.teams[own];
  CareerSeason season;
  season.year = before.seasonYear;
  season.club = club.name;
  const int place = FinalPlace(before);
  season.place = static_cast<std::uint8_t>(place);
  season.wins = club.wins;
  season.draws = club.draws;
  season.losses = club.losses;
  season.goalsFor = club.goalsFor;
  season.goalsAgainst = club.goalsAgainst;
  season.cheats = cheats;

  switch (DecideContract(place, own)) {
    case ContractOutcome::Offer:
      // After the reordering the own club stands at its final place.
      season.decision = after.userTeam == place ? BoardDecision::OfferRefused : BoardDecision::OfferTaken;
      break;
    case ContractOutcome::Renewal: season.decision = BoardDecision::Renewed; break;
    case ContractOutcome::Dismissal: season.decision = BoardDecision::Dismissed; break;
  }
  season.otherClub = before.teams[place].name;

  for (const Player& p : club.players) {
    if (p.seasonGoals > season.topScorerGoals) {
      season.topScorer = p.name;
      season.topScorerGoals = p.seasonGoals;
    }
    // Those who pass the last youth age at the season end.
    if (p.age >= kYouthLastAge) season.promoted[season.promotedCount++] = {p.name, p.totalGoals};
  }

  for (const Side& side : kSides) {
    const Selection selection = BuildSelection(before, side.lower, side.upper);
    for (const SelectionEntry& e : selection)
      if (e.strength != 0 && e.clubName == club.name.view() && season.calledCount < kSquadSize)
        season.called[season.calledCount++] = {e.name, static_cast<std::uint8_t>(side.upper)};
  }
  return season;
}

void RecordClosedSeason(Game& game, const GameState& before) {
  if (before.userTeam < 1 || before.userTeam > kLeagueClubs) return;
  Career& career = game.career;
  KeepBestScorer(career, before);
  if (career.seasons.size() < kCareerSeasons) career.seasons.push_back(SeasonOf(before, game.state, career.cheats));
  career.cheats = false;
  WriteCareerReport(game);
}

}  // namespace bolanova
