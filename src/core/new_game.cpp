#include "core/new_game.hpp"

#include <algorithm>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/rules.hpp"
#include "core/title.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"

namespace bolanova {

namespace {

constexpr int kFirstCareerClub = 11;
constexpr int kCareerClubs = 4;
constexpr int kCodeColumn = 28;

constexpr Colour kReasonColour = Colour::Red;
constexpr Colour kNoticeColour = Colour::Yellow;
constexpr int kReasonRow = 2;
constexpr std::string_view kTeamFilePrefix = "equipas.";

std::string ReadLineOrEmpty(const std::vector<std::string>& lines, std::size_t n, std::size_t max) {
  if (n > lines.size()) return {};
  std::string s = lines[n - 1];
  if (s.size() > max) s.resize(max);
  return s;
}

TextLines ReadDataFile(Game& game, const std::string& path, std::size_t lines) {
  Result<TextLines> file = ReadTextLines(game.files, path, TextFileLimit(lines));
  if (!file.ok) throw FatalError{FileError(path, file.error)};
  return std::move(file.value);
}

// How many of lines first..last hold something.
int FilledLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  int n = 0;
  for (std::size_t k = first; k <= last && k <= lines.size(); ++k)
    if (!lines[k - 1].empty()) ++n;
  return n;
}

std::string Number(int n) { return std::to_string(n); }

// A data set as the nationality list shows it: its two listing texts, and
// what keeps it from serving (a game needs 14 named clubs and 80 first
// names; surnames may be missing) or which of its files lost characters.
struct DataSetCheck {
  std::string listing;   // code page 850
  std::string problem;   // "" when the data set serves
  bool missing = false;  // the problem is a file that is nowhere
  std::vector<std::string> notices;
};

// A data file the search does not find: missing, or something else there
// under its name.
void NotFound(Game& game, const std::string& name, DataSetCheck& check) {
  check.missing = !DataFileIsNotRegular(game, name);
  check.problem = name + (check.missing ? " em falta" : " " + NotRegularFileError().cp850());
}

// Lines too long for the bound of the reading: the clubs or names after
// them were never read, so they are not counted as missing.
std::string TooLong(const std::string& name) { return name + " tem linhas demasiado compridas"; }

DataSetCheck CheckDataSet(Game& game, std::string_view code, std::string teamPath) {
  DataSetCheck check;
  const std::string teamName = TeamFileName(code);
  const std::string nameName = NameFileName(code);
  if (teamPath.empty()) teamPath = FindDataFile(game, teamName);
  if (teamPath.empty()) {
    NotFound(game, teamName, check);
    return check;
  }
  const Result<TextLines> teamRead = ReadTextLines(game.files, teamPath, TextFileLimit(kTeamFileLines));
  if (!teamRead.ok) {
    check.problem = FileError(teamPath, teamRead.error).cp850();
    return check;
  }
  const TextLines& team = teamRead.value;
  check.listing =
      ReadLineOrEmpty(team.lines, 1, kLongNameLength) + " (" + ReadLineOrEmpty(team.lines, 2, kLongNameLength) + ")";
  if (team.lacking) check.notices.push_back(LackingNotice(teamName));
  if (code.size() > kDataSetLength) {
    check.problem = std::string("o código tem mais de 3 letras"_cp);
    return check;
  }
  if (team.cut) {
    check.problem = TooLong(teamName);
    return check;
  }
  const int clubs = FilledLines(team.lines, 3, 2 + kLeagueClubs);
  if (clubs < kLeagueClubs) {
    check.problem = teamName + " tem " + Number(clubs) + " clubes de " + Number(kLeagueClubs);
    return check;
  }
  const std::string namePath = FindDataFile(game, nameName);
  if (namePath.empty()) {
    NotFound(game, nameName, check);
    return check;
  }
  // Read as the new game reads it, so that both see the same text.
  const Result<TextLines> namesRead = ReadTextLines(game.files, namePath, TextFileLimit(kNameFileLines));
  if (!namesRead.ok) {
    check.problem = FileError(namePath, namesRead.error).cp850();
    return check;
  }
  const TextLines& names = namesRead.value;
  if (names.lacking) check.notices.push_back(LackingNotice(nameName));
  if (names.cut) {
    check.problem = TooLong(nameName);
    return check;
  }
  const int firstNames = FilledLines(names.lines, 1, kNamesPerList);
  if (firstNames < kNamesPerList)
    check.problem = nameName + " tem " + Number(firstNames) + " nomes de " + Number(kNamesPerList);
  return check;
}

struct ListedSet {
  std::string code;  // code page 850
  std::string path;  // the TeamFile listed
};

std::string Lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The TeamFiles to list: those of the current directory, then those of the
// game's data directory that the current directory does not have; sorted by
// their codes, whatever order the directories give.
std::vector<ListedSet> ListedTeamFiles(Game& game) {
  std::vector<ListedSet> sets;
  std::vector<std::string> names = game.files.List(".", "equipas.*");
  for (const auto& n : names) sets.push_back({Utf8ToCp850(n.substr(kTeamFilePrefix.size())), n});
  if (!game.settings.dataDir.empty()) {
    for (const auto& n : game.files.List(game.settings.dataDir, "equipas.*")) {
      if (std::find(names.begin(), names.end(), n) != names.end()) continue;
      names.push_back(n);
      sets.push_back({Utf8ToCp850(n.substr(kTeamFilePrefix.size())), JoinPath(game.settings.dataDir, n)});
    }
  }
  std::stable_sort(sets.begin(), sets.end(),
                   [](const ListedSet& a, const ListedSet& b) { return ListedBefore(a.code, b.code); });
  return sets;
}

constexpr auto kRowWidth = static_cast<std::size_t>(kScreenColumns);
constexpr int kFirstListRow = 5;
constexpr int kLastListRow = kScreenRows - 1;  // row 25 stays empty
constexpr int kPageHintColumn = 15;            // after "Disponíveis: "
// Typed at the code prompt: leaves the game (there is no game yet to save).
constexpr std::string_view kLeaveCode = "*";
// After the reason for a typed code longer than a code, cut to its first 3
// characters, whose files are missing.
constexpr std::string_view kCodeHint = ": escreva um dos códigos da lista (até 3 letras)"_cp;

// One entry of the list: its listing and, in red after it, what keeps it
// from serving, on one row (the listing is cut, never wrapped, and leaves
// room for the problem); each notice on a row of its own.
struct ListEntry {
  std::string listing;
  std::string problem;
  std::vector<std::string> notices;
  int Rows() const { return 1 + static_cast<int>(notices.size()); }
};

ListEntry EntryOf(const DataSetCheck& check) {
  ListEntry entry;
  entry.problem = check.problem.substr(0, kRowWidth);
  if (!entry.problem.empty() && !check.listing.empty()) entry.problem.insert(0, " ");
  if (entry.problem.size() > kRowWidth) entry.problem.resize(kRowWidth);
  entry.listing = check.listing.substr(0, kRowWidth - entry.problem.size());
  for (const auto& notice : check.notices) entry.notices.push_back(notice.substr(0, kRowWidth));
  return entry;
}

// The entries split into pages of the rows 5..24, an entry never across two.
std::vector<std::vector<ListEntry>> Pages(std::vector<ListEntry> entries) {
  std::vector<std::vector<ListEntry>> pages(1);
  int rows = 0;
  constexpr int kRows = kLastListRow - kFirstListRow + 1;
  for (ListEntry& entry : entries) {
    if (rows + entry.Rows() > kRows && !pages.back().empty()) {
      pages.emplace_back();
      rows = 0;
    }
    rows += entry.Rows();
    pages.back().push_back(std::move(entry));
  }
  return pages;
}

void WritePage(Game& game, const std::vector<ListEntry>& page) {
  int row = kFirstListRow;
  for (const ListEntry& entry : page) {
    if (row > kLastListRow) break;
    WriteAt(game, 1, row, entry.listing);
    SetForeground(game, kReasonColour);
    Write(game, entry.problem);
    SetNormalColour(game);
    ++row;
    for (const auto& notice : entry.notices) {
      if (row > kLastListRow) break;
      SetForeground(game, kNoticeColour);
      WriteAt(game, 1, row++, notice);
      SetNormalColour(game);
    }
  }
}

// A path on one row, its end kept (where its own name is).
std::string PathOnARow(const std::string& systemPath) {
  std::string path = Utf8ToCp850(systemPath);
  if (path.size() > kRowWidth - 2) path = "..." + path.substr(path.size() - (kRowWidth - 5));
  return "  " + path;
}

// No TeamFile anywhere the list looks: where it looked, and the way out.
void WriteEmptyList(Game& game) {
  int row = kFirstListRow;
  WriteAt(game, 1, row++, "Não há nenhum ficheiro equipas.* em:"_cp);
  const std::string here = game.files.CurrentDirectory();
  WriteAt(game, 1, row++, PathOnARow(here));
  const std::string& data = game.settings.dataDir;
  if (!data.empty() && data != "." && data != here) WriteAt(game, 1, row++, PathOnARow(data));
  ++row;
  WriteAt(game, 1, row++, "Ponha lá os ficheiros de uma nacionalidade (equipas.XXX e nomes.XXX),"_cp);
  WriteAt(game, 1, row++, "ou escreva * e carregue em ENTER para sair do jogo."_cp);
}

}  // namespace

int SeasonYearFor(const Date& date) { return date.month >= 8 ? date.year : date.year - 1; }

void ChooseNationality(Game& game) {
  std::string reason;  // why the code typed last cannot serve
  std::size_t page = 0;
  for (;;) {
    StartScreen(game, "Nacionalidade das equipas: "_cp);
    WriteLine(game);
    WriteLine(game, "Disponíveis: "_cp);
    WriteLine(game);
    std::vector<ListEntry> entries;
    for (const ListedSet& set : ListedTeamFiles(game))
      entries.push_back(EntryOf(CheckDataSet(game, set.code, set.path)));
    const bool empty = entries.empty();
    const std::vector<std::vector<ListEntry>> pages = Pages(std::move(entries));
    if (page >= pages.size()) page = 0;
    if (empty) WriteEmptyList(game);
    WritePage(game, pages[page]);
    // More than a screenful: a page at a time, Enter on an empty code turns it.
    if (pages.size() > 1)
      WriteAt(game, kPageHintColumn, 3,
              std::string("(página "_cp) + Number(static_cast<int>(page) + 1) + " de " +
                  Number(static_cast<int>(pages.size())) + std::string(": ENTER mostra a seguinte, * sai)"_cp));
    if (!reason.empty()) {
      if (reason.size() >= kRowWidth) reason.resize(kRowWidth - 1);
      SetForeground(game, kReasonColour);
      WriteAt(game, 1, kReasonRow, reason);
      SetNormalColour(game);
    }
    GotoXY(game, kCodeColumn, 1);
    std::string code = ReadLine(game, kLongNameLength);
    game.state.dataSet = code;  // cut to its first 3 characters
    const std::string set = game.state.dataSet.str();
    auto bothFound = [&](std::string_view s) {
      return !FindDataFile(game, NameFileName(s)).empty() && !FindDataFile(game, TeamFileName(s)).empty();
    };
    if (set == kLeaveCode && !bothFound(set)) LeaveGame(game);
    // File names here tell capitals from small letters; a code typed in
    // capitals ("PT") still finds "equipas.pt".
    const std::string lower = Lowered(set);
    if (!bothFound(set) && lower != set && !FindDataFile(game, TeamFileName(lower)).empty()) game.state.dataSet = lower;
    const std::string chosen = game.state.dataSet.str();
    // An empty line (Enter pressed by mistake) only asks again, on the next
    // page when there are several; any other code that cannot serve says why.
    if (chosen.empty() && !bothFound(chosen)) {
      reason.clear();
      ++page;
      continue;
    }
    const DataSetCheck check = CheckDataSet(game, chosen, "");
    if (check.problem.empty()) return;
    reason = check.problem;
    // A name typed for its code ("Portugal" gives "Por"): what is wanted.
    if (check.missing && code.size() > kDataSetLength) reason += std::string(kCodeHint);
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
  if (teamPath.empty()) throw FatalError{FileError(DiskName(TeamFileName(s.dataSet.view())), NotFoundError())};
  TextLines teamFile = ReadDataFile(game, teamPath, kTeamFileLines);
  for (int k = 1; k <= kLeagueClubs; ++k)
    s.teams[k].name = ReadLineOrEmpty(teamFile.lines, static_cast<std::size_t>(k + 2), kClubNameLength);

  s.seasonYear = SeasonYearFor(game.clock.Today());
  s.seasonCount = 1;

  NameLists names;
  if (Result<> read = ReadNameFile(game, names); !read.ok) throw FatalError{std::move(read.error)};

  s.matchday = 1;
  GenerateSquads(game, names);

  s.managerPlaces.fill(0);
  s.topScorerGoals = 0;
  s.topScorerName = s.teams[1].players[1].name.view();
  s.scoutState = kNoCandidate;
}

namespace {

int ChooseClub(Game& game) {
  StartScreen(game, "Seleccione a equipa que quer treinar"_cp);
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
    StartScreen(game, "Modos de jogo"_cp);
    WriteLine(game);
    WriteLine(game, "1 - Modo Carreira"_cp);
    WriteLine(game, "2 - Modo Selecção de equipa"_cp);
    int k = ReadKey(game, Awaited::OneOf("12"));
    if (k > 0 && k < 256) s.menuKey = static_cast<char>(k);
    if (k == '1' || k == '2') break;
  }
  const bool career = s.menuKey == '1';

  for (;;) {
    StartScreen(game, "Nome do jogador"_cp);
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
