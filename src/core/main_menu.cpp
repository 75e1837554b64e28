/*
 * Takes the game from the title screen into its endless menu loop. StartUp seeds the random
 * numbers, loads a saved game or sets up a new one, then hands over to MainLoop, which draws the
 * menu and runs the chosen row in turn. The two halves of a pass meet in menuKey: ShowMainMenu
 * leaves the key there and RunMenuAction looks its row up again in actions.menu. Rounds, tactics
 * and the season's end are reached through pointers in game.actions, and a null one is skipped.
 */
#include "core/main_menu.hpp"

#include <string>

#include "core/console.hpp"
#include "core/directory_check.hpp"
#include "core/new_game.hpp"
#include "core/title.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

// matchday is the round still to be played, so the season is over only once it has passed
// kMatchdays.
bool SeasonRunning(const GameState& s) { return s.matchday <= kMatchdays; }

namespace {
// Whether the menu takes the row's key at all, shown or not.
bool Taken(const Game& game, const MenuItem& item) { return !item.extrasOnly || game.settings.extras; }

// The keys the menu takes, in its rows' order: each row's key, and after a
// capital letter its small letter.
std::string TakenKeys(const Game& game) {
  std::string keys;
  for (const MenuItem& item : game.actions.menu) {
    if (!Taken(game, item)) continue;
    keys += item.key;
    if (item.key >= 'A' && item.key <= 'Z') keys += static_cast<char>(item.key - 'A' + 'a');
  }
  return keys;
}
}  // namespace

void ShowMainMenu(Game& game) {
  GameState& s = game.state;
  StartScreen(game, "MENU PRINCIPAL"_cp);
  SetScreenKind(game, ScreenKind::MainMenu);
  WriteLine(game);
  std::string heading = s.managerName.str() + " - ";
  // With userTeam outside 1..kStoredClubs the heading ends after the dash.
  if (s.userTeam >= 1 && s.userTeam <= kStoredClubs) heading += s.teams[s.userTeam].name.str();
  WriteLine(game, heading);
  WriteLine(game);
  for (const MenuItem& item : game.actions.menu)
    if (Taken(game, item) && item.line != nullptr && (item.shows == nullptr || item.shows(s)))
      WriteLineAs(game, item.run == PlayOrEndSeason ? ScreenRole::NextRound : ScreenRole::Text, item.line(s));
  ChoiceOptions choice;
  choice.prompt = "Escolha: "_cp;
  choice.keepInMenuKey = true;
  const std::string keys = TakenKeys(game);
  ReadChoice(game, keys, choice);
}

namespace {
template <typename F, typename... Args>
void Run(F* action, Game& game, Args... args) {
  if (action != nullptr) action(game, args...);
}

// Slot 1 stands for the whole squad: its player being neither starter nor substitute means no
// line-up.
bool HasLineUp(const GameState& s) {
  const Player& first = s.teams[s.userTeam].players[1];
  return first.status == SelectionStatus::Starter || first.status == SelectionStatus::Substitute;
}

void PlayNextRound(Game& game) {
  if (!HasLineUp(game.state)) {
    ClearScreen(game);
    WriteLine(game, "Escolha a táctica da sua equipa!"_cp);
    WaitForEnter(game);
    Run(game.actions.chooseTactics, game);
    // Left with Esc (the extras): no line-up, no round.
    if (!HasLineUp(game.state)) return;
  }
  Run(game.actions.playRound, game, true);
}
}  // namespace

void PlayOrEndSeason(Game& game) {
  if (SeasonRunning(game.state))
    PlayNextRound(game);
  else
    Run(game.actions.endSeason, game);
}

void PreviewNextRound(Game& game) {
  if (SeasonRunning(game.state)) Run(game.actions.playRound, game, false);
}

void PlayToSeasonEnd(Game& game) {
  if (!game.settings.extras || !SeasonRunning(game.state)) return;
  if (!HasLineUp(game.state)) {
    // PlayNextRound can return without a round played; an unchanged matchday shows it, and the
    // loop below must not start then.
    const int matchday = game.state.matchday;
    PlayNextRound(game);
    if (!SeasonRunning(game.state) || game.state.matchday == matchday) return;
  }
  // The destructor clears the flag even when playRound throws, so it never outlasts the loop.
  struct Unattended {
    Game& game;
    ~Unattended() { game.unattended = false; }
  } unattended{game};
  game.unattended = true;
  while (SeasonRunning(game.state)) Run(game.actions.playRound, game, true);
}

void RunMenuAction(Game& game) {
  // The cast keeps codes above 127 from turning negative where char is signed.
  const int k = key::Capital(static_cast<unsigned char>(game.state.menuKey));
  for (const MenuItem& item : game.actions.menu) {
    if (item.key != k || !Taken(game, item)) continue;
    Run(item.run, game);
    return;
  }
}

void MainLoop(Game& game) {
  for (;;) {
    ShowMainMenu(game);
    SetNormalColour(game);
    RunMenuAction(game);
  }
}

void StartUp(Game& game) {
  SetNormalColour(game);
  ShowTitle(game);
  // The only seeding of the run, just after Enter on the title screen.
  if (game.settings.seed) {
    game.random.Seed(*game.settings.seed);
  } else {
    TimeOfDay t = game.clock.Now();
    // Hundredths of a second since midnight: 14:05:09.30 gives 5070930.
    game.random.Seed(static_cast<std::uint64_t>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths));
  }
  CheckCurrentDirectory(game);
  const bool loaded = game.actions.loadGame != nullptr && game.actions.loadGame(game);
  if (!loaded) {
    // NewGame comes first, since ChooseGameMode offers the club names it reads.
    NewGame(game);
    ChooseGameMode(game);
  }
  MainLoop(game);
}

}  // namespace bolanova
