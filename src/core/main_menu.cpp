#include "core/main_menu.hpp"

#include <string>

#include "core/console.hpp"
#include "core/directory_check.hpp"
#include "core/new_game.hpp"
#include "core/title.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
// Keys the menu accepts; Ctrl+R (18) opens the cheat screen though no item
// shows it.
constexpr std::string_view kMenuKeys = "123456789PpAaGgCcSs*\x12";

bool SeasonRunning(const GameState& s) { return s.matchday <= kMatchdays; }
}  // namespace

void ShowMainMenu(Game& game) {
  GameState& s = game.state;
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLine(game, "MENU PRINCIPAL"_cp);
  SetNormalColour(game);
  WriteLine(game);
  std::string heading = s.managerName.str() + " - ";
  if (s.userTeam >= 1 && s.userTeam <= kStoredClubs) heading += s.teams[s.userTeam].name.str();
  WriteLine(game, heading);
  WriteLine(game);
  WriteLine(game, "1 - Ver plantel"_cp);
  WriteLine(game, "2 - Tácticas"_cp);
  WriteLine(game, "3 - Ver outras equipas"_cp);
  WriteLine(game, "4 - Classificação"_cp);
  WriteLine(game, "5 - Estatísticas"_cp);
  if (SeasonRunning(s))
    WriteLine(game, "6 - " + std::to_string(s.matchday) + std::string("ª Jornada"_cp));
  else
    WriteLine(game, "6 - Fim do Campeonato"_cp);
  WriteLine(game, "7 - Histórico"_cp);
  WriteLine(game, "8 - Selecção Nacional"_cp);
  WriteLine(game, "9 - Captações"_cp);
  if (SeasonRunning(s)) WriteLine(game, "P - Ver Próxima Jornada"_cp);
  WriteLine(game, "A - Acerca do jogo"_cp);
  WriteLine(game, "G - Gravar jogo"_cp);
  WriteLine(game, "C - Carregar jogo"_cp);
  WriteLine(game, s.soundOn == 1 ? "S - Desligar Som"_cp.view() : "S - Ligar Som"_cp.view());
  WriteLine(game, "* - Sair"_cp);
  for (;;) {
    WriteAt(game, 1, 24, "Escolha: "_cp);
    int k = ReadKey(game);
    if (k > 0 && k < 256 && kMenuKeys.find(static_cast<char>(k)) != std::string_view::npos) {
      s.menuKey = static_cast<char>(k);
      return;
    }
  }
}

namespace {
template <typename F, typename... Args>
void Run(F* action, Game& game, Args... args) {
  if (action != nullptr) action(game, args...);
}

void PlayNextRound(Game& game) {
  const Player& first = game.state.teams[game.state.userTeam].players[1];
  if (first.status != SelectionStatus::Starter && first.status != SelectionStatus::Substitute) {
    ClearScreen(game);
    WriteLine(game, "Escolha a táctica da sua equipa!"_cp);
    WaitForEnter(game);
    Run(game.actions.chooseTactics, game);
  }
  Run(game.actions.playRound, game, 1);
}
}  // namespace

void RunMenuAction(Game& game) {
  GameState& s = game.state;
  switch (s.menuKey) {
    case '1': Run(game.actions.showSquad, game, static_cast<int>(s.userTeam)); break;
    case '2': Run(game.actions.chooseTactics, game); break;
    case '3': Run(game.actions.chooseClubSquad, game); break;
    case '4': Run(game.actions.showLeagueTable, game); break;
    case '5': Run(game.actions.showStatistics, game); break;
    case '6':
      if (SeasonRunning(s))
        PlayNextRound(game);
      else
        Run(game.actions.endSeason, game);
      break;
    case '7': Run(game.actions.showHistory, game); break;
    case '8': Run(game.actions.nationalSelectionsMenu, game); break;
    case '9': Run(game.actions.scoutPlayer, game); break;
    case 'P':
    case 'p':
      if (SeasonRunning(s)) Run(game.actions.playRound, game, 0);
      break;
    case 'A':
    case 'a': ShowAbout(game); break;
    case 'G':
    case 'g':
      if (game.actions.saveGame != nullptr) game.actions.saveGame(game);
      break;
    case 'C':
    case 'c': Run(game.actions.loadGame, game); break;
    case 'S':
    case 's': ToggleSound(game); break;
    case '*': QuitGame(game, false); break;
    case key::kCtrlR: Run(game.actions.enterCheatCode, game); break;
    default: break;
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
    game.random.Seed(static_cast<std::uint64_t>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths));
  }
  CheckCurrentDirectory(game);
  game.state.menuKey = 0;
  Run(game.actions.loadGame, game);
  if (game.state.menuKey != 's' && game.state.menuKey != 'S') {
    NewGame(game);
    ChooseGameMode(game);
  }
  MainLoop(game);
}

}  // namespace bolanova
