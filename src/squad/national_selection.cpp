#include "squad/national_selection.hpp"

#include <array>
#include <string_view>

#include "core/console.hpp"
#include "core/player_colours.hpp"
#include "platform/cp850.hpp"
#include "squad/cells.hpp"

namespace bolanova {

namespace {

struct AgeBand {
  char key;
  std::string_view menuLine;
  int lower;  // excluded
  int upper;  // included, and the number in the title
};
constexpr std::array<AgeBand, 3> kBands = {{
    {'1', "1 - Sub-17", 16, 17},
    {'2', "2 - Sub-16", 14, 16},
    {'3', "3 - Sub-14", 12, 14},
}};

struct SlotRange {
  int first;
  int last;
};
// Goalkeepers, defenders, midfielders, forwards: entry e is filled only from
// slot e's group.
constexpr std::array<SlotRange, 4> kGroups = {{{1, 2}, {3, 7}, {8, 12}, {13, 16}}};

constexpr int kFirstBandRow = 3;
constexpr int kHeadRow = 3;
constexpr int kFirstEntryRow = 5;
constexpr int kAverageRow = 22;
constexpr int kPositionColumn = 1;
constexpr int kNameColumn = 4;
constexpr int kClubColumn = 30;
constexpr int kAgeColumn = 50;
constexpr int kStrengthColumn = 55;
constexpr int kSeasonGoalsColumn = 60;
constexpr int kTotalGoalsColumn = 65;
// A name is cut one cell before the club, as on the squad screen.
constexpr std::size_t kNameWidth = kClubColumn - kNameColumn - 1;
constexpr int kUserClubColour = 14;   // yellow
constexpr int kOtherClubColour = 11;  // light cyan

bool NameTaken(const Selection& side, std::string_view name) {
  for (const SelectionEntry& e : side)
    if (e.name.view() == name) return true;
  return false;
}

void ShowEntry(Game& game, const SelectionEntry& e, int entry, std::string_view userClub) {
  const int row = kFirstEntryRow + entry - 1;
  // An entry no contender filled holds no player: only its group's letter.
  const bool empty = e.strength == 0;
  const char position = empty ? PositionOfSlot(entry) : e.position;
  WriteCell(game, kPositionColumn, row, kPositionColour, std::string_view(&position, 1));
  if (empty) return;
  WriteCell(game, kNameColumn, row, kNameColour, e.name.view().substr(0, kNameWidth));
  WriteCell(game, kClubColumn, row, e.clubName.view() == userClub ? kUserClubColour : kOtherClubColour,
            e.clubName.view());
  WriteCell(game, kAgeColumn, row, AgeColour(e.age), e.age);
  WriteCell(game, kStrengthColumn, row, StrengthColour(e.strength), e.strength);
  WriteCell(game, kSeasonGoalsColumn, row, kSeasonGoalsColour, e.seasonGoals);
  WriteCell(game, kTotalGoalsColumn, row, kTotalGoalsColour, e.totalGoals);
}

}  // namespace

Selection BuildSelection(const GameState& state, int lower, int upper) {
  Selection side{};
  for (const SlotRange& group : kGroups) {
    for (int e = group.first; e <= group.last; ++e) {
      SelectionEntry& entry = side[static_cast<std::size_t>(e)];
      for (int c = 1; c <= kLeagueClubs; ++c) {
        const Team& club = state.teams[static_cast<std::size_t>(c)];
        for (int j = group.first; j <= group.last; ++j) {
          const Player& p = club.players[static_cast<std::size_t>(j)];
          if (p.strength <= entry.strength || p.age <= lower || p.age > upper) continue;
          // Keeps a player from being picked twice; it also passes over his
          // namesakes, and anyone whose name matches an empty entry's.
          if (NameTaken(side, p.name.view())) continue;
          entry.name = p.name;
          entry.strength = p.strength;
          entry.position = p.position;
          entry.age = p.age;
          entry.seasonGoals = p.seasonGoals;
          entry.totalGoals = p.totalGoals;
          entry.clubName = club.name.view();
        }
      }
    }
  }
  return side;
}

void NationalSelectionsMenu(Game& game) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteAt(game, 1, 1, "Selecções Nacionais"_cp);
  SetNormalColour(game);
  for (std::size_t b = 0; b < kBands.size(); ++b)
    WriteAt(game, 1, kFirstBandRow + static_cast<int>(b), kBands[b].menuLine);
  for (;;) {
    WriteAt(game, 1, 24, "Escolha: ");
    const int k = ReadKey(game);
    for (const AgeBand& band : kBands) {
      if (k == band.key) {
        game.state.menuKey = band.key;
        ShowNationalSelection(game, band.lower, band.upper);
        return;
      }
    }
  }
}

void ShowNationalSelection(Game& game, int lower, int upper) {
  const GameState& s = game.state;
  const Selection side = BuildSelection(s, lower, upper);
  int sum = 0;
  for (const SelectionEntry& e : side) sum += e.strength;
  const int average = sum / kSquadSize;

  ClearScreen(game);
  SetHighlightColour(game);
  GotoXY(game, 1, 1);
  Write(game, "Selecção Nacional de Sub-"_cp);
  Write(game, upper);
  SetNormalColour(game);
  WriteAt(game, kPositionColumn, kHeadRow, "P");
  WriteAt(game, kNameColumn, kHeadRow, "Nome");
  WriteAt(game, kClubColumn, kHeadRow, "Equipa");
  WriteAt(game, kAgeColumn, kHeadRow, "Id");
  WriteAt(game, kStrengthColumn, kHeadRow, "For");
  WriteAt(game, kSeasonGoalsColumn, kHeadRow, "Gol");
  WriteAt(game, kTotalGoalsColumn, kHeadRow, "TGl");
  const std::string_view userClub = s.teams[s.userTeam].name.view();
  for (int e = 1; e <= kSquadSize; ++e) ShowEntry(game, side[static_cast<std::size_t>(e)], e, userClub);
  SetNormalColour(game);
  GotoXY(game, 1, kAverageRow);
  Write(game, "Força média dos jogadores: "_cp);
  Write(game, average);
  WaitForEnter(game);
}

}  // namespace bolanova
