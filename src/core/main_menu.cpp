#include "core/main_menu.hpp"

#include <string>

#include "core/console.hpp"
#include "core/directory_check.hpp"
#include "core/new_game.hpp"
#include "core/title.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
bool SeasonRunning(const GameState& s) { return s.matchday <= kMatchdays; }

void PlayNextRound(Game& game);
void PreviewNextRound(Game& game);
void SeasonKey(Game& game);

// One item of the main menu: its key (and the same letter in the other
// case), its line, when the line shows (null: always), and what it runs:
// the menu's own screen, or, when null, the screen a subsystem bound to the
// key. A key whose line is hidden is still taken, and does what its screen
// says for that moment.
struct MenuItem {
  char key;
  char alternative;
  std::string (*line)(const GameState&);
  bool (*shows)(const GameState&);
  void (*run)(Game&);
};

std::string Line(std::string_view cp850) { return std::string(cp850); }

constexpr std::array<MenuItem, 15> kMenu = {{
    {'1', 0, [](const GameState&) { return Line("1 - Ver plantel"_cp); }, nullptr, nullptr},
    {'2', 0, [](const GameState&) { return Line("2 - Tácticas"_cp); }, nullptr, nullptr},
    {'3', 0, [](const GameState&) { return Line("3 - Ver outras equipas"_cp); }, nullptr, nullptr},
    {'4', 0, [](const GameState&) { return Line("4 - Classificação"_cp); }, nullptr, nullptr},
    {'5', 0, [](const GameState&) { return Line("5 - Estatísticas"_cp); }, nullptr, nullptr},
    {'6', 0,
     [](const GameState& s) {
       return SeasonRunning(s) ? "6 - " + std::to_string(s.matchday) + std::string("ª Jornada"_cp)
                               : Line("6 - Fim do Campeonato"_cp);
     },
     nullptr, SeasonKey},
    {'7', 0, [](const GameState&) { return Line("7 - Histórico"_cp); }, nullptr, nullptr},
    {'8', 0, [](const GameState&) { return Line("8 - Selecção Nacional"_cp); }, nullptr, nullptr},
    {'9', 0, [](const GameState&) { return Line("9 - Captações"_cp); }, nullptr, nullptr},
    {'P', 'p', [](const GameState&) { return Line("P - Ver Próxima Jornada"_cp); }, SeasonRunning, PreviewNextRound},
    {'A', 'a', [](const GameState&) { return Line("A - Acerca do jogo"_cp); }, nullptr, ShowAbout},
    {'G', 'g', [](const GameState&) { return Line("G - Gravar jogo"_cp); }, nullptr, nullptr},
    {'C', 'c', [](const GameState&) { return Line("C - Carregar jogo"_cp); }, nullptr, nullptr},
    {'S', 's',
     [](const GameState& s) { return Line(s.soundOn == 1 ? "S - Desligar Som"_cp.view() : "S - Ligar Som"_cp.view()); },
     nullptr, ToggleSound},
    {'*', 0, [](const GameState&) { return Line("* - Sair"_cp); }, nullptr, [](Game& game) { QuitGame(game, false); }},
}};
// With the extras, more lines at the end: the rest of the season at once,
// and the career record (bound to its key by the career subsystem).
void PlayToSeasonEnd(Game& game);
constexpr std::array<MenuItem, 2> kExtrasItems = {{
    {'J', 'j', [](const GameState&) { return Line("J - Jogar até ao fim da época"_cp); }, SeasonRunning,
     PlayToSeasonEnd},
    {'K', 'k', [](const GameState&) { return Line("K - Carreira"_cp); }, nullptr, nullptr},
}};
constexpr std::size_t kExtrasAfter = kMenu.size() - 1;  // after "* - Sair": no line moves

// Ctrl+R opens the cheat screen, though no line shows it.
constexpr char kHiddenKey = key::kCtrlR;

// Every key of the items and the hidden one: the keys the menu takes.
constexpr auto kMenuKeyList = [] {
  std::array<char, 2 * kMenu.size() + 1> keys{};
  std::size_t n = 0;
  for (const MenuItem& item : kMenu) {
    keys[n++] = item.key;
    if (item.alternative != 0) keys[n++] = item.alternative;
  }
  keys[n] = kHiddenKey;
  return keys;
}();
// Unused places hold 0, which no key is.
constexpr std::string_view kMenuKeys(kMenuKeyList.data(), kMenuKeyList.size());
// The same with the extras' keys first, before the unused places.
constexpr auto kExtrasMenuKeyList = [] {
  std::array<char, kMenuKeyList.size() + 2 * kExtrasItems.size()> keys{};
  std::size_t n = 0;
  for (char k : kMenuKeyList)
    if (k != 0) keys[n++] = k;
  for (const MenuItem& item : kExtrasItems) {
    keys[n++] = item.key;
    keys[n++] = item.alternative;
  }
  return keys;
}();
constexpr std::string_view kExtrasMenuKeys(kExtrasMenuKeyList.data(), kExtrasMenuKeyList.size());
}  // namespace

void BindMenuItem(Actions& actions, char key, void (*run)(Game&)) {
  for (MenuBinding& b : actions.menu) {
    if (b.key == key || b.key == 0) {
      b = {key, run};
      return;
    }
  }
}

void (*BoundMenuItem(const Actions& actions, char key))(Game&) {
  for (const MenuBinding& b : actions.menu)
    if (b.key == key) return b.run;
  return nullptr;
}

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
  for (std::size_t i = 0; i < kMenu.size(); ++i) {
    const MenuItem& item = kMenu[i];
    if (item.shows == nullptr || item.shows(s)) WriteLine(game, item.line(s));
    if (i != kExtrasAfter || !game.settings.extras) continue;
    for (const MenuItem& extra : kExtrasItems)
      if (extra.shows == nullptr || extra.shows(s)) WriteLine(game, extra.line(s));
  }
  ChoiceOptions choice;
  choice.prompt = "Escolha: "_cp;
  choice.keepInMenuKey = true;
  ReadChoice(game, game.settings.extras ? kExtrasMenuKeys : kMenuKeys, choice);
}

namespace {
template <typename F, typename... Args>
void Run(F* action, Game& game, Args... args) {
  if (action != nullptr) action(game, args...);
}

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

// "6": the next round while the season runs, then the season's end.
void SeasonKey(Game& game) {
  if (SeasonRunning(game.state))
    PlayNextRound(game);
  else
    Run(game.actions.endSeason, game);
}

void PreviewNextRound(Game& game) {
  if (SeasonRunning(game.state)) Run(game.actions.playRound, game, false);
}

// Every round left, unwatched and without a stop: the draws of "6" with "n"
// answered at every fixture.
void PlayToSeasonEnd(Game& game) {
  if (!game.settings.extras || !SeasonRunning(game.state)) return;
  if (!HasLineUp(game.state)) {
    const int matchday = game.state.matchday;
    PlayNextRound(game);
    if (!SeasonRunning(game.state) || game.state.matchday == matchday) return;
  }
  struct Unattended {
    Game& game;
    ~Unattended() { game.unattended = false; }
  } unattended{game};
  game.unattended = true;
  while (SeasonRunning(game.state)) Run(game.actions.playRound, game, true);
}
}  // namespace

void RunMenuAction(Game& game) {
  const char k = game.state.menuKey;
  for (const MenuItem& item : kMenu) {
    if (k != item.key && (item.alternative == 0 || k != item.alternative)) continue;
    Run(item.run != nullptr ? item.run : BoundMenuItem(game.actions, item.key), game);
    return;
  }
  if (game.settings.extras)
    for (const MenuItem& item : kExtrasItems) {
      if (k != item.key && k != item.alternative) continue;
      Run(item.run != nullptr ? item.run : BoundMenuItem(game.actions, item.key), game);
      return;
    }
  if (k == kHiddenKey) Run(BoundMenuItem(game.actions, kHiddenKey), game);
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
  const bool loaded = game.actions.loadGame != nullptr && game.actions.loadGame(game);
  if (!loaded) {
    NewGame(game);
    ChooseGameMode(game);
  }
  MainLoop(game);
}

}  // namespace bolanova
