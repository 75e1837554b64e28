/*
 * Draws squads on a test game's screen and compares text and colour cell by cell. A table of
 * players is written into one club and also holds the expected output, so each row is checked
 * against the record that filled it. Further cases cover a squad with no formation, the keys that
 * end the screen, club numbers outside the league, and names ending in a carriage return. The last
 * case calls the row drawing directly with another column layout.
 */
#include "lineup/squad_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/new_game.hpp"
#include "core/player_row.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FillLeague;
using test::TestGame;

constexpr int kSquadWhite = 15;
constexpr int kSquadYellow = 14;
constexpr int kSquadTeam = 4;

// One player together with the row expected for him; the input fields are plain ints and are
// narrowed when copied into a Player.
struct RowCase {
  const char* name;  // UTF-8
  int age;
  int strength;
  int seasonGoals;
  int totalGoals;
  SelectionStatus status;
  // What the row shows.
  const char* shownName;
  // The expected values follow age - 4, so 13 gives 9 and 17 gives 13.
  int ageColour;
  // The expected values follow strength / 10 + 1 in whole numbers: 39 gives 4, 40 gives 5 and 100
  // gives 11.
  int strengthColour;
};

constexpr auto S = SelectionStatus::Starter;
constexpr auto B = SelectionStatus::Substitute;

// Every age, every strength band at both ends, and goals wide enough to
// fill their columns. Strengths sum to 1079 (squad average 67); the eleven
// starters (slots 6..16) sum to 866 (starters' average 78).
const std::vector<RowCase> kSquad = {
    {"João Conceição", 13, 35, 0, 0, B, "João Conceição", 9, 4},
    {"Rui", 14, 39, 1, 12, B, "Rui", 10, 4},
    {"Abcdefghijklmnopqrstuvwxyz Abcdefghijklm", 15, 40, 255, 65535, B, "Abcdefghijklmnopqrstuvwxy", 11, 5},
    {"Pedro Sá", 16, 49, 7, 40000, B, "Pedro Sá", 12, 5},
    {"Nuno", 17, 50, 12, 32768, B, "Nuno", 13, 6},
    {"Tiago", 13, 59, 3, 3, S, "Tiago", 9, 6},
    {"André", 14, 60, 0, 9, S, "André", 10, 7},
    {"Luís", 15, 69, 2, 5, S, "Luís", 11, 7},
    {"Hugo", 16, 70, 9, 99, S, "Hugo", 12, 8},
    {"Vasco", 17, 79, 10, 100, S, "Vasco", 13, 8},
    {"Bruno", 15, 80, 4, 4, S, "Bruno", 11, 9},
    {"Diogo", 15, 89, 5, 6, S, "Diogo", 11, 9},
    {"Filipe", 15, 90, 6, 7, S, "Filipe", 11, 10},
    {"Gonçalo", 15, 99, 8, 8, S, "Gonçalo", 11, 10},
    {"Ivo", 15, 100, 11, 300, S, "Ivo", 11, 11},
    {"Zé", 15, 71, 1, 1, S, "Zé", 11, 8},
};

// Overwrites slots 1 to kSquadSize of a club that FillLeague has already filled. Positions are not
// touched. The table must have at least kSquadSize rows, since it is indexed without a check.
void SetSquad(Team& team) {
  team.name = Utf8ToCp850("Atlético Clube");
  for (int j = 1; j <= kSquadSize; ++j) {
    const RowCase& c = kSquad[static_cast<std::size_t>(j - 1)];
    Player& p = team.players[j];
    p.name = Utf8ToCp850(c.name);
    p.age = static_cast<std::uint8_t>(c.age);
    p.strength = static_cast<std::uint8_t>(c.strength);
    // Table values must fit the narrower types: 255 is the most a season count can hold and 65535
    // the most a total can, and larger ones would wrap silently.
    p.seasonGoals = static_cast<std::uint8_t>(c.seasonGoals);
    p.totalGoals = static_cast<std::uint16_t>(c.totalGoals);
    p.status = c.status;
  }
}

// Expects `text` at (column, row), every cell of it in `colour`.
void ExpectCells(const TestGame& t, int column, int row, const std::string& text, int colour) {
  // Cells are counted on the CP850 form, one byte to a cell. "João Conceição" is 17 bytes in UTF-8
  // but takes 14 cells, so the UTF-8 length would check too far to the right.
  const std::string cp = Utf8ToCp850(text);
  EXPECT_EQ(t.TextAt(column, row, static_cast<int>(cp.size())), text) << "row " << row << ", column " << column;
  for (int c = column; c < column + static_cast<int>(cp.size()); ++c)
    EXPECT_EQ(t.ColourAt(c, row), colour) << "row " << row << ", column " << c << " ('" << text << "')";
}

// Expects blanks at (column, row) for `length` cells.
void ExpectBlank(const TestGame& t, int column, int row, int length) {
  EXPECT_EQ(t.TextAt(column, row, length), std::string(static_cast<std::size_t>(length), ' '))
      << "row " << row << ", column " << column;
}

TEST(ShowSquadTest, ShowsEveryColumnInItsColour) {
  TestGame t;
  FillLeague(t.game.state);
  SetSquad(t.game.state.teams[kSquadTeam]);
  // A full copy taken before drawing, so that the comparison at the end notices a change to any
  // club and not just the one shown.
  const GameState before = t.game.state;
  t.keys.Enter();

  t.Run([](Game& g) { ShowSquad(g, kSquadTeam); });

  EXPECT_EQ(t.Row(1), "Atlético Clube");
  ExpectCells(t, 1, 1, "Atlético Clube", kSquadYellow);
  EXPECT_EQ(t.Row(2), "");
  EXPECT_EQ(t.Row(3), "P  Nome                      Id   For  Gol  TGl  Tit");
  for (auto [column, head] : std::vector<std::pair<int, std::string>>{
           {1, "P"}, {4, "Nome"}, {30, "Id"}, {35, "For"}, {40, "Gol"}, {45, "TGl"}, {50, "Tit"}})
    ExpectCells(t, column, 3, head, kSquadWhite);
  EXPECT_EQ(t.Row(4), "");

  for (int j = 1; j <= kSquadSize; ++j) {
    const RowCase& c = kSquad[static_cast<std::size_t>(j - 1)];
    // Slots 1 to 16 fall on rows 5 to 20, below the heading and its blank row.
    const int row = j + 4;
    SCOPED_TRACE("slot " + std::to_string(j));
    ExpectCells(t, 1, row, std::string(1, PositionOfSlot(j)), kSquadYellow);
    ExpectBlank(t, 2, row, 2);
    ExpectCells(t, 4, row, c.shownName, kSquadWhite);
    const int nameCells = static_cast<int>(Utf8ToCp850(c.shownName).size());
    // The name's field runs from column 4 to 29. The longest name is cut to 25 characters, which
    // leaves 30 - 4 - 25 = 1 blank before the age.
    ExpectBlank(t, 4 + nameCells, row, 30 - 4 - nameCells);
    ExpectCells(t, 30, row, std::to_string(c.age), c.ageColour);
    ExpectBlank(t, 32, row, 3);
    ExpectCells(t, 35, row, std::to_string(c.strength), c.strengthColour);
    ExpectCells(t, 40, row, std::to_string(c.seasonGoals), 2);
    ExpectCells(t, 45, row, std::to_string(c.totalGoals), 10);
    if (c.status == S)
      ExpectCells(t, 50, row, "Titular", 2);
    else
      ExpectCells(t, 50, row, "Suplente", 4);
    // "Suplente" ends in column 57, so these 23 cells reach from there to column 80, the edge of
    // the screen.
    EXPECT_EQ(t.TextAt(58, row, 23), std::string(23, ' '));
  }
  EXPECT_EQ(t.Row(21), "");
  // Both averages drop the fraction: 1079 / 16 is 67.4 and 866 / 11 is 78.7, which rounding would
  // turn into 79.
  EXPECT_EQ(t.Row(22), "Força média dos jogadores: 67, Titulares: 78");
  ExpectCells(t, 1, 22, "Força média dos jogadores: 67, Titulares: 78", kSquadWhite);
  EXPECT_EQ(t.Row(23), "");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.game.state, before) << "the squad screen changes nothing";
}

// With no starters the second average has nothing to divide by, and 0 is expected in its place.
TEST(ShowSquadTest, BeforeAnyFormationTheMarksAreEmptyAndTheStartersAverageIsZero) {
  TestGame t;
  FillLeague(t.game.state, 61);
  t.keys.Enter();
  t.Run([](Game& g) { ShowSquad(g, 2); });
  EXPECT_EQ(t.Row(1), "Clube 2");
  for (int row = 5; row <= 20; ++row) ExpectBlank(t, 50, row, 31);
  EXPECT_EQ(t.Row(5), "G  Jogador 2-1               15   61   0    0");
  EXPECT_EQ(t.Row(22), "Força média dos jogadores: 61, Titulares: 0");
}

TEST(ShowSquadTest, WaitsForEnterOnly) {
  TestGame t;
  FillLeague(t.game.state);
  // The three keys before Enter must be read and ignored, which makes four reads in all.
  t.keys.Keys({'x', key::kEscape, ' ', key::kEnter});
  t.Run([](Game& g) { ShowSquad(g, 1); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.keys.reads, 4);
}

// No keys are scripted, and the screen must equal its earlier copy: the call has to return before
// it draws or waits for anything.
TEST(ShowSquadTest, AClubOutsideTheLeagueShowsNothing) {
  for (int team : {0, 15, 16, 17, -1}) {
    TestGame t;
    FillLeague(t.game.state);
    const Screen before = t.screen;
    t.Run([team](Game& g) { ShowSquad(g, team); });
    EXPECT_EQ(t.screen, before) << "team " << team;
    EXPECT_EQ(t.keys.reads, 0) << "team " << team;
  }
}

// A data set saved with CR CR LF line ends (an editor that added a CR to
// each CR LF) keeps a CR at the end of every line. It is shown as the
// character it is: the listing and the squad rows stay in their columns.
TEST(ShowSquadTest, ADataSetWithCrCrLfLineEndsKeepsItsRowsInPlace) {
  auto crCrLf = [](const std::vector<std::string>& lines) {
    std::string bytes;
    // Reading a line takes off one CR with the LF, and the other stays as the last character of
    // the text.
    for (const std::string& l : lines) bytes += l + "\r\r\n";
    return bytes;
  };
  std::vector<std::string> team{"cc - Duplo", "Liga Dupla"};
  for (int k = 1; k <= kLeagueClubs; ++k) team.push_back("Clube " + std::to_string(k));
  // The first 80 names are all alike and so are the last 80, so every player comes out as "Rui\r
  // Sá\r" whichever names are drawn.
  std::vector<std::string> names(80, "Rui");
  names.resize(160, "Sá"_cp);
  TestGame t;
  t.files.Add("equipas.cc", crCrLf(team));
  t.files.Add("nomes.cc", crCrLf(names));
  t.keys.Line("cc");
  t.Run(NewGame);
  ASSERT_EQ(t.game.state.dataSet, "cc");
  EXPECT_EQ(t.screen.RowText(5), "cc - Duplo\r (Liga Dupla\r)");

  t.keys.Enter();
  t.Run([](Game& g) { ShowSquad(g, 9); });
  EXPECT_EQ(t.screen.RowText(1), "Clube 9\r");
  for (int j = 1; j <= kSquadSize; ++j) {
    const int row = j + 4;
    SCOPED_TRACE("slot " + std::to_string(j));
    ExpectCells(t, 1, row, std::string(1, PositionOfSlot(j)), kSquadYellow);
    // Columns 2 to 29 in raw CP850: two blanks, eight cells of name with each CR taking one, and
    // 18 blanks up to the age.
    EXPECT_EQ(t.screen.TextAt(2, row, 28), std::string("  Rui\r Sá\r"_cp) + std::string(18, ' '));
    // The age is read back from the new game instead of being fixed here; its colour is again age
    // - 4.
    const int age = t.game.state.teams[9].players[j].age;
    ExpectCells(t, 30, row, std::to_string(age), age - 4);
  }
}

// Goals and status are set on the player although the layout omits them, so the comparison of the
// whole row would show them if they were drawn.
TEST(DrawPlayerRowTest, OtherScreensChooseTheirColumnsAndLeaveOutTheRest) {
  TestGame t;
  Player p;
  p.name = "Carlos Mendes";
  p.position = 'M';
  p.age = 16;
  p.strength = 83;
  p.seasonGoals = 4;
  p.totalGoals = 21;
  p.status = SelectionStatus::Starter;
  // Status and goals left out, the name uncut.
  const PlayerRowColumns columns{.position = 5, .name = 8, .age = 35, .strength = 40};
  // Starts from a colour the row does not use, so the final check proves that drawing itself
  // leaves white set.
  t.game.screen.SetColour(3);
  DrawPlayerRow(t.game, p, 7, columns);
  EXPECT_EQ(t.Row(7), "    M  Carlos Mendes" + std::string(14, ' ') + "16   83");
  ExpectCells(t, 5, 7, "M", kSquadYellow);
  ExpectCells(t, 8, 7, "Carlos Mendes", kSquadWhite);
  ExpectCells(t, 35, 7, "16", 12);
  ExpectCells(t, 40, 7, "83", 9);
  EXPECT_EQ(t.game.screen.Colour(), kSquadWhite);
}

}  // namespace
}  // namespace bolanova
