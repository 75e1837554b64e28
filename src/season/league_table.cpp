#include "season/league_table.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr int kTitleRow = 1;
constexpr int kHeadingRow = 3;
constexpr int kFirstPlaceRow = 6;  // place p stands on row p + 5

constexpr int kPlaceColumn = 1;
constexpr int kNameColumn = 5;
constexpr int kPointsColumn = 20;
constexpr int kWinsColumn = 25;
constexpr int kDrawsColumn = 30;
constexpr int kLossesColumn = 35;
constexpr int kGoalsForColumn = 40;
constexpr int kGoalsAgainstColumn = 45;

struct Heading {
  int column;
  std::string_view text;
};
constexpr std::array<Heading, 8> kHeadings = {{{kPlaceColumn, "L"},
                                               {kNameColumn, "Equipa"},
                                               {kPointsColumn, "P"},
                                               {kWinsColumn, "V"},
                                               {kDrawsColumn, "E"},
                                               {kLossesColumn, "D"},
                                               {kGoalsForColumn, "GM"},
                                               {kGoalsAgainstColumn, "GS"}}};

// Row colour by place 1..14 (index 0 unused): the champion green, the next
// two cyan, the last two red, the rest white.
constexpr std::array<Colour, kLeagueClubs + 1> kPlaceColours = {
    kNormalColour, Colour::Green, Colour::Cyan,  Colour::Cyan,  kNormalColour,
    kNormalColour, kNormalColour, kNormalColour, kNormalColour, kNormalColour,
    kNormalColour, kNormalColour, kNormalColour, Colour::Red,   Colour::Red};

constexpr auto kPlaceMark = "º"_cp;
constexpr auto kSeasonWord = " - Época "_cp;

// The phase of the season by matchday: before the first round, after round
// matchday - 1, or (only a loaded game can hold it) past the last round.
constexpr int kFirstRound = 1;
constexpr int kAfterLastRound = kMatchdays + 1;
constexpr auto kStartPhase = " - Início de Campeonato"_cp;
constexpr auto kRoundPhase = "ª Jornada"_cp;
constexpr auto kEndPhase = " - Fim de Campeonato"_cp;

// Whether `a` ranks strictly above `b`: more points; or as many and a better
// goal difference; or level on both and more goals scored.
bool RanksAbove(int pointsA, const Team& a, int pointsB, const Team& b) {
  if (pointsA != pointsB) return pointsA > pointsB;
  if (GoalDifference(a) != GoalDifference(b)) return GoalDifference(a) > GoalDifference(b);
  return a.goalsFor > b.goalsFor;
}

}  // namespace

const Team* UserClub(const GameState& state) {
  if (state.userTeam < 1 || state.userTeam > kLeagueClubs) return nullptr;
  return &state.teams[state.userTeam];
}

bool IsUserClub(const GameState& state, const Team& team) {
  const Team* user = UserClub(state);
  return user != nullptr && team.name == user->name;
}

TableOrder SortLeagueTable(const GameState& state) {
  TableOrder order;
  OneBased<int, kLeagueClubs> points;
  for (int i = 1; i <= kLeagueClubs; ++i) {
    order[i] = i;
    points[i] = Points(state.teams[i]);
  }
  for (int i = 1; i <= kLeagueClubs; ++i) {
    // No best yet: any club, with its points of 0 or more, beats the -1.
    int best = 0;
    for (int j = i; j <= kLeagueClubs; ++j) {
      if (best == 0 || RanksAbove(points[j], state.teams[order[j]], points[best], state.teams[order[best]])) best = j;
    }
    std::swap(order[i], order[best]);
    std::swap(points[i], points[best]);
  }
  return order;
}

std::string LeagueTablePhase(const GameState& state) {
  std::string phase;
  if (state.matchday <= kFirstRound)
    phase = kStartPhase;
  else if (state.matchday <= kAfterLastRound)
    phase = " - " + std::to_string(state.matchday - 1) + std::string(kRoundPhase);
  else
    phase = kEndPhase;
  // The next year in 64 bits: a loaded year at the top of the range must not
  // overflow.
  const long long year = state.seasonYear;
  return phase + std::string(kSeasonWord) + std::to_string(year) + "/" + std::to_string(year + 1);
}

TableOrder ShowLeagueTable(Game& game) {
  const GameState& s = game.state;
  const TableOrder order = SortLeagueTable(s);

  ClearScreen(game);
  GotoXY(game, 1, kTitleRow);
  SetHighlightColour(game);
  WriteAs(game, ScreenRole::Title, "Classificação Geral"_cp);
  SetNormalColour(game);
  Write(game, LeagueTablePhase(s));

  for (const Heading& h : kHeadings) WriteAt(game, h.column, kHeadingRow, h.text);

  for (int p = 1; p <= kLeagueClubs; ++p) {
    const Team& club = s.teams[order[p]];
    const int row = kFirstPlaceRow + p - 1;
    if (IsUserClub(s, club))
      SetHighlightColour(game);
    else
      SetForeground(game, kPlaceColours[static_cast<std::size_t>(p)]);
    WriteAt(game, kPlaceColumn, row, std::to_string(p) + std::string(kPlaceMark));
    WriteAt(game, kNameColumn, row, club.name);
    WriteAt(game, kPointsColumn, row, std::to_string(Points(club)));
    WriteAt(game, kWinsColumn, row, std::to_string(club.wins));
    WriteAt(game, kDrawsColumn, row, std::to_string(club.draws));
    WriteAt(game, kLossesColumn, row, std::to_string(club.losses));
    WriteAt(game, kGoalsForColumn, row, std::to_string(club.goalsFor));
    WriteAt(game, kGoalsAgainstColumn, row, std::to_string(club.goalsAgainst));
    SetNormalColour(game);
  }
  WaitForEnter(game);
  return order;
}

}  // namespace bolanova
