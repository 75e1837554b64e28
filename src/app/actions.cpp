#include "app/actions.hpp"

#include <array>
#include <string>

#include "career/bind.hpp"
#include "career/career_screen.hpp"
#include "core/console.hpp"
#include "core/main_menu.hpp"
#include "core/title.hpp"
#include "lineup/bind.hpp"
#include "lineup/club_squads.hpp"
#include "lineup/squad_screen.hpp"
#include "lineup/tactics_menu.hpp"
#include "match/bind.hpp"
#include "platform/cp850.hpp"
#include "savegame/bind.hpp"
#include "savegame/load_game.hpp"
#include "savegame/save_game.hpp"
#include "season/bind.hpp"
#include "season/history.hpp"
#include "season/league_table.hpp"
#include "season/statistics.hpp"
#include "squad/cheat_codes.hpp"
#include "squad/national_selection.hpp"
#include "squad/scouting.hpp"

namespace bolanova {

namespace {
// A line that never changes.
template <const auto& kText>
std::string Fixed(const GameState&) {
  return std::string(kText.view());
}

constexpr auto kSquad = "1 - Ver plantel"_cp;
constexpr auto kTactics = "2 - Tácticas"_cp;
constexpr auto kClubs = "3 - Ver outras equipas"_cp;
constexpr auto kTable = "4 - Classificação"_cp;
constexpr auto kStatistics = "5 - Estatísticas"_cp;
constexpr auto kHistory = "7 - Histórico"_cp;
constexpr auto kSelections = "8 - Selecção Nacional"_cp;
constexpr auto kScouting = "9 - Captações"_cp;
constexpr auto kPreview = "P - Ver Próxima Jornada"_cp;
constexpr auto kAbout = "A - Acerca do jogo"_cp;
constexpr auto kSave = "G - Gravar jogo"_cp;
constexpr auto kLoad = "C - Carregar jogo"_cp;
constexpr auto kQuit = "* - Sair"_cp;
constexpr auto kToSeasonEnd = "J - Jogar até ao fim da época"_cp;
constexpr auto kCareer = "K - Carreira"_cp;

std::string SeasonLine(const GameState& s) {
  return SeasonRunning(s) ? "6 - " + std::to_string(s.matchday) + std::string("ª Jornada"_cp)
                          : std::string("6 - Fim do Campeonato"_cp);
}

std::string SoundLine(const GameState& s) {
  return std::string(s.soundOn == 1 ? "S - Desligar Som"_cp.view() : "S - Ligar Som"_cp.view());
}

// The main menu, row by row in the order its lines are drawn: key, line,
// when the line shows (null: always), extras only, what the key runs.
// Ctrl+R opens the cheat screen, though no line shows it; the extras' lines
// come after "* - Sair", so that no line of the menu without them moves.
constexpr std::array kMainMenu = {
    MenuItem{'1', Fixed<kSquad>, nullptr, false, [](Game& game) { ShowSquad(game, game.state.userTeam); }},
    MenuItem{'2', Fixed<kTactics>, nullptr, false, ChooseTactics},
    MenuItem{'3', Fixed<kClubs>, nullptr, false, ChooseClubSquad},
    // The main menu's table only shows; the order it yields is for the
    // season end.
    MenuItem{'4', Fixed<kTable>, nullptr, false, [](Game& game) { ShowLeagueTable(game); }},
    MenuItem{'5', Fixed<kStatistics>, nullptr, false, ShowStatistics},
    MenuItem{'6', SeasonLine, nullptr, false, PlayOrEndSeason},
    MenuItem{'7', Fixed<kHistory>, nullptr, false, ShowHistory},
    MenuItem{'8', Fixed<kSelections>, nullptr, false, NationalSelectionsMenu},
    MenuItem{'9', Fixed<kScouting>, nullptr, false, ScoutPlayer},
    MenuItem{'P', Fixed<kPreview>, SeasonRunning, false, PreviewNextRound},
    MenuItem{'A', Fixed<kAbout>, nullptr, false, ShowAbout},
    MenuItem{'G', Fixed<kSave>, nullptr, false, [](Game& game) { SaveGame(game); }},
    MenuItem{'C', Fixed<kLoad>, nullptr, false, [](Game& game) { LoadGame(game, LoadCall::FromMenu); }},
    MenuItem{'S', SoundLine, nullptr, false, ToggleSound},
    MenuItem{'*', Fixed<kQuit>, nullptr, false, [](Game& game) { QuitGame(game, false); }},
    MenuItem{key::kCtrlR, nullptr, nullptr, false, EnterCheatCode},
    MenuItem{'J', Fixed<kToSeasonEnd>, SeasonRunning, true, PlayToSeasonEnd},
    MenuItem{'K', Fixed<kCareer>, nullptr, true, ShowCareer},
};
}  // namespace

std::span<const MenuItem> MainMenu() { return kMainMenu; }

Actions AllActions() {
  Actions a;
  a.menu = MainMenu();
  BindLineup(a);
  BindMatch(a);
  BindSeason(a);
  BindSavegame(a);
  BindCareer(a);
  return a;
}

}  // namespace bolanova
