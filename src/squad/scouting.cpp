#include "squad/scouting.hpp"

#include <array>
#include <string_view>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/player_row.hpp"
#include "core/replacement.hpp"
#include "core/rules.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

// Each place in last season's table costs a candidate 3 points.
constexpr int kStrengthBase = 75;
constexpr int kStrengthPerPlace = 3;

// The key that names each slot 1..16 at the swap prompt.
constexpr std::string_view kSlotKeys = "123456789ABCDEFG";

// The offer.
constexpr int kHeadRow = 3;
constexpr int kCandidateRow = 5;
constexpr int kOfferPromptRow = 10;
// A name is cut one cell before the next column, as on the squad screen, so
// a long one never runs under the numbers.
constexpr PlayerRowColumns kOfferColumns{.position = 1, .name = 4, .nameWidth = 30 - 4 - 1, .age = 30, .strength = 35};

// The swap screen.
constexpr int kFirstSlotRow = 5;
constexpr PlayerRowColumns kSwapColumns{.position = 5,
                                        .name = 8,
                                        .nameWidth = 35 - 8 - 1,
                                        .age = 35,
                                        .strength = 40,
                                        .seasonGoals = 45,
                                        .totalGoals = 50,
                                        .status = 55,
                                        .key = 1,
                                        .dash = 3};
constexpr Colour kOutsideGroupColour = Colour::Red;
// The prompt follows the list after two line breaks; the last row ends one
// row lower when it carries a line-up mark.
constexpr int kSwapPromptRow = 23;
constexpr int kSwapPromptRowUnmarked = 22;

void WriteTitle(Game& game) {
  SetHighlightColour(game);
  WriteAtAs(game, 1, 1, ScreenRole::Title, "Captações"_cp);
  SetNormalColour(game);
}

void ShowRefusal(Game& game) {
  WriteTitle(game);
  WriteAt(game, 1, 3, "Já não pode captar mais jogadores esta semana"_cp);
  WaitForEnter(game);
}

void ShowNameFileError(Game& game, const Cp850String& error) {
  WriteTitle(game);
  WriteAt(game, 1, 3, "Não foi possível ler o ficheiro de nomes:"_cp);
  WriteAt(game, 1, 4, error.cp850());
  WriteAt(game, 1, 5, "Não há jogadores para captar."_cp);
  WaitForEnter(game);
}

// true when the user wants to sign the candidate.
bool ShowOffer(Game& game) {
  const Player& c = game.state.candidate;
  ClearScreen(game);
  WriteTitle(game);
  DrawPlayerHeadings(game, kHeadRow, kOfferColumns);
  DrawPlayerRow(game, c, kCandidateRow, kOfferColumns);
  ChoiceOptions choice;
  choice.prompt = "Quer contratar este jogador (s/n) : "_cp;
  choice.promptRow = kOfferPromptRow;
  // Esc is a "n": the candidate stays on offer.
  choice.escapeLeaves = true;
  const char k = ReadChoice(game, "sSnN", choice);
  return k == 's' || k == 'S';
}

void DrawSwapList(Game& game, const Team& team, const PositionGroup* group) {
  ClearScreen(game);
  SetNormalColour(game);
  WriteAt(game, 1, 1, team.name.view());
  DrawPlayerHeadings(game, kHeadRow, kSwapColumns);
  for (int j = 1; j <= kSquadSize; ++j) {
    const bool inGroup = group != nullptr && group->Holds(j);
    PlayerRowMarks marks;
    marks.key = kSlotKeys[static_cast<std::size_t>(j - 1)];
    marks.dashColour = inGroup ? kHighlightColour : kOutsideGroupColour;
    DrawPlayerRow(game, team.players[j], kFirstSlotRow + j - 1, kSwapColumns, marks);
  }
}

void SwapCandidate(Game& game) {
  GameState& s = game.state;
  Team& team = s.teams[s.userTeam];
  DrawSwapList(game, team, GroupOf(s.candidate.position));
  const bool lastMarked = team.players[kSquadSize].status != SelectionStatus::NotSelected;
  WriteAt(game, 1, lastMarked ? kSwapPromptRow : kSwapPromptRowUnmarked, "Jogador a trocar (0 - Nenhum) : "_cp);
  // "0", then the keys of the slots the candidate can take.
  // With the extras Esc is a "0".
  std::array<char, 2 + kSlotKeys.size()> taken{'0'};
  std::size_t count = 1;
  for (char k : kSlotKeys)
    if (SwapKeySlot(s.candidate.position, k) > 0) taken[count++] = k;
  if (game.settings.extras) taken[count++] = static_cast<char>(key::kEscape);
  const Awaited awaited = Awaited::OneOf(std::string_view(taken.data(), count), true);
  int slot = -1;
  while (slot < 0) {
    const int k = ReadKey(game, awaited);
    slot = game.settings.extras && k == key::kEscape ? 0 : SwapKeySlot(s.candidate.position, k);
  }
  if (slot == 0) return;

  Player& place = team.players[static_cast<std::size_t>(slot)];
  ClearScreen(game);
  SetNormalColour(game);
  WriteLeaver(game, team, place, " foi dispensado,"_cp);
  // The newcomer keeps the slot's position and line-up mark: he plays in
  // the released player's place at once. His goals leave with him.
  place.name = s.candidate.name;
  place.strength = s.candidate.strength;
  place.age = s.candidate.age;
  place.seasonGoals = s.candidate.seasonGoals;
  place.totalGoals = s.candidate.totalGoals;
  WriteNewcomer(game, place);
  s.scoutState = kPlayerSigned;
  WaitForEnter(game);
}

}  // namespace

int SwapKeySlot(char position, int key) {
  if (key == '0') return 0;
  if (key <= 0 || key >= 128) return -1;
  const char upper = static_cast<char>(key::Capital(key));
  const std::size_t at = kSlotKeys.find(upper);
  const PositionGroup* group = GroupOf(position);
  if (at == std::string_view::npos || group == nullptr) return -1;
  const int slot = static_cast<int>(at) + 1;
  return group->Holds(slot) ? slot : -1;
}

Result<> DrawCandidate(Game& game) {
  NameLists names;
  if (Result<> read = ReadNameFile(game, names); !read.ok) return read;
  GameState& s = game.state;
  Player& c = s.candidate;
  c.name = DrawPlayerName(game, names);
  c.age = static_cast<std::uint8_t>(DrawYouthAge(game.random));
  c.position = PositionOfSlot(1 + game.random.Draw(kSquadSize));
  c.seasonGoals = 0;
  c.totalGoals = 0;
  c.status = SelectionStatus::NotSelected;
  // The squad-average draw comes before the age draw.
  const int base = kStrengthBase - kStrengthPerPlace * s.userTeam;
  const int fromSquad = game.random.Draw(SquadAverage(s.teams[s.userTeam]) / kSquadAverageShare);
  const int fromAge = game.random.Draw(YouthAgeSpread(c.age));
  c.strength = ClampStrength(base + fromSquad + fromAge);
  return Result<>::Done();
}

void ScoutPlayer(Game& game) {
  GameState& s = game.state;
  ClearScreen(game);
  if (s.scoutState == kPlayerSigned) {
    ShowRefusal(game);
  } else {
    if (s.scoutState == kNoCandidate) {
      if (const Result<> drawn = DrawCandidate(game); drawn.ok)
        s.scoutState = kCandidateOnOffer;
      else
        ShowNameFileError(game, drawn.error);
    }
    if (s.scoutState == kCandidateOnOffer && ShowOffer(game)) SwapCandidate(game);
  }
}

}  // namespace bolanova
