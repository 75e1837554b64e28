/*
 * Picks a youth side for one age band out of all the league's squads and shows it as a list. The
 * menu turns a key into a pair of age bounds, and ShowNationalSelection builds the side afresh
 * from them, averages it and draws one row per entry. The game state is only read. A strength of 0
 * marks an unfilled entry, both while the side is built and when it is drawn.
 */
#include "squad/national_selection.hpp"

#include <array>
#include <string_view>

#include "core/console.hpp"
#include "core/player_row.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

struct AgeBand {
  char key;
  std::string_view menuLine;
  int lower;  // excluded
  int upper;  // included, and the number in the title
};
// With the lower bound excluded the bands do not overlap: Sub-17 takes only players aged 17,
// Sub-16 those of 15 and 16, Sub-14 those of 13 and 14.
constexpr std::array<AgeBand, 3> kBands = {{
    {'1', "1 - Sub-17", 16, 17},
    {'2', "2 - Sub-16", 14, 16},
    {'3', "3 - Sub-14", 12, 14},
}};

// A band added to kBands needs its key here too, since this string is what the menu passes to
// ReadChoice.
constexpr std::string_view kBandKeys = "123";  // the keys of kBands
constexpr int kFirstBandRow = 3;
constexpr int kHeadRow = 3;
constexpr int kFirstEntryRow = 5;
// Entry 16 stands on row 5 + 16 - 1 = 20, so one row stays free above the average.
constexpr int kAverageRow = 22;
// A name is cut one cell before the club, as on the squad screen.
constexpr PlayerRowColumns kEntryColumns{.position = 1,
                                         .name = 4,
                                         .nameWidth = 30 - 4 - 1,
                                         .age = 50,
                                         .strength = 55,
                                         .seasonGoals = 60,
                                         .totalGoals = 65,
                                         .club = 30};
// An entry no contender filled shows only its group's letter.
constexpr PlayerRowColumns kEmptyEntryColumns{.position = kEntryColumns.position};
constexpr Colour kOtherClubColour = Colour::LightCyan;

bool NameTaken(const Selection& side, std::string_view name) {
  for (const SelectionEntry& e : side)
    if (e.name.view() == name) return true;
  return false;
}

// The entry is copied into a temporary Player because DrawPlayerRow draws a Player.
void ShowEntry(Game& game, const SelectionEntry& e, int entry, std::string_view userClub) {
  const int row = kFirstEntryRow + entry - 1;
  Player p;
  if (e.strength == 0) {
    p.position = PositionOfSlot(entry);
    DrawPlayerRow(game, p, row, kEmptyEntryColumns);
    return;
  }
  p.name = e.name;
  p.strength = e.strength;
  p.position = e.position;
  p.age = e.age;
  p.seasonGoals = e.seasonGoals;
  p.totalGoals = e.totalGoals;
  PlayerRowMarks marks;
  marks.club = e.clubName.view();
  marks.clubColour = e.clubName.view() == userClub ? kUserClubInListColour : kOtherClubColour;
  DrawPlayerRow(game, p, row, kEntryColumns, marks);
}

}  // namespace

// Each entry makes its own pass over the clubs and is overwritten whenever a stronger free player
// turns up. Take strengths 40, 55 and 50, met in that order under different names: the first entry
// goes from 40 to 55 and ignores 50. Overwriting the 40 frees his name, so the second entry takes
// him again, passes over the 55 as taken and ends with the 50.
Selection BuildSelection(const GameState& state, int lower, int upper) {
  Selection side{};
  // Entry e is filled only from slot e's group.
  for (const PositionGroup& group : kGroupSlots) {
    for (int e = group.first; e <= group.last; ++e) {
      SelectionEntry& entry = side[static_cast<std::size_t>(e)];
      for (int c = 1; c <= kLeagueClubs; ++c) {
        const Team& club = state.teams[static_cast<std::size_t>(c)];
        for (int j = group.first; j <= group.last; ++j) {
          const Player& p = club.players[static_cast<std::size_t>(j)];
          // An equal strength does not replace the holder, so the first one met stays. A player of
          // strength 0 can never get in, which is what lets 0 stand for an empty entry.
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
  StartScreen(game, "Selecções Nacionais"_cp);
  for (std::size_t b = 0; b < kBands.size(); ++b)
    WriteAt(game, 1, kFirstBandRow + static_cast<int>(b), kBands[b].menuLine);
  ChoiceOptions choice;
  choice.prompt = "Escolha: ";
  choice.keepInMenuKey = true;
  choice.escapeLeaves = true;
  const char k = ReadChoice(game, kBandKeys, choice);
  // A returned key that belongs to no band matches nothing here, and the menu ends without showing
  // a side.
  for (const AgeBand& band : kBands)
    if (k == band.key) ShowNationalSelection(game, band.lower, band.upper);
}

void ShowNationalSelection(Game& game, int lower, int upper) {
  const GameState& s = game.state;
  const Selection side = BuildSelection(s, lower, upper);
  int sum = 0;
  for (const SelectionEntry& e : side) sum += e.strength;
  // The divisor is the full 16 places, so unfilled entries count as 0 and the fraction is dropped:
  // 14 players of strength 50 give 700 / 16 = 43.
  const int average = sum / kSquadSize;

  ClearScreen(game);
  SetHighlightColour(game);
  GotoXY(game, 1, 1);
  WriteAs(game, ScreenRole::Title, "Selecção Nacional de Sub-"_cp);
  WriteAs(game, ScreenRole::Title, std::to_string(upper));
  SetNormalColour(game);
  DrawPlayerHeadings(game, kHeadRow, kEntryColumns);
  const std::string_view userClub = s.teams[s.userTeam].name.view();
  for (int e = 1; e <= kSquadSize; ++e) ShowEntry(game, side[static_cast<std::size_t>(e)], e, userClub);
  SetNormalColour(game);
  GotoXY(game, 1, kAverageRow);
  Write(game, "Força média dos jogadores: "_cp);
  Write(game, average);
  WaitForEnter(game);
}

}  // namespace bolanova
