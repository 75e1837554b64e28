// The new-game set-up against any TeamFile and NameFile: the nationality
// screen, the two data files, the squads and the game mode, driven by
// scripted keys on an in-memory file system. After the call the state must
// hold only what the files and the rules allow (club names cut to 16, every
// player named by the name rule, ages 13..17, strengths in their club's
// range), and the screens must show their rows and nothing else.
//
// Input: a flag byte, a month byte, a club-key byte, a code byte, then the
// TeamFile, the separator line and the NameFile.
//   flags bit 0: club choice (else career); bit 1: sound on; bit 2: the data
//   set lies in the game's data directory (else the current one); bit 3: the
//   NameFile cannot be read; bit 4: the TeamFile cannot be read; bits 5..7:
//   how many more TeamFiles (of data sets without a NameFile) are listed.
// Either file may be UTF-8 (read into code page 850). A data set that
// cannot serve (a file unreadable, fewer than 14 clubs or 80 first names)
// is listed with its reason and refused with it.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data_files.hpp"
#include "core/new_game.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;
using namespace bolanova::fuzz;

constexpr std::string_view kSeparator = "\n@@nomes@@\n";
constexpr std::string_view kDataDir = "/dados";
constexpr std::string_view kCode = "pt";
constexpr std::string_view kManager = "Fuzz";
// Keys the club screen ignores, typed before the club's own key.
constexpr std::array<int, 4> kIgnoredClubKeys = {'F', '0', key::kEnter, key::kEscape};
constexpr std::string_view kClubKeysBothCases = "123456789ABCDEabcde";
// What a first typed code is made of: codes that name no data set, codes
// whose first three characters are the data set's (in small letters or
// capitals), and a path separator.
constexpr std::string_view kCodeChars = "pt./TxP";
constexpr int kDrawsPerPlayer = 4;

std::string Line(const std::vector<std::string>& lines, std::size_t n, std::size_t max) {
  if (n > lines.size()) return {};
  return lines[n - 1].substr(0, max);
}

int ClubOfKey(char k) {
  if (k >= '1' && k <= '9') return k - '0';
  if (k >= 'A' && k <= 'E') return 10 + (k - 'A');
  return 10 + (k - 'a');
}

int Filled(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  int n = 0;
  for (std::size_t k = first; k <= last && k <= lines.size(); ++k)
    if (!lines[k - 1].empty()) ++n;
  return n;
}

// One entry of the nationality list: the listing texts, the reason the data
// set cannot serve (red, after them) and the notices of its files (yellow,
// a row each).
struct Entry {
  std::string listing;
  std::string problem;
  std::vector<std::string> notices;
};

Entry ExpectedEntry(const std::string& code, const std::string& teamPath, bool teamFails, const TextLines& teamText,
                    const std::string* namePath, bool nameFails, const TextLines& nameText) {
  const std::vector<std::string>& team = teamText.lines;
  const std::vector<std::string>& names = nameText.lines;
  Entry e;
  if (teamFails) {
    e.problem = teamPath + std::string(": erro de entrada/saída"_cp);
    return e;
  }
  e.listing = Line(team, 1, kLongNameLength) + " (" + Line(team, 2, kLongNameLength) + ")";
  if (teamText.lacking) e.notices.push_back(LackingNotice("equipas." + code));
  // Lines too long for the reading's bound: the lines are the reason.
  if (teamText.cut) {
    e.problem = "equipas." + code + " tem linhas demasiado compridas";
    return e;
  }
  const int clubs = Filled(team, 3, 16);
  if (clubs < kLeagueClubs) {
    e.problem = "equipas." + code + " tem " + std::to_string(clubs) + " clubes de 14";
    return e;
  }
  if (namePath == nullptr) {
    e.problem = "nomes." + code + " em falta";
    return e;
  }
  if (nameFails) {
    e.problem = *namePath + std::string(": erro de entrada/saída"_cp);
    return e;
  }
  if (nameText.lacking) e.notices.push_back(LackingNotice("nomes." + code));
  if (nameText.cut) {
    e.problem = "nomes." + code + " tem linhas demasiado compridas";
    return e;
  }
  const int first = Filled(names, 1, kNamesPerList);
  if (first < kNamesPerList) e.problem = "nomes." + code + " tem " + std::to_string(first) + " nomes de 80";
  return e;
}

// The nationality screen as the player sees it when the code is asked: the
// title stays on row 1, where the code is typed, and the data sets are
// listed by code, one row each (the listing cut so that the reason, in red,
// still fits after it), each notice on a row of its own, a page of rows
// 5..24 at a time; with more than one page, row 3 says which.
void CheckNationalityScreen(const Screen& shot, const std::vector<Entry>& entries, const std::string& reason,
                            std::size_t turns) {
  const std::string title = "Nacionalidade das equipas: "_cp;
  FUZZ_CHECK(shot.TextAt(1, 1, static_cast<int>(title.size())) == title);
  FUZZ_CHECK(shot.At(1, 1).colour == 14);
  constexpr std::size_t kWidth = kScreenColumns;
  std::vector<std::vector<Entry>> pages(1);
  int rows = 0;
  for (const Entry& e : entries) {
    Entry cut;
    cut.problem = e.problem.substr(0, kWidth);
    if (!cut.problem.empty() && !e.listing.empty()) cut.problem = (" " + cut.problem).substr(0, kWidth);
    cut.listing = e.listing.substr(0, kWidth - cut.problem.size());
    for (const auto& n : e.notices) cut.notices.push_back(n.substr(0, kWidth));
    const int need = 1 + static_cast<int>(cut.notices.size());
    if (rows + need > 20 && !pages.back().empty()) {
      pages.emplace_back();
      rows = 0;
    }
    rows += need;
    pages.back().push_back(cut);
  }
  const std::size_t page = turns % pages.size();
  Screen expected;
  expected.SetColour(15);
  expected.GotoXY(1, 3);
  expected.Write("Disponíveis: "_cp);
  if (pages.size() > 1) {
    expected.GotoXY(15, 3);
    expected.Write(std::string("(página "_cp) + std::to_string(page + 1) + " de " + std::to_string(pages.size()) +
                   ": ENTER mostra a seguinte, * sai)");
  }
  int row = 5;
  for (const Entry& e : pages[page]) {
    expected.GotoXY(1, row++);
    expected.Write(e.listing);
    expected.SetColour(4);
    expected.Write(e.problem);
    expected.SetColour(15);
    for (const auto& n : e.notices) {
      expected.SetColour(14);
      expected.GotoXY(1, row++);
      expected.Write(n);
      expected.SetColour(15);
    }
  }
  if (!reason.empty()) {
    expected.SetColour(4);
    expected.GotoXY(1, 2);
    expected.Write(reason.substr(0, kScreenColumns - 1));
  }
  FUZZ_CHECK(SameCells(shot, expected, 2, kScreenRows));
}

// The club screen: each club on its row after its key, nothing below them
// but the prompt.
void CheckClubScreen(const std::vector<Screen>& shots, const GameState& s) {
  const std::string title = "Seleccione a equipa que quer treinar"_cp;
  auto shot = std::find_if(shots.begin(), shots.end(), [&](const Screen& x) { return x.RowText(1) == title; });
  FUZZ_CHECK(shot != shots.end());
  for (int k = 1; k <= kLeagueClubs; ++k) {
    const std::string_view name = s.teams[k].name.view();
    FUZZ_CHECK(shot->At(1, k + 2).ch ==
               static_cast<unsigned char>(kClubKeysBothCases[static_cast<std::size_t>(k - 1)]));
    if (name.find('\r') == std::string_view::npos)
      FUZZ_CHECK(shot->TextAt(2, k + 2, 79) == (" - " + std::string(name)).append(79 - 3 - name.size(), ' '));
  }
  FUZZ_CHECK(shot->RowText(2).empty());
  FUZZ_CHECK(BlankRows(*shot, kLeagueClubs + 3, 23));
  FUZZ_CHECK(shot->RowText(24) == "Escolha :");
}

void CheckWelcomeScreen(const Screen& shot, const Team& club) {
  FUZZ_CHECK(shot.RowText(1) == std::string(kManager) + ":");
  FUZZ_CHECK(shot.RowText(2) == std::string(27, ' ') + std::string("Você foi contratado pelo"_cp));
  FUZZ_CHECK(shot.RowText(6) == std::string(20, ' ') + std::string("para treinar as camadas jovens do clube"_cp));
  FUZZ_CHECK(shot.RowText(8) == std::string(34, ' ') + "Boa sorte!");
  FUZZ_CHECK(shot.RowText(24) == "ENTER -> continuar");
  for (int r : {3, 5, 7}) FUZZ_CHECK(shot.RowText(r).empty());
  FUZZ_CHECK(BlankRows(shot, 9, 23));
  // A carriage return inside a name moves the cursor back on its own row,
  // so only a name without one can be read back cell by cell.
  if (club.name.view().find('\r') == std::string_view::npos) {
    const int column = 40 - static_cast<int>(club.name.size() / 2);
    FUZZ_CHECK(shot.TextAt(column, 4, static_cast<int>(club.name.size())) == club.name.view());
    for (int c = column; c < column + static_cast<int>(club.name.size()); ++c)
      if (shot.At(c, 4).ch != ' ') FUZZ_CHECK(shot.At(c, 4).colour == 14);
  }
}

void CheckSquads(const FuzzGame& f, const std::vector<std::string>& names) {
  const GameState& s = f.game.state;
  const auto& draws = f.random.draws;
  FUZZ_CHECK(draws.size() >= static_cast<std::size_t>(kLeagueClubs * kSquadSize * kDrawsPerPlayer));
  std::size_t d = 0;
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const Team& team = s.teams[i];
    for (auto place : team.history) FUZZ_CHECK(place == 0);
    FUZZ_CHECK(team.wins == 0 && team.draws == 0 && team.losses == 0 && team.goalsFor == 0 && team.goalsAgainst == 0);
    FUZZ_CHECK(team.forwards == 0);
    for (int j = 1; j <= kSquadSize; ++j) {
      const Player& p = team.players[j];
      const auto [nf, f1] = draws[d++];
      const auto [nl, l1] = draws[d++];
      const auto [na, a] = draws[d++];
      const auto [ns, v] = draws[d++];
      FUZZ_CHECK(nf == kNamesPerList && nl == kNamesPerList && na == 5);
      const std::string first = Line(names, static_cast<std::size_t>(f1 + 1), kLongNameLength);
      const std::string last = Line(names, static_cast<std::size_t>(kNamesPerList + l1 + 1), kLongNameLength);
      const std::string name = (last.empty() ? first : first + " " + last).substr(0, kPlayerNameLength);
      FUZZ_CHECK(p.name.view() == name);
      FUZZ_CHECK(p.age == 13 + a && p.age >= 13 && p.age <= 17);
      FUZZ_CHECK(ns == (p.age <= 14 ? 5 : p.age <= 16 ? 15 : 25));
      const int base = 80 - 3 * i;
      const int raw = base + v;
      FUZZ_CHECK(p.strength == (raw > 100 ? 100 : raw <= 35 ? 35 : raw));
      FUZZ_CHECK(p.strength >= base && p.strength <= 100);
      FUZZ_CHECK(p.position == (j <= 2 ? 'G' : j <= 7 ? 'D' : j <= 12 ? 'M' : 'A'));
      FUZZ_CHECK(p.seasonGoals == 0 && p.totalGoals == 0 && p.status == SelectionStatus::NotSelected);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::uint8_t month = static_cast<std::uint8_t>(1 + in.Byte() % 12);
  const char clubKey = kClubKeysBothCases[in.Byte() % kClubKeysBothCases.size()];
  const std::uint8_t codeByte = in.Byte();
  const auto [teamBytes, nameBytes] = SplitAt(in.Rest(), kSeparator);

  const bool clubChoice = flags & 1;
  const bool soundOn = flags & 2;
  const bool inDataDir = flags & 4;
  const bool nameReadFails = flags & 8;
  const bool teamReadFails = flags & 16;

  Settings settings;
  if (inDataDir) settings.dataDir = std::string(kDataDir);
  FuzzGame f(settings);
  f.random.Seed(SeedOf(in.All()));
  f.clock.date = Date{2026, month, 15};
  f.game.state.soundOn = soundOn ? 1 : 0;

  const std::string dir = inDataDir ? std::string(kDataDir) : std::string(".");
  const std::string teamPath = JoinPath(dir, "equipas." + std::string(kCode));
  const std::string namePath = JoinPath(dir, "nomes." + std::string(kCode));
  f.files.Add(teamPath, teamBytes);
  f.files.Add(namePath, nameBytes);
  if (nameReadFails) f.files.failReads[test::MemoryFileSystem::Normal(namePath)] = EIO;
  if (teamReadFails) f.files.failReads[test::MemoryFileSystem::Normal(teamPath)] = EIO;
  const int extraTeamFiles = flags >> 5;
  for (int k = 1; k <= extraTeamFiles; ++k) f.files.Add(JoinPath(dir, "equipas.x" + std::to_string(k)), teamBytes);

  // Either file may be UTF-8; the game reads both in code page 850, only as
  // far as it uses them.
  test::MemoryFileSystem plain;
  plain.Add("equipas", teamBytes);
  plain.Add("nomes", nameBytes);
  const TextLines teamText = ReadTextLines(plain, "equipas", TextFileLimit(kTeamFileLines)).value;
  const TextLines nameText = ReadTextLines(plain, "nomes", TextFileLimit(kNameFileLines)).value;
  const std::vector<std::string>& team = teamText.lines;
  const std::vector<std::string>& names = nameText.lines;
  const bool serves = !teamReadFails && !nameReadFails && !teamText.cut && !nameText.cut &&
                      Filled(team, 3, 16) == kLeagueClubs && Filled(names, 1, kNamesPerList) == kNamesPerList;

  // A first code that may name no data set, then the data set's own.
  std::string firstCode;
  for (int k = 0; k < codeByte % 6; ++k)
    firstCode.push_back(kCodeChars[static_cast<std::size_t>((codeByte >> 3) + k) % kCodeChars.size()]);
  // A code typed in capitals finds the files of its small letters.
  std::string typedSet = firstCode.substr(0, kDataSetLength);
  for (char& c : typedSet)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const bool firstAccepted = typedSet == kCode;
  f.keys.Bytes(firstCode).Enter();
  if (!firstAccepted) f.keys.Bytes(kCode).Enter();
  // A data set that cannot serve is refused: the keys end there.
  if (serves) {
    f.keys.Keys({clubChoice ? '2' : '1'});
    f.keys.Bytes(kManager).Enter();
    if (clubChoice) {
      for (int k : kIgnoredClubKeys) f.keys.Keys({k});
      f.keys.Keys({static_cast<unsigned char>(clubKey)});
    }
    f.keys.Keys({key::kEnter});
  }

  // The data set first ("pt" comes before "x1"), then the others, which
  // have no NameFile.
  std::vector<Entry> entries;
  entries.push_back(
      ExpectedEntry(std::string(kCode), teamPath, teamReadFails, teamText, &namePath, nameReadFails, nameText));
  for (int k = 1; k <= extraTeamFiles; ++k) {
    const std::string code = "x" + std::to_string(k);
    entries.push_back(ExpectedEntry(code, JoinPath(dir, "equipas." + code), false, teamText, nullptr, false, nameText));
  }

  try {
    NewGame(f.game);
  } catch (const FatalError& e) {
    FUZZ_CHECK(!"a file that the list read ended the game");
  } catch (const test::ScriptExhausted&) {
    // Only a data set that cannot serve is asked again, and the last screen
    // says why.
    FUZZ_CHECK(!serves);
    FUZZ_CHECK(!f.presenter.shots.empty());
    // An empty first code turned the page once.
    CheckNationalityScreen(f.presenter.shots.back(), entries, entries.front().problem, firstCode.empty() ? 1 : 0);
    return 0;
  }
  FUZZ_CHECK(serves);
  FUZZ_CHECK(!f.presenter.shots.empty());
  CheckNationalityScreen(f.presenter.shots.front(), entries, "", 0);

  GameState& s = f.game.state;
  FUZZ_CHECK(s.dataSet.view() == kCode);
  for (int k = 1; k <= kLeagueClubs; ++k)
    FUZZ_CHECK(s.teams[k].name.view() == Line(team, static_cast<std::size_t>(k + 2), kClubNameLength));
  for (int k = kLeagueClubs + 1; k <= kStoredClubs; ++k) FUZZ_CHECK(s.teams[k] == Team{});
  FUZZ_CHECK(s.seasonYear == (month >= 8 ? 2026 : 2025));
  FUZZ_CHECK(s.seasonCount == 1 && s.matchday == 1 && s.scoutState == 0 && s.topScorerGoals == 0);
  for (auto place : s.managerPlaces) FUZZ_CHECK(place == 0);
  FUZZ_CHECK(s.topScorerName.view() == s.teams[1].players[1].name.view());
  CheckSquads(f, names);
  const std::size_t squadDraws = f.random.draws.size();
  FUZZ_CHECK(squadDraws == static_cast<std::size_t>(kLeagueClubs * kSquadSize * kDrawsPerPlayer));

  try {
    ChooseGameMode(f.game);
  } catch (const test::ScriptExhausted&) {
    FUZZ_CHECK(!"the game mode screens kept asking");
  }
  FUZZ_CHECK(f.keys.Remaining() == 0);
  FUZZ_CHECK(s.managerName.view() == kManager);
  FUZZ_CHECK(s.menuKey == (clubChoice ? '2' : '1'));
  if (clubChoice) {
    FUZZ_CHECK(f.random.draws.size() == squadDraws);
    FUZZ_CHECK(s.userTeam == ClubOfKey(clubKey));
  } else {
    FUZZ_CHECK(f.random.draws.size() == squadDraws + 1);
    FUZZ_CHECK(f.random.draws.back().first == 4);
    FUZZ_CHECK(s.userTeam == 11 + f.random.draws.back().second);
  }
  FUZZ_CHECK(s.userTeam >= 1 && s.userTeam <= kLeagueClubs);
  if (clubChoice) CheckClubScreen(f.presenter.shots, s);
  CheckWelcomeScreen(f.presenter.shots.back(), s.teams[s.userTeam]);
  using enum test::ToneEvent::Kind;
  const Notes tones = {{Start, 2000}, {Switch, 3000}, {Stop, 0}, {Start, 3000}, {Switch, 2000}, {Stop, 0}};
  FUZZ_CHECK(f.tone.Notes() == (soundOn ? tones : Notes{}));
  return 0;
}
