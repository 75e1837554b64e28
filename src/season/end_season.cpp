/*
 * Closes one season and prepares the next. EndSeason shows the final table, hands its order to
 * CloseSeasonTable, then reads the name lists; a failure in either of these two steps leaves the
 * game as it was and reports why. Only after both succeed does it go through the squads, clearing
 * tallies, ageing players and replacing those too old through PromoteYouth. With the extras,
 * promotions at the other clubs are gathered and shown together at the end. The calendar moves on
 * last.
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
  // Widened so that year + 1 cannot overflow when seasonYear stands at the top of its 32-bit
  // range.
  const long long year = game.state.seasonYear;
  ClearScreen(game);
  WriteLine(game, std::string("Fim da época "_cp) + std::to_string(year) + "/" + std::to_string(year + 1));
  WaitForEnter(game);
}

// Nothing has changed; the season end waits to be run again.
void ReportSeasonEndFailure(Game& game, const Cp850String& error) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLineAs(game, ScreenRole::Title, "Não foi possível terminar a época"_cp);
  SetNormalColour(game);
  GotoXY(game, 1, kErrorRow);
  WriteLine(game, error.cp850());
  WriteLine(game);
  WriteLine(game, "O jogo ficou como estava antes do fim da época."_cp);
  WriteLine(game, "Resolva o problema e escolha de novo \"6 - Fim do Campeonato\"."_cp);
  WaitForEnter(game);
}

// With the extras the other clubs' promotions are not shown one a second:
// they are kept, and come together on one summary once all are drawn.
struct Promotion {
  int club = 0;
  Player leaver;
  Player newcomer;
};
struct Promotions {
  // Room for each squad slot in the league: a slot is promoted at most once per season end, so
  // count needs no bounds check.
  std::array<Promotion, kLeagueClubs * kSquadSize> list{};
  std::size_t count = 0;
};

// The summary: club, the leaver with his goals, the newcomer with his age,
// one row each, as many pages as it takes.
constexpr int kSummaryHeadRow = 3;
constexpr int kSummaryFirstRow = 4;
constexpr int kSummaryRows = 19;  // rows 4..22: row 23 stays empty above the prompt
constexpr int kClubColumn = 1;
constexpr int kLeaverColumn = 18;
constexpr int kSeasonGoalsColumn = 41;
constexpr int kTotalGoalsColumn = 45;
constexpr int kNewcomerColumn = 51;
constexpr int kAgeColumn = 76;
// One column stays blank before the next field: 41 - 18 - 1 = 22 characters of the name are shown.
constexpr std::size_t kLeaverWidth = kSeasonGoalsColumn - kLeaverColumn - 1;
constexpr std::size_t kNewcomerWidth = kAgeColumn - kNewcomerColumn - 1;

void ShowPromotionSummary(Game& game, const Promotions& promotions) {
  // Rounds up: 19 promotions give (19 + 18) / 19 = 1 page, 20 give 2, and none gives no page.
  const std::size_t pages = (promotions.count + kSummaryRows - 1) / kSummaryRows;
  for (std::size_t page = 0; page < pages; ++page) {
    ClearScreen(game);
    SetHighlightColour(game);
    std::string title("Promoções para os séniores nas outras equipas"_cp);
    if (pages > 1) title += " (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")";
    WriteAtAs(game, 1, 1, ScreenRole::Title, title);
    SetNormalColour(game);
    WriteAt(game, kClubColumn, kSummaryHeadRow, "Equipa");
    WriteAt(game, kLeaverColumn, kSummaryHeadRow, "Passa a sénior"_cp);
    WriteAt(game, kSeasonGoalsColumn, kSummaryHeadRow, "Gol");
    WriteAt(game, kTotalGoalsColumn, kSummaryHeadRow, "TGl");
    WriteAt(game, kNewcomerColumn, kSummaryHeadRow, "Entra para seu lugar");
    WriteAt(game, kAgeColumn, kSummaryHeadRow, "Id");
    for (int r = 0; r < kSummaryRows; ++r) {
      // Rows continue across pages: the first row of the second page is entry 19, counted from 0.
      const std::size_t i = page * kSummaryRows + static_cast<std::size_t>(r);
      if (i >= promotions.count) break;
      const Promotion& e = promotions.list[i];
      const int row = kSummaryFirstRow + r;
      WriteAt(game, kClubColumn, row, game.state.teams[e.club].name);
      WriteAt(game, kLeaverColumn, row, e.leaver.name.view().substr(0, kLeaverWidth));
      WriteAt(game, kSeasonGoalsColumn, row, std::to_string(e.leaver.seasonGoals));
      WriteAt(game, kTotalGoalsColumn, row, std::to_string(e.leaver.totalGoals));
      WriteAt(game, kNewcomerColumn, row, e.newcomer.name.view().substr(0, kNewcomerWidth));
      WriteAt(game, kAgeColumn, row, std::to_string(e.newcomer.age));
    }
    WaitForEnter(game);
  }
}

// The leaving player's slot gets a newcomer: name, age, then the two
// strength draws, in that order. Kept for the summary instead of shown when
// `kept` is given.
void PromoteYouth(Game& game, int p, int q, int squadAverage, const NameLists& names, Promotions* kept) {
  const Team& club = game.state.teams[p];
  Player& player = game.state.teams[p].players[q];

  Promotion* entry = kept != nullptr ? &kept->list[kept->count++] : nullptr;
  if (entry != nullptr) {
    entry->club = p;
    // Copied before the slot is overwritten below, while the leaver's name and goal counts are
    // still there.
    entry->leaver = player;
  } else {
    StartScreen(game, "Promoções para os séniores"_cp);
    SetScreenKind(game, ScreenKind::Promotion);
    WriteLine(game);
    WriteLeaver(game, club, player, " passa a sénior,"_cp);
  }

  player.name = DrawPlayerName(game, names);
  player.age = static_cast<std::uint8_t>(DrawYouthAge(game.random));
  // Both draws add to the club's base strength; the second depends on the age just drawn, so the
  // age must be set first.
  const int squadDraw = game.random.Draw(squadAverage / kSquadAverageShare);
  const int ageDraw = game.random.Draw(YouthAgeSpread(player.age));
  player.strength = ClampStrength(StrengthBase(p) + squadDraw + ageDraw);
  player.seasonGoals = 0;
  player.totalGoals = 0;

  if (entry != nullptr) {
    entry->newcomer = player;
    return;
  }
  WriteNewcomer(game, player);
  // CloseSeasonTable has already moved userTeam, so this is the club the user coaches next season.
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
  // Kept from before the table is closed, both to undo a late failure and for the career hook at
  // the end.
  const GameState before = game.state;
  GameState& s = game.state;

  ShowSeasonOpening(game);
  const TableOrder order = ShowLeagueTable(game);
  // On failure CloseSeasonTable has already put the state back, so only the report remains.
  if (const Result<> closed = CloseSeasonTable(game, order); !closed.ok) {
    ReportSeasonEndFailure(game, closed.error);
    return;
  }

  ClearScreen(game);
  NameLists names;
  if (const Result<> read = ReadNameFile(game, names); !read.ok) {
    // By now the clubs are reordered and the history slot is written; without this, running the
    // season end again would close the same season twice.
    game.state = before;
    ReportSeasonEndFailure(game, read.error);
    return;
  }

  s.matchday = 1;
  Promotions others;
  for (int p = 1; p <= kLeagueClubs; ++p) {
    Team& club = s.teams[p];
    ClearTallies(club);
    // Taken before the first replacement, so newcomers do not shift the average used for later
    // ones in the same squad.
    const int squadAverage = SquadAverage(club);
    for (int q = 1; q <= kSquadSize; ++q) {
      Player& player = club.players[q];
      // Saturating: an age only a damaged game could hold still leaves.
      player.age = SaturatingAdd(player.age, 1);
      if (player.age > kYouthLastAge)
        PromoteYouth(game, p, q, squadAverage, names, game.settings.extras && p != s.userTeam ? &others : nullptr);
      // The reference is to the slot, so after a promotion these two lines act on the newcomer.
      // For a player who stays, totalGoals is kept and only the season's count restarts.
      player.seasonGoals = 0;
      if (player.strength <= kMinStrength) player.strength = kMinStrength;
    }
  }

  if (others.count > 0) ShowPromotionSummary(game, others);

  ClearScreen(game);
  // The year stays at its maximum instead of overflowing.
  if (s.seasonYear < std::numeric_limits<std::int32_t>::max()) ++s.seasonYear;
  // Must follow CloseSeasonTable, which picks the history slot from the old count.
  s.seasonCount = NextSeasonCount(s.seasonCount);
  s.scoutState = kNoCandidate;
  // The hook also gets the earlier state, since the live one has lost the old club order and
  // tallies.
  if (game.settings.extras && game.actions.career.seasonClosed != nullptr)
    game.actions.career.seasonClosed(game, before);
}

}  // namespace bolanova
