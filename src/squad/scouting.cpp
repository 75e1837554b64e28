#include "squad/scouting.hpp"

#include <array>
#include <string_view>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/player_colours.hpp"
#include "platform/cp850.hpp"
#include "squad/cells.hpp"

namespace bolanova {

namespace {

// Each place in last season's table costs a candidate 3 points.
constexpr int kStrengthBase = 75;
constexpr int kStrengthPerPlace = 3;
constexpr int kFirstAge = 13;
constexpr int kAges = 5;
// The spread of the age draw, for ages 13..17: older boys vary more.
constexpr std::array<int, kAges> kAgeSpread = {5, 5, 15, 15, 25};

struct PositionGroup {
  char position;
  int firstSlot;
  int lastSlot;
};
constexpr std::array<PositionGroup, 4> kGroups = {{{'G', 1, 2}, {'D', 3, 7}, {'M', 8, 12}, {'A', 13, 16}}};

// The key that names each slot 1..16 at the swap prompt.
constexpr std::string_view kSlotKeys = "123456789ABCDEFG";

// The offer.
constexpr int kHeadRow = 3;
constexpr int kCandidateRow = 5;
constexpr int kOfferPromptRow = 10;
constexpr int kOfferPositionColumn = 1;
constexpr int kOfferNameColumn = 4;
constexpr int kOfferAgeColumn = 30;
constexpr int kOfferStrengthColumn = 35;
// A name is cut one cell before the next column, as on the squad screen, so
// a long one never runs under the numbers.
constexpr std::size_t kOfferNameWidth = kOfferAgeColumn - kOfferNameColumn - 1;

// The swap screen.
constexpr int kFirstSlotRow = 5;
constexpr int kKeyColumn = 1;
constexpr int kDashColumn = 3;
constexpr int kPositionColumn = 5;
constexpr int kNameColumn = 8;
constexpr int kAgeColumn = 35;
constexpr int kStrengthColumn = 40;
constexpr int kSeasonGoalsColumn = 45;
constexpr int kTotalGoalsColumn = 50;
constexpr int kMarkColumn = 55;
constexpr std::size_t kNameWidth = kAgeColumn - kNameColumn - 1;
constexpr int kOutsideGroupColour = 4;  // red
// The prompt follows the list after two line breaks; the last row ends one
// row lower when it carries a line-up mark.
constexpr int kSwapPromptRow = 23;
constexpr int kSwapPromptRowUnmarked = 22;

const PositionGroup* GroupOf(char position) {
  for (const PositionGroup& g : kGroups)
    if (g.position == position) return &g;
  return nullptr;
}

int SquadAverageOf(const Team& team) {
  int sum = 0;
  for (const Player& p : team.players) sum += p.strength;
  return sum / kSquadSize;
}

void WriteTitle(Game& game) {
  SetHighlightColour(game);
  WriteAt(game, 1, 1, "Captações"_cp);
  SetNormalColour(game);
}

void ShowRefusal(Game& game) {
  WriteTitle(game);
  WriteAt(game, 1, 3, "Já não pode captar mais jogadores esta semana"_cp);
  WaitForEnter(game);
}

void ShowNameFileError(Game& game, const std::string& error) {
  WriteTitle(game);
  WriteAt(game, 1, 3, "Não foi possível ler o ficheiro de nomes:"_cp);
  WriteAt(game, 1, 4, Utf8ToCp850(error));
  WriteAt(game, 1, 5, "Não há jogadores para captar."_cp);
  WaitForEnter(game);
}

// true when the user wants to sign the candidate.
bool ShowOffer(Game& game) {
  const Player& c = game.state.candidate;
  ClearScreen(game);
  WriteTitle(game);
  WriteAt(game, kOfferPositionColumn, kHeadRow, "P");
  WriteAt(game, kOfferNameColumn, kHeadRow, "Nome");
  WriteAt(game, kOfferAgeColumn, kHeadRow, "Id");
  WriteAt(game, kOfferStrengthColumn, kHeadRow, "For");
  WriteCell(game, kOfferPositionColumn, kCandidateRow, kPositionColour, std::string_view(&c.position, 1));
  WriteCell(game, kOfferNameColumn, kCandidateRow, kNameColour, c.name.view().substr(0, kOfferNameWidth));
  WriteCell(game, kOfferAgeColumn, kCandidateRow, AgeColour(c.age), c.age);
  WriteCell(game, kOfferStrengthColumn, kCandidateRow, StrengthColour(c.strength), c.strength);
  SetNormalColour(game);
  for (;;) {
    WriteAt(game, 1, kOfferPromptRow, "Quer contratar este jogador (s/n) : "_cp);
    const int k = ReadKey(game);
    if (k == 's' || k == 'S') return true;
    if (k == 'n' || k == 'N') return false;
  }
}

void DrawSwapList(Game& game, const Team& team, const PositionGroup* group) {
  ClearScreen(game);
  SetNormalColour(game);
  WriteAt(game, 1, 1, team.name.view());
  WriteAt(game, kKeyColumn, kHeadRow, "Nº"_cp);
  WriteAt(game, kPositionColumn, kHeadRow, "P");
  WriteAt(game, kNameColumn, kHeadRow, "Nome");
  WriteAt(game, kAgeColumn, kHeadRow, "Id");
  WriteAt(game, kStrengthColumn, kHeadRow, "For");
  WriteAt(game, kSeasonGoalsColumn, kHeadRow, "Gol");
  WriteAt(game, kTotalGoalsColumn, kHeadRow, "TGl");
  WriteAt(game, kMarkColumn, kHeadRow, "Tit");
  for (int j = 1; j <= kSquadSize; ++j)
    WriteAt(game, kKeyColumn, kFirstSlotRow + j - 1, kSlotKeys.substr(static_cast<std::size_t>(j - 1), 1));
  for (int j = 1; j <= kSquadSize; ++j) {
    const Player& p = team.players[j];
    const int row = kFirstSlotRow + j - 1;
    const bool inGroup = group != nullptr && group->firstSlot <= j && j <= group->lastSlot;
    WriteCell(game, kDashColumn, row, inGroup ? kHighlightColour : kOutsideGroupColour, "-");
    WriteCell(game, kPositionColumn, row, kPositionColour, std::string_view(&p.position, 1));
    WriteCell(game, kNameColumn, row, kNameColour, p.name.view().substr(0, kNameWidth));
    WriteCell(game, kAgeColumn, row, AgeColour(p.age), p.age);
    WriteCell(game, kStrengthColumn, row, StrengthColour(p.strength), p.strength);
    WriteCell(game, kSeasonGoalsColumn, row, kSeasonGoalsColour, p.seasonGoals);
    WriteCell(game, kTotalGoalsColumn, row, kTotalGoalsColour, p.totalGoals);
    if (p.status == SelectionStatus::Starter) WriteCell(game, kMarkColumn, row, kStarterColour, "Titular");
    if (p.status == SelectionStatus::Substitute) WriteCell(game, kMarkColumn, row, kSubstituteColour, "Suplente");
  }
  SetNormalColour(game);
}

void SwapCandidate(Game& game) {
  GameState& s = game.state;
  Team& team = s.teams[s.userTeam];
  DrawSwapList(game, team, GroupOf(s.candidate.position));
  const bool lastMarked = team.players[kSquadSize].status != SelectionStatus::NotSelected;
  WriteAt(game, 1, lastMarked ? kSwapPromptRow : kSwapPromptRowUnmarked, "Jogador a trocar (0 - Nenhum) : "_cp);
  int slot = -1;
  while (slot < 0) slot = SwapKeySlot(s.candidate.position, ReadKey(game));
  if (slot == 0) return;

  Player& place = team.players[static_cast<std::size_t>(slot)];
  ClearScreen(game);
  SetNormalColour(game);
  Write(game, "Novo jogador no "_cp);
  Write(game, team.name.view());
  Write(game, ": ");
  Write(game, place.name.view());
  WriteLine(game, " foi dispensado,"_cp);
  Write(game, "ele marcou "_cp);
  Write(game, place.seasonGoals);
  Write(game, " golos esta época, "_cp);
  Write(game, place.totalGoals);
  WriteLine(game, " golos no total"_cp);
  // The newcomer keeps the slot's position and line-up mark: he plays in
  // the released player's place at once. His goals leave with him.
  place.name = s.candidate.name;
  place.strength = s.candidate.strength;
  place.age = s.candidate.age;
  place.seasonGoals = s.candidate.seasonGoals;
  place.totalGoals = s.candidate.totalGoals;
  Write(game, "Entra para seu lugar "_cp);
  Write(game, place.name.view());
  Write(game, " de ");
  Write(game, place.age);
  WriteLine(game, " anos");
  s.scoutState = kPlayerSigned;
  WaitForEnter(game);
}

}  // namespace

int SwapKeySlot(char position, int key) {
  if (key == '0') return 0;
  if (key <= 0 || key >= 128) return -1;
  const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
  const std::size_t at = kSlotKeys.find(upper);
  const PositionGroup* group = GroupOf(position);
  if (at == std::string_view::npos || group == nullptr) return -1;
  const int slot = static_cast<int>(at) + 1;
  return group->firstSlot <= slot && slot <= group->lastSlot ? slot : -1;
}

bool DrawCandidate(Game& game, std::string& error) {
  NameLists names;
  if (!ReadNameFile(game, names, error)) return false;
  GameState& s = game.state;
  Player& c = s.candidate;
  c.name = DrawPlayerName(game, names);
  c.age = static_cast<std::uint8_t>(kFirstAge + game.random.Draw(kAges));
  c.position = PositionOfSlot(1 + game.random.Draw(kSquadSize));
  c.seasonGoals = 0;
  c.totalGoals = 0;
  c.status = SelectionStatus::NotSelected;
  // The squad-average draw comes before the age draw.
  const int base = kStrengthBase - kStrengthPerPlace * s.userTeam;
  const int fromSquad = game.random.Draw(SquadAverageOf(s.teams[s.userTeam]) / 10);
  const int fromAge = game.random.Draw(kAgeSpread[static_cast<std::size_t>(c.age - kFirstAge)]);
  c.strength = ClampStrength(base + fromSquad + fromAge);
  return true;
}

void ScoutPlayer(Game& game) {
  GameState& s = game.state;
  ClearScreen(game);
  if (s.scoutState == kPlayerSigned) {
    ShowRefusal(game);
  } else {
    std::string error;
    if (s.scoutState == kNoCandidate) {
      if (DrawCandidate(game, error))
        s.scoutState = kCandidateOnOffer;
      else
        ShowNameFileError(game, error);
    }
    if (s.scoutState == kCandidateOnOffer && ShowOffer(game)) SwapCandidate(game);
  }
  // No key of this screen may start a menu action.
  s.menuKey = ' ';
}

}  // namespace bolanova
