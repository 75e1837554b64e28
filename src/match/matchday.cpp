/*
 * Runs a league round from fresh line-ups to the final table of scores. PlayRound hands the day's
 * pairings to ShowRound, which sends each one through PlayFixture and then prints the results
 * together. The game state carries a single homeScore and awayScore, so every match's score has to
 * be copied out before the next match starts. Matchday moves on only after the results are shown
 * and recorded, and training injuries come after that, too late to touch the round's matches.
 */
#include "match/matchday.hpp"

#include <string>

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/match.hpp"
#include "match/starting_list.hpp"
#include "match/strength_shift.hpp"
#include "match/training_injuries.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
// Clubs listed before the user's never get "9 - 4-5-1" or "A - 5-5-0".
constexpr int kFormationsBeforeUser = 8;
constexpr int kFormationsAfterUser = 10;

constexpr int kFixturesFirstRow = 5;
constexpr int kResultsFirstRow = 3;
constexpr int kLineUpFirstRow = 8;
constexpr int kAwayLineUpColumn = 30;
constexpr int kClubNamesRow = 5;
constexpr int kHomeNameColumn = 5;
constexpr int kAwayNameColumn = 35;
constexpr int kOwnMatchRow = 3;

// Club numbers index the array directly, with no subtraction and no range check here, so callers
// must pass a valid number.
Team& TeamAt(Game& game, int index) { return game.state.teams[static_cast<std::size_t>(index)]; }

void ListStarters(Game& game, Team& team, int column) {
  StartingList list(team);
  for (int n = 1; n <= list.Size(); ++n) {
    GotoXY(game, column, kLineUpFirstRow + n - 1);
    // The LineUp role covers the whole entry because the announcer sorts rows by it and leaves
    // line-ups out when speaking briefly. Text is restored afterwards so that later writes do not
    // inherit the role.
    game.screen.SetRole(ScreenRole::LineUp);
    Write(game, n);
    Write(game, " - (");
    // A string_view only points at its character, so the letter needs a local that lives through
    // the call.
    const char position = list[n].position;
    Write(game, std::string_view(&position, 1));
    Write(game, ") ");
    Write(game, list[n].name);
    game.screen.SetRole(ScreenRole::Text);
  }
}

// Reads keys until "s" or "n" (lower case only), each one kept in menuKey.
bool AskToWatch(Game& game) {
  for (;;) {
    const int k = ReadKey(game, Awaited::OneOf("sn"));
    // Codes beyond one byte are dropped before the cast: 371, for instance, would narrow to 115
    // and leave an "s" in menuKey that was never typed.
    if (k < 0 || k > 255) continue;
    game.state.menuKey = static_cast<char>(k);
    if (k == 's') return true;
    if (k == 'n') return false;
  }
}

// The line-up screen of a fixture and its watch question.
void AskAboutFixture(Game& game, Team& homeTeam, Team& awayTeam, bool usersFixture) {
  ClearScreen(game);
  SetScreenKind(game, ScreenKind::Fixture);
  SetNormalColour(game);
  ListStarters(game, homeTeam, 1);
  ListStarters(game, awayTeam, kAwayLineUpColumn);
  SetHighlightColour(game);
  WriteAtAs(game, 1, 1, ScreenRole::Title, "Próximo jogo:"_cp);
  SetNormalColour(game);
  WriteAtAs(game, kHomeNameColumn, kClubNamesRow, ScreenRole::HomeClub, homeTeam.name);
  WriteAtAs(game, kAwayNameColumn, kClubNamesRow, ScreenRole::AwayClub, awayTeam.name);
  if (usersFixture) {
    SetHighlightColour(game);
    GotoXY(game, 1, kOwnMatchRow);
    Write(game, "Jogo da sua equipa - (");
    // Reached only when userTeam equals one of the two clubs playing, so the index is as valid as
    // theirs.
    Write(game, TeamAt(game, game.state.userTeam).name);
    Write(game, ")");
    SetNormalColour(game);
  }
  WriteQuestion(game, "Quer ver este jogo", " (s/n) : ");
}

// Goals are entered twice, once for and once against: a 2-1 gives home 2 for and 1 against, away 1
// for and 2 against.
void CountResult(Team& home, Team& away, int homeScore, int awayScore) {
  // A tally that would pass 255 stays there rather than wrap round to a few.
  if (homeScore > awayScore) {
    home.wins = SaturatingAdd(home.wins, 1);
    away.losses = SaturatingAdd(away.losses, 1);
  } else if (homeScore < awayScore) {
    home.losses = SaturatingAdd(home.losses, 1);
    away.wins = SaturatingAdd(away.wins, 1);
  } else {
    home.draws = SaturatingAdd(home.draws, 1);
    away.draws = SaturatingAdd(away.draws, 1);
  }
  home.goalsFor = SaturatingAdd(home.goalsFor, homeScore);
  away.goalsFor = SaturatingAdd(away.goalsFor, awayScore);
  home.goalsAgainst = SaturatingAdd(home.goalsAgainst, awayScore);
  away.goalsAgainst = SaturatingAdd(away.goalsAgainst, homeScore);
}
}  // namespace

void PlayRound(Game& game, bool play) {
  GameState& s = game.state;
  if (s.matchday < 1 || s.matchday > kMatchdays) return;
  const Round pairings = FixturesOf(s.matchday);
  // The two loops step round the user's club, which keeps its own line-up. With userTeam 3, clubs
  // 1 and 2 draw from 8 formations and clubs from 4 on draw from 10.
  for (int i = 1; i < s.userTeam; ++i) ApplyFormation(game, i, game.random.Draw(kFormationsBeforeUser) + 1);
  for (int i = s.userTeam + 1; i <= kStoredClubs; ++i)
    ApplyFormation(game, i, game.random.Draw(kFormationsAfterUser) + 1);
  ShowRound(game, pairings, play);
  if (play) {
    TrainingInjuries(game);
    s.scoutState = kNoCandidate;
  }
}

void ShowRound(Game& game, const Round& pairings, bool play) {
  GameState& s = game.state;
  StartScreen(game, "Jogos de hoje");
  SetScreenKind(game, ScreenKind::TodaysMatches);
  WriteLine(game);
  Write(game, s.matchday);
  WriteLine(game, "ª Jornada"_cp);
  WriteLine(game);
  // Guards both the lookup and the highlight: without it, an unset user club would give an empty
  // name to compare with.
  const bool userKnown = s.userTeam >= 1 && s.userTeam <= kStoredClubs;
  const std::string_view userClub = userKnown ? TeamAt(game, s.userTeam).name.view() : std::string_view{};
  for (int i = 0; i < kPairings; ++i) {
    const Pairing& p = pairings[static_cast<std::size_t>(i)];
    const Team& home = TeamAt(game, p.home);
    const Team& away = TeamAt(game, p.away);
    if (userKnown && (home.name.view() == userClub || away.name.view() == userClub))
      SetHighlightColour(game);
    else
      SetNormalColour(game);
    GotoXY(game, 1, kFixturesFirstRow + i);
    // With both club roles on one row, the announcer reads the pair as "home contra away".
    WriteAs(game, ScreenRole::HomeClub, home.name);
    Write(game, " - ");
    WriteLineAs(game, ScreenRole::AwayClub, away.name);
  }
  SetNormalColour(game);
  if (!game.unattended) WaitForEnter(game);
  if (!play) return;

  // Pairing is reused as a plain pair of numbers: here home and away hold goals, not club numbers.
  std::array<Pairing, kPairings> scores{};
  for (int i = 0; i < kPairings; ++i) {
    const Pairing& p = pairings[static_cast<std::size_t>(i)];
    PlayFixture(game, p.home, p.away);
    scores[static_cast<std::size_t>(i)] = {s.homeScore, s.awayScore};
  }

  ClearScreen(game);
  SetNormalColour(game);
  Write(game, s.matchday);
  WriteLine(game, "ª Jornada - Resultados"_cp);
  for (int i = 0; i < kPairings; ++i) {
    const Pairing& p = pairings[static_cast<std::size_t>(i)];
    const Pairing& score = scores[static_cast<std::size_t>(i)];
    GotoXY(game, 1, kResultsFirstRow + i);
    Write(game, TeamAt(game, p.home).name);
    Write(game, " ");
    Write(game, score.home);
    Write(game, "-");
    Write(game, score.away);
    Write(game, " ");
    WriteLine(game, TeamAt(game, p.away).name);
  }
  if (!game.unattended) WaitForEnter(game);
  // The extras' career record counts the user's match of the round.
  if (game.settings.extras && game.actions.career.userMatchPlayed != nullptr)
    for (int i = 0; i < kPairings; ++i) {
      const Pairing& p = pairings[static_cast<std::size_t>(i)];
      if (p.home != s.userTeam && p.away != s.userTeam) continue;
      const Pairing& score = scores[static_cast<std::size_t>(i)];
      // Called before matchday advances, so the record carries the day just played.
      game.actions.career.userMatchPlayed(game, {s.matchday, p.home, p.away, score.home, score.away});
    }
  // After matchday 26 this leaves 27, which PlayRound's range check then turns away.
  s.matchday = WrapAdd(s.matchday, 1);
}

void PlayFixture(Game& game, int home, int away) {
  GameState& s = game.state;
  Team& homeTeam = TeamAt(game, home);
  Team& awayTeam = TeamAt(game, away);
  // Both averages are held from before the match, as ShiftStrengths requires, and are not
  // recomputed after it.
  const int homeAverage = StartersAverage(homeTeam);
  const int awayAverage = StartersAverage(awayTeam);
  const bool usersFixture = home == s.userTeam || away == s.userTeam;

  bool watched = false;
  // With the extras only the user's fixture asks: the others are played as
  // if "n" had been answered (the same draws), without a screen or a stop.
  const bool asked = !game.unattended && (!game.settings.extras || usersFixture);
  if (asked) {
    AskAboutFixture(game, homeTeam, awayTeam, usersFixture);
    watched = AskToWatch(game);
  } else {
    s.menuKey = 'n';
  }

  // Passing asked as stopAtEnd means a fixture answered with "n" still stops at its final score,
  // while one that was never asked about runs on.
  PlayMatch(game, home, away, watched, asked);

  const int homeScore = s.homeScore;
  const int awayScore = s.awayScore;
  CountResult(homeTeam, awayTeam, homeScore, awayScore);
  // With averages 120 and 80, a home win draws gains from 80 / 40 = 2 and losses from 120 / 40 =
  // 3; an away win draws gains from 120 / 20 = 6 and losses from 80 / 20 = 4.
  ShiftStrengths(game, home, away, homeAverage, awayAverage, homeScore, awayScore);
}

}  // namespace bolanova
