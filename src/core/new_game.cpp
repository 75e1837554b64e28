#include "core/new_game.hpp"

#include <algorithm>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr int kFirstCareerClub = 11;
constexpr int kCareerClubs = 4;
constexpr int kCodeColumn = 28;

std::string ReadLineOrEmpty(const ReadResult& file, std::size_t n, std::size_t max) {
  if (n > file.lines.size()) return {};
  std::string s = file.lines[n - 1];
  if (s.size() > max) s.resize(max);
  return s;
}

ReadResult ReadDataFile(Game& game, const std::string& path) {
  ReadResult file = game.files.ReadLines(path);
  if (!file.ok) throw FatalError{path + ": " + file.error};
  return file;
}

// The TeamFiles to list: those of the current directory, then those of the
// game's data directory that the current directory does not have.
std::vector<std::string> ListedTeamFiles(Game& game) {
  std::vector<std::string> paths;
  std::vector<std::string> names = game.files.List(".", "equipas.*");
  for (const auto& n : names) paths.push_back(n);
  if (!game.settings.dataDir.empty()) {
    for (const auto& n : game.files.List(game.settings.dataDir, "equipas.*")) {
      if (std::find(names.begin(), names.end(), n) != names.end()) continue;
      names.push_back(n);
      paths.push_back(JoinPath(game.settings.dataDir, n));
    }
  }
  return paths;
}

}  // namespace

int SeasonYearFor(const Date& date) { return date.month >= 8 ? date.year : date.year - 1; }

void ChooseNationality(Game& game) {
  for (;;) {
    ClearScreen(game);
    SetHighlightColour(game);
    WriteLine(game, "Nacionalidade das equipas: "_cp);
    SetNormalColour(game);
    WriteLine(game);
    WriteLine(game, "Disponíveis: "_cp);
    WriteLine(game);
    for (const auto& path : ListedTeamFiles(game)) {
      // A TeamFile that cannot be read is listed with the reason: it is
      // only shown here, and the other data sets can still be chosen.
      ReadResult file = game.files.ReadLines(path);
      const std::string listing =
          file.ok ? ReadLineOrEmpty(file, 1, kLongNameLength) + " (" + ReadLineOrEmpty(file, 2, kLongNameLength) + ")"
                  : Utf8ToCp850(path + ": " + file.error);
      // The list ends where the screen does: a listing that would scroll
      // would take the title, and the code typed after it, off row 1.
      const int lastRow = game.screen.CursorRow() + static_cast<int>(listing.size()) / kScreenColumns;
      if (lastRow >= kScreenRows) break;
      WriteLine(game, listing);
    }
    GotoXY(game, kCodeColumn, 1);
    std::string code = ReadLine(game, kLongNameLength);
    game.state.dataSet = code;  // cut to its first 3 characters
    const std::string set = game.state.dataSet.str();
    auto bothFound = [&](std::string_view s) {
      return !FindDataFile(game, NameFileName(s)).empty() && !FindDataFile(game, TeamFileName(s)).empty();
    };
    if (bothFound(set)) return;
    // File names here tell capitals from small letters; a code typed in
    // capitals ("PT") still finds "equipas.pt".
    std::string lower = set;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower != set && bothFound(lower)) {
      game.state.dataSet = lower;
      return;
    }
  }
}

void GenerateSquads(Game& game, const NameLists& names) {
  for (int i = 1; i <= kLeagueClubs; ++i) {
    Team& team = game.state.teams[i];
    team.history.fill(0);
    team.wins = team.draws = team.losses = team.goalsFor = team.goalsAgainst = 0;
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = team.players[j];
      p.name = DrawPlayerName(game, names);
      p.age = static_cast<std::uint8_t>(DrawYouthAge(game.random));
      p.position = PositionOfSlot(j);
      p.seasonGoals = 0;
      p.totalGoals = 0;
      p.status = SelectionStatus::NotSelected;
      p.strength = ClampStrength(StrengthBase(i) + game.random.Draw(YouthAgeSpread(p.age)));
    }
  }
}

void NewGame(Game& game) {
  ChooseNationality(game);
  GameState& s = game.state;

  const std::string teamPath = FindDataFile(game, TeamFileName(s.dataSet.view()));
  if (teamPath.empty()) throw FatalError{DiskName(TeamFileName(s.dataSet.view())) + ": No such file or directory"};
  ReadResult teamFile = ReadDataFile(game, teamPath);
  for (int k = 1; k <= kLeagueClubs; ++k)
    s.teams[k].name = ReadLineOrEmpty(teamFile, static_cast<std::size_t>(k + 2), kClubNameLength);

  s.seasonYear = SeasonYearFor(game.clock.Today());
  s.seasonCount = 1;

  NameLists names;
  std::string error;
  if (!ReadNameFile(game, names, error)) throw FatalError{error};

  s.matchday = 1;
  GenerateSquads(game, names);

  s.managerPlaces.fill(0);
  s.topScorerGoals = 0;
  s.topScorerName = s.teams[1].players[1].name.view();
  s.scoutState = kNoCandidate;
}

namespace {

int ChooseClub(Game& game) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLine(game, "Seleccione a equipa que quer treinar"_cp);
  SetNormalColour(game);
  for (int k = 1; k <= kLeagueClubs; ++k) {
    WriteAt(game, 3, k + 2, "- " + game.state.teams[k].name.str());
    WriteAt(game, 1, k + 2, std::string(1, ClubKey(k)));
  }
  ChoiceOptions choice;
  choice.prompt = "Escolha : "_cp;
  choice.foldCase = true;
  return ClubOfKey(ReadChoice(game, kClubKeyText, choice));
}

void ShowWelcome(Game& game) {
  GameState& s = game.state;
  const Text<kClubNameLength>& club = s.teams[s.userTeam].name;
  ClearScreen(game);
  WriteLine(game, s.managerName.str() + ":");
  WriteAt(game, 28, 2, "Você foi contratado pelo"_cp);
  SetHighlightColour(game);
  WriteAt(game, 40 - static_cast<int>(club.size() / 2), 4, club.view());
  SetNormalColour(game);
  WriteAt(game, 21, 6, "para treinar as camadas jovens do clube"_cp);
  WriteAt(game, 35, 8, "Boa sorte!"_cp);
  if (s.soundOn == 1) {
    PlayTwoTones(game, 2000, 3000, 16);
    PlayTwoTones(game, 3000, 2000, 16);
  }
  WaitForEnter(game);
}

}  // namespace

void ChooseGameMode(Game& game) {
  GameState& s = game.state;
  for (;;) {
    ClearScreen(game);
    SetHighlightColour(game);
    WriteLine(game, "Modos de jogo"_cp);
    SetNormalColour(game);
    WriteLine(game);
    WriteLine(game, "1 - Modo Carreira"_cp);
    WriteLine(game, "2 - Modo Selecção de equipa"_cp);
    int k = ReadKey(game);
    if (k > 0 && k < 256) s.menuKey = static_cast<char>(k);
    if (k == '1' || k == '2') break;
  }
  const bool career = s.menuKey == '1';

  for (;;) {
    ClearScreen(game);
    SetHighlightColour(game);
    WriteLine(game, "Nome do jogador"_cp);
    SetNormalColour(game);
    WriteLine(game);
    Write(game, "Escreva o seu nome: "_cp);
    std::string name = ReadLine(game, kLongNameLength);
    if (!name.empty()) {
      s.managerName = name;
      break;
    }
  }

  if (career)
    s.userTeam = static_cast<std::uint8_t>(kFirstCareerClub + game.random.Draw(kCareerClubs));
  else
    s.userTeam = static_cast<std::uint8_t>(ChooseClub(game));

  ShowWelcome(game);
}

}  // namespace bolanova
