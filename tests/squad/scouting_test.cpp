/*
 * Runs the scouting screen on scripted keys, random draws and a name file, then checks the screen
 * text, the game state and the record of what was drawn and awaited. A visit with no candidate
 * reads the name file and makes six draws, shows the offer and, if it is accepted, asks which
 * squad slot the newcomer takes. The value in scoutState carries the result between visits: no
 * candidate, one on offer, or a player signed. Draws must be scripted before the screen runs and
 * in the order the code asks for them, and their bounds depend on the squad as it stands when they
 * are scripted.
 */
#include "squad/scouting.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

constexpr char kNameFile[] = "nomes.pt";

// "Nome1".."Nome80", then "Apelido1".."Apelido80".
std::vector<std::string> NameFileLines() {
  std::vector<std::string> lines;
  // Both halves count from 1, so a name tells which draw picked it: draw 6 of 80 gives "Nome7".
  // First name n sits at index n - 1 and surname n at index 79 + n, which the tests that blank or
  // lengthen a line rely on.
  for (int i = 1; i <= 80; ++i) lines.push_back("Nome" + std::to_string(i));
  for (int i = 1; i <= 80; ++i) lines.push_back("Apelido" + std::to_string(i));
  return lines;
}

// Each test gets a fresh league and a readable name file, so a test only sets up what differs from
// that. State carries over between several Scout() calls within one test.
struct ScoutingTest : ::testing::Test {
  ScoutingTest() {
    test::FillLeague(t.game.state);
    t.files.AddLines(kNameFile, NameFileLines());
  }
  GameState& state() { return t.game.state; }
  // Looks the club up through userTeam on every call, so a test that changes userTeam must do so
  // before it touches the squad.
  Team& userClub() { return state().teams[state().userTeam]; }
  // Scripts the draws of one candidate: first name, surname, age 13..17,
  // squad slot 1..16 for his group, then the squad-average and age draws.
  void ExpectCandidate(int first, int surname, int age, int slot, int squadDraw, int ageDraw) {
    // The bound of the age draw grows with age: 5 up to 14, 15 for 15 and 16, 25 for 17. A
    // 17-year-old can therefore gain 0 to 24, a 13-year-old only 0 to 4.
    const int spread = age <= 14 ? 5 : age <= 16 ? 15 : 25;
    int average = 0;
    // The average is taken here, not when the candidate is drawn, so squad strengths have to be in
    // place before this call, or at least must not move the average into another ten afterwards.
    for (const Player& p : userClub().players) average += p.strength;
    average /= 16;
    // Arguments count from 1 but draws from 0, hence the subtractions: slot 16 is scripted as draw
    // 15 of 16, and age 17 as draw 4 of 5.
    t.random.Expect(80, first - 1).Expect(80, surname - 1).Expect(5, age - 13).Expect(16, slot - 1);
    // Two integer divisions give the squad bound: a strength sum of 1015 makes an average of 63
    // and then a bound of 6. An average below 10 gives a bound of 0, which is scripted all the
    // same.
    t.random.Expect(average / 10, squadDraw).Expect(spread, ageDraw);
  }
  void Scout() { t.Run(ScoutPlayer); }
  TestGame t;
};

Player MakePlayer(std::string_view name, int strength, char position, int age, int seasonGoals, int totalGoals,
                  SelectionStatus status) {
  // Takes plain ints and narrows them to the field widths, so strength, age and seasonGoals must
  // stay within 255 and totalGoals within 65535.
  Player p;
  p.name = name;
  p.strength = static_cast<std::uint8_t>(strength);
  p.position = position;
  p.age = static_cast<std::uint8_t>(age);
  p.seasonGoals = static_cast<std::uint8_t>(seasonGoals);
  p.totalGoals = static_cast<std::uint16_t>(totalGoals);
  p.status = status;
  return p;
}

// ---- DrawCandidate ---------------------------------------------------------

struct ScoutingStrengthCase {
  // Becomes part of the test name, so each label must be unique and hold only letters, digits or
  // underscores.
  const char* label;
  int userTeam;
  int squadStrength;  // every player of the user's club
  int age;
  int squadDraw;
  int ageDraw;
  int expected;
};

// The expected values fit 75 - 3 x club, plus both draws, held between 35 and 100. Club 1 starts
// at 72, and 72 + 8 + 24 = 104 is cut to 100. Club 14 starts at 33, so a sum of 2 just reaches 35
// and a sum of 3 gives 36. Club 5 gives 60 + 5 + 14 = 79.
const ScoutingStrengthCase kStrengthCases[] = {
    {"Club14FloorAtSumTwo", 14, 60, 13, 1, 1, 35},
    {"Club14FloorAtZero", 14, 60, 14, 0, 0, 35},
    {"Club14AboveFloor", 14, 60, 13, 2, 1, 36},
    {"Club1CapAt104", 1, 90, 17, 8, 24, 100},
    {"Club1Base", 1, 90, 17, 0, 0, 72},
    {"Club1JustBelowCap", 1, 90, 15, 8, 14, 94},
    {"Club5Age16", 5, 65, 16, 5, 14, 79},
    {"WeakSquadDrawsFromNothing", 7, 9, 13, 0, 4, 58},
};

// GoogleTest finds this through the type's namespace and prints the label for a failing case,
// instead of the raw bytes of the struct.
void PrintTo(const ScoutingStrengthCase& c, std::ostream* os) { *os << c.label; }

class CandidateStrength : public ScoutingTest, public ::testing::WithParamInterface<ScoutingStrengthCase> {};

TEST_P(CandidateStrength, FollowsClubPlaceSquadAndAge) {
  const ScoutingStrengthCase& c = GetParam();
  // The order matters: userTeam selects the club whose strengths are set next, and ExpectCandidate
  // then reads those strengths for its bound.
  state().userTeam = static_cast<std::uint8_t>(c.userTeam);
  for (Player& p : userClub().players) p.strength = static_cast<std::uint8_t>(c.squadStrength);
  ExpectCandidate(3, 4, c.age, 1, c.squadDraw, c.ageDraw);
  const Result<> drawn = DrawCandidate(t.game);
  ASSERT_TRUE(drawn.ok) << drawn.error;
  // An empty script shows that no expected draw was left out, and the count of six that none was
  // made beyond them.
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(t.random.draws.size(), 6u);
  EXPECT_EQ(state().candidate.strength, c.expected);
  EXPECT_EQ(state().candidate.age, c.age);
}

INSTANTIATE_TEST_SUITE_P(Cases, CandidateStrength, ::testing::ValuesIn(kStrengthCases),
                         [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(ScoutingTest, SquadAverageDropsTheRemainderBeforeItsDraw) {
  // 15 x 63 + 70 = 1015: average 63, so the draw is random(6).
  for (Player& p : userClub().players) p.strength = 63;
  userClub().players[16].strength = 70;
  // Written out by hand, so the bound of 6 does not come from the helper's own division. The draws
  // are first name 1, surname 1, age 13 and slot 1, then 5 from the squad and 4 from the age.
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, 0).Expect(16, 0).Expect(6, 5).Expect(5, 4);
  ASSERT_TRUE(DrawCandidate(t.game).ok);
  EXPECT_EQ(state().candidate.strength, 72 + 5 + 4);
}

TEST_F(ScoutingTest, PositionFollowsTheDrawnSlot) {
  const std::string expected = "GGDDDDDMMMMMAAAA";
  // DrawCandidate is called directly, without the screen's check of scoutState, so each pass
  // replaces the candidate of the pass before.
  for (int slot = 1; slot <= 16; ++slot) {
    ExpectCandidate(1, 1, 13, slot, 0, 0);
    ASSERT_TRUE(DrawCandidate(t.game).ok);
    EXPECT_EQ(state().candidate.position, expected[static_cast<std::size_t>(slot - 1)]) << "slot " << slot;
  }
}

TEST_F(ScoutingTest, CandidateIsNamedAndStartsWithoutGoals) {
  // Leftovers from an earlier candidate. Without them the zero checks below would pass even if the
  // draw never cleared these fields.
  state().candidate.seasonGoals = 9;
  state().candidate.totalGoals = 900;
  state().candidate.status = SelectionStatus::Starter;
  ExpectCandidate(7, 12, 16, 9, 0, 0);
  ASSERT_TRUE(DrawCandidate(t.game).ok);
  const Player& c = state().candidate;
  EXPECT_EQ(c.name, std::string_view("Nome7 Apelido12"));
  EXPECT_EQ(c.position, 'M');
  EXPECT_EQ(c.seasonGoals, 0);
  EXPECT_EQ(c.totalGoals, 0);
  EXPECT_EQ(c.status, SelectionStatus::NotSelected);
}

TEST_F(ScoutingTest, EmptySurnameGivesOneWordAndEmptyFirstNameALeadingBlank) {
  std::vector<std::string> lines = NameFileLines();
  lines[1] = "";       // first name 2
  lines[80 + 4] = "";  // surname 5
  // Takes the place of the list the fixture added under the same name. The two candidates scripted
  // next are used up in order, one by each DrawCandidate call.
  t.files.AddLines(kNameFile, lines);
  ExpectCandidate(3, 5, 13, 1, 0, 0);
  ExpectCandidate(2, 6, 13, 1, 0, 0);
  ASSERT_TRUE(DrawCandidate(t.game).ok);
  // The joining blank is dropped when the surname is empty but kept when only the first name is,
  // so the two cases are not mirror images.
  EXPECT_EQ(state().candidate.name, std::string_view("Nome3"));
  ASSERT_TRUE(DrawCandidate(t.game).ok);
  EXPECT_EQ(state().candidate.name, std::string_view(" Apelido6"));
}

// ---- The offer ------------------------------------------------------------

TEST_F(ScoutingTest, OfferShowsTheCandidateRow) {
  ExpectCandidate(10, 20, 17, 14, 3, 10);  // 72 + 3 + 10 = 85
  // The "x" is not an answer and is skipped; the capital "N" declines and ends the visit.
  t.keys.Type("xN");
  Scout();
  EXPECT_EQ(t.Row(1), "Captações");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(2), "");
  EXPECT_EQ(t.TextAt(1, 3, 1), "P");
  EXPECT_EQ(t.TextAt(4, 3, 4), "Nome");
  EXPECT_EQ(t.TextAt(30, 3, 2), "Id");
  EXPECT_EQ(t.TextAt(35, 3, 3), "For");
  EXPECT_EQ(t.ColourAt(4, 3), 15);
  EXPECT_EQ(t.TextAt(1, 5, 1), "A");
  EXPECT_EQ(t.ColourAt(1, 5), 14);
  // The name column runs from cell 4 to cell 29. The 16 letters are followed by 10 blanks up to
  // the age at column 30.
  EXPECT_EQ(t.TextAt(4, 5, 26), "Nome10 Apelido20          ");
  EXPECT_EQ(t.ColourAt(4, 5), 15);
  EXPECT_EQ(t.TextAt(30, 5, 3), "17 ");
  EXPECT_EQ(t.ColourAt(30, 5), 13);
  EXPECT_EQ(t.TextAt(35, 5, 3), "85 ");
  EXPECT_EQ(t.ColourAt(35, 5), 9);
  EXPECT_EQ(t.Row(10), "Quer contratar este jogador (s/n) :");
  EXPECT_EQ(t.ColourAt(1, 10), 15);
  EXPECT_EQ(state().scoutState, kCandidateOnOffer);
  EXPECT_EQ(t.keys.awaits.back().Words(), "keys sSnN") << "the screen ended on the offer's answer";
}

// The same candidate comes back after "n" and after "0" without the NameFile
// being read again: it is gone after the first draw.
TEST_F(ScoutingTest, UnsignedCandidateStaysOnOfferAllWeek) {
  ExpectCandidate(5, 6, 15, 4, 2, 7);
  t.keys.Type("n");
  Scout();
  const Player first = state().candidate;
  const std::size_t draws = t.random.draws.size();
  t.files.files.clear();

  // Accepts the offer, then backs out of the swap with "0". The candidate came from slot 4, a
  // defender, so that prompt takes 3 to 7 besides "0".
  t.keys.Type("s0");
  Scout();
  EXPECT_EQ(state().candidate, first);
  EXPECT_EQ(state().scoutState, kCandidateOnOffer);
  EXPECT_EQ(t.keys.awaits.back().Words(), "keys 034567 fold") << "the screen ended on the swap's answer";

  t.keys.Type("N");
  Scout();
  EXPECT_EQ(state().candidate, first);
  EXPECT_EQ(t.random.draws.size(), draws);
  EXPECT_EQ(t.TextAt(4, 5, 15), "Nome5 Apelido6 ");
  EXPECT_EQ(t.TextAt(30, 5, 2), "15");
  EXPECT_EQ(t.TextAt(1, 5, 1), "D");
}

// ---- The swap screen ------------------------------------------------------

TEST(SwapKeys, EachGroupTakesOnlyItsSlotsInEitherCase) {
  struct Group {
    char position;
    std::string keys;  // accepted besides "0", in slot order
    int firstSlot;
  };
  const Group groups[] = {{'G', "12", 1}, {'D', "34567", 3}, {'M', "89ABC", 8}, {'A', "DEFG", 13}};
  for (const Group& g : groups) {
    // Going past 255 also tries codes that are not single characters; they must be refused like
    // any other stray key.
    for (int key = 0; key < 300; ++key) {
      // -1 stands for a refused key, 0 for leaving without a swap, and anything else is the slot.
      // For a midfielder "b" is the fourth of "89ABC", so slot 8 + 3 = 11.
      int expected = -1;
      if (key == '0') expected = 0;
      for (std::size_t i = 0; i < g.keys.size(); ++i) {
        const char k = g.keys[i];
        const char lower = k >= 'A' && k <= 'Z' ? static_cast<char>(k - 'A' + 'a') : k;
        if (key == k || key == lower) expected = g.firstSlot + static_cast<int>(i);
      }
      EXPECT_EQ(SwapKeySlot(g.position, key), expected) << g.position << " key " << key;
    }
  }
}

// The swap prompt says what it takes: "0" and the slots of the candidate's
// group, either case; it takes exactly the keys SwapKeySlot gives a slot.
TEST_F(ScoutingTest, TheSwapPromptSaysExactlyTheKeysItTakes) {
  struct Group {
    int slot;  // the candidate's drawn slot, which fixes his group
    char position;
    const char* words;
  };
  const Group groups[] = {{1, 'G', "keys 012 fold"},
                          {3, 'D', "keys 034567 fold"},
                          {8, 'M', "keys 089ABC fold"},
                          {13, 'A', "keys 0DEFG fold"}};
  for (const Group& g : groups) {
    // Without this reset the second pass would find the first candidate still on offer, and the
    // draws scripted for the new one would stay unused.
    state().scoutState = kNoCandidate;
    ExpectCandidate(1, 1, 13, g.slot, 0, 0);
    t.keys.Type("s0");
    Scout();
    const auto& awaits = t.keys.awaits;
    ASSERT_FALSE(awaits.empty());
    EXPECT_EQ(awaits.back().Words(), g.words) << g.position;
    // Compares the set of keys the prompt announced with SwapKeySlot key by key, so the two cannot
    // drift apart unnoticed.
    for (int k = 1; k <= key::kOther; ++k)
      EXPECT_EQ(awaits.back().View().Takes(k), SwapKeySlot(g.position, k) >= 0) << g.position << " key " << k;
  }
}

TEST_F(ScoutingTest, SwapScreenListsTheSquadAndMarksTheGroup) {
  ExpectCandidate(1, 1, 13, 3, 0, 0);  // a defender
  Team& club = userClub();
  club.players[2].age = 17;
  // The squad bound was already scripted above, so this strength must not lift the squad average
  // into another ten.
  club.players[2].strength = 100;
  club.players[2].seasonGoals = 3;
  club.players[2].totalGoals = 40000;
  club.players[1].status = SelectionStatus::Starter;
  club.players[15].status = SelectionStatus::Substitute;
  t.keys.Type("s");
  // "2" and "a" name real slots, but a goalkeeper's and a midfielder's, so a defender's prompt
  // refuses them; "H" is past the last slot. Only the final "0" ends the wait.
  t.keys.Keys({'2', 'a', 'H', 27, 13, key::kLeft, '0'});
  Scout();
  EXPECT_EQ(t.Row(1), "Clube 1");
  EXPECT_EQ(t.ColourAt(1, 1), 15);
  struct Head {
    int column;
    int cells;
    const char* text;
  };
  const Head heads[] = {{1, 3, "Nº "},   {5, 2, "P "},    {8, 5, "Nome "}, {35, 3, "Id "},
                        {40, 4, "For "}, {45, 4, "Gol "}, {50, 4, "TGl "}, {55, 3, "Tit"}};
  for (const Head& h : heads) EXPECT_EQ(t.TextAt(h.column, 3, h.cells), h.text);
  const std::string keys = "123456789ABCDEFG";
  for (int j = 1; j <= 16; ++j) {
    const int row = j + 4;
    EXPECT_EQ(t.TextAt(1, row, 1), keys.substr(static_cast<std::size_t>(j - 1), 1));
    EXPECT_EQ(t.TextAt(3, row, 1), "-");
    // Slots that the candidate may take have a yellow dash; the others have colour 4.
    EXPECT_EQ(t.ColourAt(3, row), j >= 3 && j <= 7 ? 14 : 4) << "slot " << j;
    EXPECT_EQ(t.TextAt(5, row, 1), std::string(1, PositionOfSlot(j)));
    EXPECT_EQ(t.ColourAt(5, row), 14);
    // For slots 1 to 9 the twelfth cell is a blank, which shows that the name ends there; from
    // slot 10 the name fills all twelve.
    EXPECT_EQ(t.TextAt(8, row, 12), "Jogador 1-" + std::to_string(j) + (j < 10 ? " " : ""));
    EXPECT_EQ(t.ColourAt(8, row), 15);
  }
  // Slot 2: age 17, strength 100, goals.
  EXPECT_EQ(t.TextAt(35, 6, 2), "17");
  EXPECT_EQ(t.ColourAt(35, 6), 13);
  EXPECT_EQ(t.TextAt(40, 6, 3), "100");
  EXPECT_EQ(t.ColourAt(40, 6), 11);
  EXPECT_EQ(t.TextAt(45, 6, 1), "3");
  EXPECT_EQ(t.ColourAt(45, 6), 2);
  EXPECT_EQ(t.TextAt(50, 6, 5), "40000");
  EXPECT_EQ(t.ColourAt(50, 6), 10);
  EXPECT_EQ(t.TextAt(35, 7, 2), "15");
  EXPECT_EQ(t.ColourAt(35, 7), 11);
  EXPECT_EQ(t.ColourAt(40, 7), 7);
  EXPECT_EQ(t.TextAt(55, 5, 8), "Titular ");
  EXPECT_EQ(t.ColourAt(55, 5), 2);
  EXPECT_EQ(t.TextAt(55, 19, 8), "Suplente");
  EXPECT_EQ(t.ColourAt(55, 19), 4);
  // Slot 2 has neither mark, so its last column must be blank, not show leftovers.
  EXPECT_EQ(t.TextAt(55, 6, 8), "        ");
  // Slot 16 carries no mark: the prompt stands on row 22.
  EXPECT_EQ(t.Row(22), "Jogador a trocar (0 - Nenhum) :");
  EXPECT_EQ(t.Row(23), "");
  EXPECT_EQ(t.ColourAt(1, 22), 15);
  // "2", "a", "H" and the others were ignored; "0" left without a change.
  EXPECT_EQ(state().scoutState, kCandidateOnOffer);
  EXPECT_EQ(club.players[2].name, std::string_view("Jogador 1-2"));
  EXPECT_EQ(t.keys.awaits.back().Words(), "keys 034567 fold") << "the screen ended on the swap's answer";
}

// A 40-character name (the cheat that renames a player gives one) is cut
// one cell before the next column, as on the squad screen: the numbers
// after it stay readable.
TEST_F(ScoutingTest, LongNamesAreCutToTheirColumn) {
  const std::string forty = "Bartolomeu Fernandes Albuquerque Pereira";
  ASSERT_EQ(forty.size(), 40u);
  userClub().players[4].name = forty;
  userClub().players[4].age = 14;
  userClub().players[4].strength = 42;
  userClub().players[4].status = SelectionStatus::Starter;
  ExpectCandidate(1, 1, 14, 3, 0, 0);
  t.keys.Type("s0");
  Scout();
  // Names start at column 8 and ages at column 35. That leaves 27 cells: 26 for the name and one
  // blank at column 34.
  EXPECT_EQ(t.Row(8), "4 - D  " + forty.substr(0, 26) + " 14   42   0    0    Titular");
  EXPECT_EQ(t.TextAt(34, 8, 1), " ");
}

TEST_F(ScoutingTest, ALongCandidateNameIsCutBeforeHisAge) {
  std::vector<std::string> lines = NameFileLines();
  // 25 + 1 + 14 makes a 40-character name. The offer has 26 cells before the age, so 25 are shown
  // and the surname vanishes entirely.
  lines[0] = std::string(25, 'P');
  lines[80] = std::string(14, 'S');
  t.files.AddLines(kNameFile, lines);
  ExpectCandidate(1, 1, 15, 3, 0, 0);
  t.keys.Type("n");
  Scout();
  EXPECT_EQ(t.TextAt(4, 5, 26), std::string(25, 'P') + " ");
  EXPECT_EQ(t.TextAt(30, 5, 2), "15");
}

TEST_F(ScoutingTest, PromptMovesDownWhenSlotSixteenIsMarked) {
  for (SelectionStatus mark : {SelectionStatus::Starter, SelectionStatus::Substitute}) {
    userClub().players[16].status = mark;
    // Makes the second pass draw a new candidate instead of offering the one left from the first.
    state().scoutState = kNoCandidate;
    ExpectCandidate(1, 1, 13, 16, 0, 0);
    t.keys.Type("s0");
    Scout();
    EXPECT_EQ(t.Row(23), "Jogador a trocar (0 - Nenhum) :");
    EXPECT_EQ(t.Row(22), "");
  }
}

TEST_F(ScoutingTest, SigningReplacesTheSlotAndKeepsItsLineUpMark) {
  ExpectCandidate(11, 22, 14, 1, 4, 3);  // goalkeeper, 72 + 4 + 3 = 79
  Team& club = userClub();
  club.players[2] = MakePlayer("Velho Guarda", 66, 'G', 17, 2, 300, SelectionStatus::Starter);
  t.keys.Type("S");
  // The candidate is a goalkeeper, so the slots of the other groups are refused in either case and
  // "2" is the first key that counts.
  t.keys.Keys({'3', '9', 'A', 'g', '2'});
  t.keys.Enter();
  Scout();
  EXPECT_EQ(t.Row(1), "Novo jogador no Clube 1: Velho Guarda foi dispensado,");
  EXPECT_EQ(t.Row(2), "ele marcou 2 golos esta época, 300 golos no total");
  EXPECT_EQ(t.Row(3), "Entra para seu lugar Nome11 Apelido22 de 14 anos");
  EXPECT_EQ(t.ColourAt(1, 1), 15);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  // The newcomer brings his own age, strength, letter and zero goals, but takes over the Starter
  // mark of the man he replaces, so the line-up keeps its size.
  const Player expected = MakePlayer("Nome11 Apelido22", 79, 'G', 14, 0, 0, SelectionStatus::Starter);
  EXPECT_EQ(club.players[2], expected);
  EXPECT_EQ(state().scoutState, kPlayerSigned);
  EXPECT_EQ(t.keys.awaits.back().Words(), "enter") << "the screen ended on the newcomer's notice";
  int starters = 0;
  for (const Player& p : club.players) starters += p.status == SelectionStatus::Starter;
  EXPECT_EQ(starters, 1);  // only the mark the slot already had
}

TEST_F(ScoutingTest, ForwardSignedWithLowerCaseLetter) {
  ExpectCandidate(1, 2, 13, 13, 0, 0);
  // Here "d" is the key of slot 13, not the letter of the defenders.
  t.keys.Type("sd");
  t.keys.Enter();
  Scout();
  EXPECT_EQ(userClub().players[13].name, std::string_view("Nome1 Apelido2"));
  EXPECT_EQ(userClub().players[13].position, 'A');
}

TEST_F(ScoutingTest, AfterASigningTheWeekIsClosed) {
  ExpectCandidate(1, 2, 13, 8, 0, 0);
  t.keys.Type("sc");
  t.keys.Enter();
  Scout();
  ASSERT_EQ(state().scoutState, kPlayerSigned);
  // Taken after the signing, so both later visits are measured against the closed week.
  const GameState before = state();
  const std::size_t draws = t.random.draws.size();
  for (int visit = 0; visit < 2; ++visit) {
    // The "s" must be ignored, as there is no offer to accept; only Enter leaves the refusal.
    t.keys.Keys({'s', 13});
    Scout();
    EXPECT_EQ(t.Row(1), "Captações");
    EXPECT_EQ(t.ColourAt(1, 1), 14);
    EXPECT_EQ(t.Row(2), "");
    EXPECT_EQ(t.Row(3), "Já não pode captar mais jogadores esta semana");
    EXPECT_EQ(t.ColourAt(1, 3), 15);
    EXPECT_EQ(t.Row(24), "ENTER -> continuar");
    GameState after = state();
    // Leaves menuKey out of the comparison, so a visit may change that field and no other.
    after.menuKey = before.menuKey;
    EXPECT_EQ(after, before);
    EXPECT_EQ(t.keys.awaits.back().Words(), "enter") << "the screen ended on the refusal";
  }
  EXPECT_EQ(t.random.draws.size(), draws);
  // A played round sets the state back to 0: a new candidate is drawn.
  state().scoutState = kNoCandidate;
  ExpectCandidate(30, 31, 13, 1, 0, 0);
  t.keys.Type("n");
  Scout();
  EXPECT_EQ(state().candidate.name, std::string_view("Nome30 Apelido31"));
}

struct StateCase {
  const char* label;
  std::uint8_t from;
  const char* keys;
  std::uint8_t to;
  // True when the visit must draw a new candidate, which holds only for the cases that start from
  // 0.
  bool draws;
  const char* lastAwaited;  // what the screen waited for last
};
const StateCase kStateCases[] = {
    {"NewWeekDeclined", 0, "n", 1, true, "keys sSnN"},
    {"NewWeekNoSwap", 0, "s0", 1, true, "keys 012 fold"},
    {"NewWeekSigned", 0, "s1\r", 2, true, "enter"},
    {"OfferDeclined", 1, "N", 1, false, "keys sSnN"},
    {"OfferNoSwap", 1, "S0", 1, false, "keys 012 fold"},
    {"OfferSigned", 1, "s2\r", 2, false, "enter"},
    {"Closed", 2, "\r", 2, false, "enter"},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.label; }

class ScoutStates : public ScoutingTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ScoutStates, Move) {
  const StateCase& c = GetParam();
  state().scoutState = c.from;
  // Planted in every case. Visits starting from 1 offer this goalkeeper as he is, while those
  // starting from 0 replace him with one drawn for slot 2, so the swap prompt takes the same keys
  // in both.
  state().candidate = MakePlayer("Guarda Redes", 50, 'G', 15, 0, 0, SelectionStatus::NotSelected);
  if (c.draws) ExpectCandidate(1, 1, 15, 2, 0, 0);
  state().menuKey = '9';
  t.keys.Type(c.keys);
  Scout();
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(state().scoutState, c.to);
  // A full set of six draws or none at all: a candidate already on offer, or a closed week, must
  // not use up random numbers.
  EXPECT_EQ(t.random.draws.size(), c.draws ? 6u : 0u);
  EXPECT_EQ(t.keys.awaits.back().Words(), c.lastAwaited);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoutStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& tp) { return std::string(tp.param.label); });

// ---- A NameFile that cannot be read ---------------------------------------

TEST_F(ScoutingTest, UnreadableNameFileLeavesTheGameUntouched) {
  struct Case {
    const char* label;
    bool present;
    int readError;
    const char* row4;
    bool other = false;  // a directory or a FIFO of the name
  };
  const Case cases[] = {{"missing", false, 0, "nomes.pt: ficheiro ou directório inexistente"},
                        {"unreadable", true, EIO, "nomes.pt: erro de entrada/saída"},
                        {"not a file", false, 0, "nomes.pt: não é um ficheiro normal", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Clears all three sources of failure, so that one case does not leak into the next; the first
    // case needs nothing more, since an empty set of files is its whole setup.
    t.files.files.clear();
    t.files.failReads.clear();
    t.files.others.clear();
    if (c.other) t.files.others.insert(kNameFile);
    if (c.present) {
      t.files.AddLines(kNameFile, NameFileLines());
      t.files.failReads[kNameFile] = c.readError;
    }
    state().scoutState = kNoCandidate;
    state().candidate = MakePlayer("Antigo", 50, 'D', 15, 0, 0, SelectionStatus::NotSelected);
    state().menuKey = '9';
    const GameState before = state();
    // The first two keys would accept an offer and pick a slot if the screen went on; the error
    // notice must skip them and wait for Enter.
    t.keys.Keys({'s', '1', 13});
    Scout();
    EXPECT_EQ(t.keys.Remaining(), 0u);
    EXPECT_EQ(t.Row(1), "Captações");
    EXPECT_EQ(t.Row(3), "Não foi possível ler o ficheiro de nomes:");
    EXPECT_EQ(t.Row(4), c.row4);
    EXPECT_EQ(t.Row(24), "ENTER -> continuar");
    // The file has to be read before the first draw, so a failed read leaves the random sequence
    // where it was.
    EXPECT_TRUE(t.random.draws.empty());
    GameState after = state();
    EXPECT_EQ(t.keys.awaits.back().Words(), "enter") << "the screen ended on the error";
    after.menuKey = before.menuKey;
    // The old candidate and scoutState both survive the failure, which is why a later visit can
    // still draw for the same week.
    EXPECT_EQ(after, before);
  }
  // Once the file is back, the week's candidate is drawn as usual.
  t.files.failReads.clear();
  t.files.others.clear();
  t.files.AddLines(kNameFile, NameFileLines());
  ExpectCandidate(4, 4, 13, 1, 0, 0);
  t.keys.Type("n");
  Scout();
  EXPECT_EQ(state().scoutState, kCandidateOnOffer);
  EXPECT_EQ(state().candidate.name, std::string_view("Nome4 Apelido4"));
}

}  // namespace
}  // namespace bolanova
