/*
 * Plays the end of a season through EndSeason and checks what it leaves behind: the sorted table,
 * the players' ages, the newcomers, the counters of the new season and the screens shown on the
 * way. A test sets up a league after its last matchday, queues keys, name file and random draws in
 * the fakes, runs the season end, then reads the game state and the recorded screens. Whatever the
 * run is to consume must be queued before it starts. Clubs change index during the run, so a club
 * set up at one index may have to be looked for at another.
 */
#include "season/end_season.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "match/match_test_support.hpp"
#include "season/history.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

using test::RowOf;

// All clubs start level and all players are 15, so unless a test changes something the table keeps
// its order and nobody leaves. Matchday 27 means that the 26 matchdays have been played. The
// user's club is the last one, index 14.
struct SeasonEnd : ::testing::Test {
  SeasonEnd() {
    GameState& s = game.state;
    test::FillLeague(s);
    s.matchday = 27;
    s.seasonYear = 2026;
    s.seasonCount = 1;
    s.scoutState = 2;
    s.userTeam = 14;
    AddNameFile();
  }
  // The first 80 lines are first names and the next 80 surnames. A draw of n picks entry n + 1 of
  // its half, so draws of 4 and 9 give "Nome5 Apelido10". The entries count from 1, so the default
  // of 0 blanks no surname. A second call replaces the file made by the constructor.
  void AddNameFile(int emptySurname = 0) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 80; ++i) lines.push_back("Nome" + std::to_string(i));
    for (int i = 1; i <= 80; ++i) lines.push_back(i == emptySurname ? "" : "Apelido" + std::to_string(i));
    t.files.AddLines("nomes.pt", lines);
  }
  // Enter for the opening screen, the table and the contract (the user's club
  // finishing at its index is renewed).
  void Run() {
    // These go behind any keys the test has already queued. A test that needs further Enters, for
    // a promotion of the user's club or an error report, adds them before calling Run.
    t.keys.Enter().Enter().Enter();
    t.Run([this](Game&) { EndSeason(game); });
  }
  // Looks up by present index, not by club: once Run has sorted the table, the same arguments may
  // reach a player of another club.
  Player& At(int club, int slot) { return game.state.teams[club].players[slot]; }

  // Every distinct screen the game showed, in order, and their first rows.
  std::vector<Screen> Shown() const { return t.presenter.Distinct(); }
  std::vector<std::string> FirstRows() const {
    std::vector<std::string> rows;
    for (const Screen& s : Shown()) rows.push_back(RowOf(s, 1));
    return rows;
  }

  TestGame t;
  // Declared after t because members are initialised in order of declaration and this reference
  // binds to a member of t.
  Game& game = t.game;
};

// The sort swaps clubs instead of shifting them. Club 3 goes to index 1 and club 1 takes index 3;
// then club 7 goes to index 2 and club 2 takes index 7. The goals given to At(2, 5) must therefore
// turn up at index 7, slot 5.
TEST_F(SeasonEnd, StepsInOrderAndTheNewSeason) {
  GameState& s = game.state;
  s.teams[3].wins = 5;  // champion: moves to index 1
  s.teams[3].goalsFor = 9;
  s.teams[7].draws = 2;
  s.teams[7].goalsAgainst = 4;
  At(2, 5).seasonGoals = 3;
  At(2, 5).totalGoals = 8;
  s.userTeam = 14;
  At(1, 4).age = 17;  // club 1 finishes 3rd
  Run();
  // The three Enters of Run are enough although a player leaves club 1, because only promotions at
  // the user's club read a key.
  EXPECT_EQ(t.keys.Remaining(), 0u);
  const std::vector<std::string> firsts = FirstRows();
  ASSERT_GE(firsts.size(), 4u);
  EXPECT_EQ(firsts[0], "Fim da época 2026/2027");
  EXPECT_EQ(firsts[1], "Classificação Geral - 26ª Jornada - Época 2026/2027");
  EXPECT_EQ(firsts[2], "Fim de época - Promoções e Despromoções");
  EXPECT_EQ(firsts[3], "Promoções para os séniores");
  // rfind with position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(RowOf(Shown()[3], 3).rfind("Novo jogador no Clube 1: Jogador 1-4 passa a sénior,", 0), 0u);

  EXPECT_EQ(s.matchday, 1);
  EXPECT_EQ(s.seasonYear, 2027);
  EXPECT_EQ(s.seasonCount, 2);
  EXPECT_EQ(s.scoutState, 0);
  EXPECT_EQ(s.teams[1].name, "Clube 3");
  // The slot is that of the season just ended, number 1, and the value is the club's final place.
  EXPECT_EQ(s.teams[1].history[1], 1);
  EXPECT_EQ(s.teams[2].name, "Clube 7");
  EXPECT_EQ(s.teams[3].name, "Clube 1");
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const Team& c = s.teams[i];
    EXPECT_EQ(c.wins + c.draws + c.losses + c.goalsFor + c.goalsAgainst, 0) << i;
    for (const Player& p : c.players) EXPECT_EQ(p.seasonGoals, 0) << i;
  }
  // Pass 2 swapped club 7 up from position 7, and club 2 down there; the
  // total survives the season end.
  EXPECT_EQ(s.teams[7].name, "Clube 2");
  EXPECT_EQ(s.teams[7].players[5].totalGoals, 8);
  EXPECT_EQ(s.teams[4].name, "Clube 4");
  // The screen is left cleared.
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(t.Row(r), "") << r;
}

// A player who is 17 when the season ends is replaced; the others grow a year older. The
// 16-year-old thus turns 17 and stays one more season.
TEST_F(SeasonEnd, AgeingSixteenStaysSeventeenLeaves) {
  At(5, 1).age = 16;
  At(5, 2).age = 17;
  At(5, 3).age = 13;
  Run();
  EXPECT_EQ(At(5, 1).age, 17);
  EXPECT_EQ(At(5, 1).name, "Jogador 5-1");
  EXPECT_EQ(At(5, 3).age, 14);
  EXPECT_NE(At(5, 2).name, "Jogador 5-2");
  // A newcomer's age is 13 plus random(5), so 13 to 17, and he is not aged in the season end that
  // brings him in. The draws are not scripted here, so only the range can be checked.
  EXPECT_GE(At(5, 2).age, 13);
  EXPECT_LE(At(5, 2).age, 17);
  // Everybody else was 15.
  for (int i = 1; i <= kLeagueClubs; ++i)
    for (int q = 1; q <= kSquadSize; ++q)
      if (i != 5 || q > 3) {
        EXPECT_EQ(At(i, q).age, 16) << i << "," << q;
      }
}

// Newcomers are the only users of the generator in a season end: with nobody leaving, not one
// number is drawn.
TEST_F(SeasonEnd, NoSeventeenYearOldNoPromotionScreenNoDraw) {
  Run();
  for (const std::string& first : FirstRows()) EXPECT_NE(first, "Promoções para os séniores");
  EXPECT_TRUE(t.random.draws.empty());
}

TEST_F(SeasonEnd, NewcomerDrawsInOrderAndTheScreen) {
  // Club 1 (the champion of an all-level table stays at index 1), squad
  // average 60: the squad's draw is random(6).
  Player& leaving = At(1, 9);
  leaving.age = 17;
  leaving.seasonGoals = 4;
  leaving.totalGoals = 11;
  leaving.status = SelectionStatus::Starter;
  // In order: first name 5, surname 10, age 13 + 3 = 16, the squad's draw, and the draw whose
  // range depends on the age, 15 for a 16-year-old. Each newcomer takes these five, so a change in
  // their order or number shifts everything drawn after them.
  t.random.Expect(80, 4).Expect(80, 9).Expect(5, 3).Expect(6, 5).Expect(15, 7);
  Run();
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(t.random.draws.size(), 5u);
  const Player& p = At(1, 9);
  EXPECT_EQ(p.name, "Nome5 Apelido10");
  EXPECT_EQ(p.age, 16);
  // The base of 77 belongs to the first place, then come the squad's draw and the age's draw: 89
  // in all.
  EXPECT_EQ(p.strength, 77 + 5 + 7);
  EXPECT_EQ(p.seasonGoals, 0);
  EXPECT_EQ(p.totalGoals, 0);
  // Position and selection status belong to the slot and pass to the newcomer, while both goal
  // counts start again from 0.
  EXPECT_EQ(p.position, 'M');
  EXPECT_EQ(p.status, SelectionStatus::Starter);

  const Screen* promotion = nullptr;
  // Kept in a local because Shown() returns a new vector at each call, and promotion points into
  // this one.
  const std::vector<Screen> screens = Shown();
  for (const Screen& s : screens)
    if (RowOf(s, 1) == "Promoções para os séniores") promotion = &s;
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->At(1, 1).colour, 14);
  EXPECT_EQ(RowOf(*promotion, 2), "");
  EXPECT_EQ(RowOf(*promotion, 3), "Novo jogador no Clube 1: Jogador 1-9 passa a sénior,");
  EXPECT_EQ(RowOf(*promotion, 4), "ele marcou 4 golos esta época, 11 golos no total");
  EXPECT_EQ(RowOf(*promotion, 5), "Entra para seu lugar Nome5 Apelido10 de 16 anos");
  EXPECT_EQ(promotion->At(1, 3).colour, 15);
}

TEST_F(SeasonEnd, LongPromotionLineWrapsAndMovesTheRestDown) {
  // 16 + 16 + 2 + 40 + 16 = 90 characters: the last 10 go onto row 4.
  game.state.teams[1].name = "Desportivo Norte";
  Player& leaving = At(1, 3);
  leaving.name = std::string(40, 'x');
  leaving.age = 17;
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, 0).Expect(6, 0).Expect(5, 0);
  Run();
  const Screen* promotion = nullptr;
  const std::vector<Screen> screens = Shown();
  for (const Screen& s : screens)
    if (RowOf(s, 1) == "Promoções para os séniores") promotion = &s;
  ASSERT_NE(promotion, nullptr);
  // The break falls after exactly 80 characters, 34 + 40 + 6, and not at a word, so row 4 begins
  // with the space before "a". The two lines below then move from rows 4 and 5 to rows 5 and 6.
  EXPECT_EQ(RowOf(*promotion, 3), "Novo jogador no Desportivo Norte: " + std::string(40, 'x') + " passa");
  EXPECT_EQ(RowOf(*promotion, 4), " a sénior,");
  EXPECT_EQ(RowOf(*promotion, 5), "ele marcou 0 golos esta época, 0 golos no total");
  EXPECT_EQ(RowOf(*promotion, 6), "Entra para seu lugar Nome1 Apelido1 de 13 anos");
}

TEST_F(SeasonEnd, EmptySurnameGivesTheFirstNameAlone) {
  AddNameFile(/*emptySurname=*/30);
  At(2, 2).age = 17;
  // First name 80 and the blank surname 30. The name must end without a space. Age and strength do
  // not matter here, so their draws are left unscripted.
  t.random.Expect(80, 79).Expect(80, 29);
  Run();
  EXPECT_EQ(At(2, 2).name, "Nome80");
}

// One newcomer's strength: base of the final place, plus the squad's draw, plus the age's draw, at
// most 100. The bases in the cases fit 80 - 3 * place: 77 for the 1st, 56 for the 8th, 38 for the
// 14th.
struct StrengthCase {
  const char* name;
  int club;            // the club's index, all tallies level
  int squadStrength;   // every player's strength
  int ageDraw;         // random(5)
  int squadDrawRange;  // squad average div 10
  int squadDraw;
  // The range follows the newcomer's age: 5 at 13 or 14, 15 at 15 or 16, 25 at 17.
  int ageRange;
  int ageDrawValue;
  // For example, the champion's best case is 77 + 9 + 24 = 110, capped at 100, and the last club's
  // best at age 13 is 38 + 9 + 4 = 51.
  int expected;
};

class NewcomerStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(NewcomerStrength, BaseByPlacePlusSquadAndAgeDrawsThenClamped) {
  const StrengthCase& c = GetParam();
  TestGame t;
  GameState& s = t.game.state;
  // The average is taken from these strengths before the floor of 35 is applied: a squad of 9
  // gives a range of 9 div 10 = 0, where 35 would give 3.
  test::FillLeague(s, c.squadStrength);
  s.matchday = 27;
  // No case uses club 5, so the newcomer's screen never waits for a key and three Enters suffice.
  s.userTeam = 5;
  std::vector<std::string> lines;
  for (int i = 1; i <= 160; ++i) lines.push_back("N" + std::to_string(i));
  t.files.AddLines("nomes.pt", lines);
  s.teams[c.club].players[16].age = 17;
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, c.ageDraw).Expect(c.squadDrawRange, c.squadDraw);
  t.random.Expect(c.ageRange, c.ageDrawValue);
  t.keys.Enter().Enter().Enter();
  t.Run([](Game& g) { EndSeason(g); });
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(s.teams[c.club].players[16].strength, c.expected);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ranges, NewcomerStrength,
                         ::testing::Values(StrengthCase{"ChampionTopCappedAt100", 1, 100, 4, 10, 9, 25, 24, 100},
                                           StrengthCase{"ChampionLowest", 1, 100, 4, 10, 0, 25, 0, 77},
                                           StrengthCase{"ChampionAverage35Top", 1, 35, 4, 3, 2, 25, 24, 100},
                                           StrengthCase{"ChampionAged13Top", 1, 100, 0, 10, 9, 5, 4, 90},
                                           StrengthCase{"LastClubAged13Average100Top", 14, 100, 0, 10, 9, 5, 4, 51},
                                           StrengthCase{"LastClubAged13Average100Lowest", 14, 100, 0, 10, 0, 5, 0, 38},
                                           StrengthCase{"LastClubAged13Average35Top", 14, 35, 0, 3, 2, 5, 4, 44},
                                           StrengthCase{"LastClubAged14", 14, 35, 1, 3, 1, 5, 3, 42},
                                           StrengthCase{"AgeFifteenDrawsFifteen", 8, 60, 2, 6, 3, 15, 14, 56 + 3 + 14},
                                           StrengthCase{"AgeSixteenDrawsFifteen", 8, 60, 3, 6, 0, 15, 0, 56},
                                           // An injured squad below 10 on average: random(0) is 0.
                                           StrengthCase{"InjuredSquadDrawsNothing", 14, 9, 4, 0, 0, 25, 24, 62}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SeasonEnd, SquadAverageTakenBeforeAnyReplacement) {
  // Club 2: 15 players of 59 and one of 35 average 57, a draw of random(5).
  // Had the first newcomer's 100 been counted, the average would be 61 and
  // the second newcomer's draw random(6).
  for (int q = 1; q <= kSquadSize; ++q) At(2, q).strength = 59;
  At(2, 1).strength = 35;
  At(2, 1).age = 17;
  At(2, 2).age = 17;
  // The leaving players count in the average: (15 * 59 + 35) / 16 = 57. The base at index 2 is 74,
  // so the first newcomer gets 74 + 4 + 24 = 102, capped at 100, and the second 74 + 0 + 0.
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, 4).Expect(5, 4).Expect(25, 24);
  t.random.Expect(80, 1).Expect(80, 1).Expect(5, 4).Expect(5, 0).Expect(25, 0);
  Run();
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(At(2, 1).strength, 100);
  EXPECT_EQ(At(2, 2).strength, 74);
}

TEST_F(SeasonEnd, NewcomerStrengthBaseIsTheFinalPlace) {
  // Club 14 wins the league and club 1 ends last (pass 1 of the sort swaps
  // them): the newcomers get the bases of their new indices, 77 and 38.
  GameState& s = game.state;
  s.teams[14].wins = 9;
  s.userTeam = 7;  // finishes 7th: renewed
  At(14, 5).age = 17;
  At(1, 5).age = 17;
  // The draws go by final index, so this first set belongs to club 14, now at index 1, and the
  // next one to club 1, now at index 14.
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, 0).Expect(6, 0).Expect(5, 0);
  t.random.Expect(80, 1).Expect(80, 1).Expect(5, 0).Expect(6, 0).Expect(5, 0);
  Run();
  EXPECT_EQ(t.random.Remaining(), 0u);
  ASSERT_EQ(s.teams[1].name, "Clube 14");
  ASSERT_EQ(s.teams[14].name, "Clube 1");
  EXPECT_EQ(At(1, 5).name, "Nome1 Apelido1");
  EXPECT_EQ(At(1, 5).strength, 77);
  EXPECT_EQ(At(14, 5).name, "Nome2 Apelido2");
  EXPECT_EQ(At(14, 5).strength, 38);
  // The first 24 characters are just enough to tell the clubs apart: they end in "Clube 14" for
  // one and in "Clube 1:", with the colon, for the other.
  std::vector<std::string> clubs;
  for (const Screen& shown : Shown())
    if (RowOf(shown, 1) == "Promoções para os séniores") clubs.push_back(RowOf(shown, 3).substr(0, 24));
  ASSERT_FALSE(clubs.empty());
  EXPECT_EQ(clubs.front(), "Novo jogador no Clube 14");
  EXPECT_EQ(clubs.back(), "Novo jogador no Clube 1:");
}

TEST_F(SeasonEnd, ShortNameFileGivesEmptyNamesForTheMissingLines) {
  // 80 first names and 5 surnames: surname 6 and after read as empty.
  std::vector<std::string> lines;
  for (int i = 1; i <= 80; ++i) lines.push_back("Nome" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) lines.push_back("Apelido" + std::to_string(i));
  t.files.AddLines("nomes.pt", lines);
  At(3, 1).age = 17;
  At(3, 2).age = 17;
  t.random.Expect(80, 6).Expect(80, 4).Expect(5, 2).Expect(6, 0).Expect(15, 0);  // surname 5: the last line
  t.random.Expect(80, 9).Expect(80, 5).Expect(5, 2).Expect(6, 0).Expect(15, 0);  // surname 6: missing
  Run();
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(At(3, 1).name, "Nome7 Apelido5");
  EXPECT_EQ(At(3, 2).name, "Nome10");

  // 50 lines: first names 51..80 and every surname are missing.
  lines.resize(50);
  t.files.AddLines("nomes.pt", lines);
  // The season end before this one set the matchday back to 1.
  game.state.matchday = 27;
  At(3, 4).age = 17;
  t.random.Expect(80, 60).Expect(80, 0).Expect(5, 2).Expect(6, 0).Expect(15, 0);
  t.keys.Enter().Enter().Enter();
  // Forgets the screens of the first season end, so that Shown() holds only those of the second.
  t.presenter.Clear();
  t.Run([this](Game&) { EndSeason(game); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.random.Remaining(), 0u);
  EXPECT_EQ(At(3, 4).name, "");
  bool shown = false;
  for (const Screen& screen : Shown())
    if (RowOf(screen, 3) == "Novo jogador no Clube 3: Jogador 3-4 passa a sénior,") {
      // The empty name leaves its two neighbouring spaces side by side. The age is 13 + 2.
      EXPECT_EQ(RowOf(screen, 5), "Entra para seu lugar  de 15 anos");
      shown = true;
    }
  EXPECT_TRUE(shown);
}

// The floor only lifts: 0 and 20 become 35, while 35, 36 and 60 stay as they are.
TEST_F(SeasonEnd, StrengthFloorOfThirtyFiveForEveryone) {
  At(6, 3).strength = 20;
  At(6, 4).strength = 35;
  At(6, 5).strength = 36;
  At(6, 6).strength = 0;
  Run();
  EXPECT_EQ(At(6, 3).strength, 35);
  EXPECT_EQ(At(6, 4).strength, 35);
  EXPECT_EQ(At(6, 5).strength, 36);
  EXPECT_EQ(At(6, 6).strength, 35);
  EXPECT_EQ(At(6, 7).strength, 60);
}

TEST_F(SeasonEnd, UsersPromotionsWaitForEnterOthersASecondEach) {
  game.state.userTeam = 4;
  At(4, 1).age = 17;
  At(4, 2).age = 17;
  At(9, 1).age = 17;
  At(12, 16).age = 17;
  At(13, 5).age = 17;
  const std::int64_t start = t.clock.now;
  // Two Enters for the user's two promotions; the others must not read keys.
  t.keys.Enter().Enter().Enter().Enter().Enter();
  t.Run([this](Game&) { EndSeason(game); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  // The clock counts hundredths of a second, so the three promotions at other clubs take at least
  // 300. The upper bound leaves less than three seconds for all other pauses.
  EXPECT_GE(t.clock.now - start, 3 * 100);
  EXPECT_LT(t.clock.now - start, 3 * 100 + 3 * 100);

  std::vector<std::string> promoted;
  const std::vector<Screen> screens = Shown();
  // The prompt in row 24 marks the screens that wait for a key; both must be of the user's club.
  for (const Screen& s : screens)
    if (RowOf(s, 1) == "Promoções para os séniores" && RowOf(s, 24) == "ENTER -> continuar")
      promoted.push_back(RowOf(s, 3).substr(0, 28));
  EXPECT_EQ(promoted, (std::vector<std::string>{"Novo jogador no Clube 4: Jog", "Novo jogador no Clube 4: Jog"}));
}

TEST_F(SeasonEnd, PromotionScreensComeClubByClubSlotBySlot) {
  // Set up out of order on purpose: the screens must follow club index and then slot number,
  // whatever the order here.
  At(9, 7).age = 17;
  At(2, 12).age = 17;
  At(2, 3).age = 17;
  At(14, 1).age = 17;  // the user's club: waits for Enter
  t.keys.Enter();
  Run();
  std::vector<std::string> order;
  const std::vector<Screen> screens = Shown();
  for (const Screen& s : screens)
    if (RowOf(s, 1) == "Promoções para os séniores" && !RowOf(s, 5).empty()) order.push_back(RowOf(s, 3));
  // Each screen once (the user's one is shown again with the prompt).
  std::vector<std::string> distinct;
  // Only neighbours are compared, so a promotion that came back later, out of its turn, would
  // still appear as an extra entry.
  for (const auto& o : order)
    if (distinct.empty() || distinct.back() != o) distinct.push_back(o);
  EXPECT_EQ(distinct, (std::vector<std::string>{"Novo jogador no Clube 2: Jogador 2-3 passa a sénior,",
                                                "Novo jogador no Clube 2: Jogador 2-12 passa a sénior,",
                                                "Novo jogador no Clube 9: Jogador 9-7 passa a sénior,",
                                                "Novo jogador no Clube 14: Jogador 14-1 passa a sénior,"}));
}

TEST_F(SeasonEnd, NewcomerOfSeventeenLeavesAgainNextSeason) {
  At(3, 3).age = 17;
  // A draw of 4 makes the newcomer 17, the oldest he can be, so he is due to leave at the very
  // next season end.
  t.random.Expect(80, 0).Expect(80, 0).Expect(5, 4);
  Run();
  EXPECT_EQ(At(3, 3).age, 17);
  EXPECT_EQ(At(3, 3).name, "Nome1 Apelido1");
  game.state.matchday = 27;
  t.random.Expect(80, 1).Expect(80, 1).Expect(5, 0);
  Run();
  EXPECT_EQ(At(3, 3).name, "Nome2 Apelido2");
  EXPECT_EQ(At(3, 3).age, 13);
  EXPECT_EQ(game.state.seasonCount, 3);
  EXPECT_EQ(game.state.teams[3].history[2], 3);
}

TEST_F(SeasonEnd, UsersNewClubPromotionsWaitForEnter) {
  // The user at index 14 is champion and accepts the offer of club 1, which
  // finishes 2nd: its promotion is the one that waits.
  GameState& s = game.state;
  s.teams[14].wins = 9;
  s.teams[1].wins = 5;
  At(1, 2).age = 17;   // new index 2, the user's club next season
  At(14, 2).age = 17;  // new index 1, the old club: goes by
  // After the opening screen and the table, 's' accepts the offer. The last Enter is for the
  // promotion at index 2, which shows that the user's club is looked up after the change of job.
  t.keys.Enter().Enter().Keys({'s'}).Enter().Enter();
  t.Run([this](Game&) { EndSeason(game); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(s.userTeam, 2);
  EXPECT_EQ(s.teams[2].name, "Clube 1");
  // The place recorded is that of the club he managed during the season, not the 2nd place of his
  // new one.
  EXPECT_EQ(s.managerPlaces[1], 1);
}

TEST_F(SeasonEnd, MissingNameFileUndoesTheWholeSeasonEnd) {
  t.files.files.erase("nomes.pt");
  GameState& s = game.state;
  s.teams[6].wins = 3;
  At(2, 2).age = 17;
  // Taken after the set-up and compared whole. Club 6 would have moved to index 1 and the player
  // of 17 would have been replaced, so any step not undone shows up as a difference.
  const GameState before = s;
  t.keys.Enter();  // the report
  Run();
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(s, before);
  EXPECT_FALSE(t.files.Has("temp.bnv"));
  EXPECT_EQ(t.Row(1), "Não foi possível terminar a época");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(3), "nomes.pt: ficheiro ou directório inexistente");
  EXPECT_EQ(t.Row(5), "O jogo ficou como estava antes do fim da época.");
  EXPECT_EQ(t.Row(6), "Resolva o problema e escolha de novo \"6 - Fim do Campeonato\".");
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");

  // Once the file is back, the season end runs whole.
  AddNameFile();
  // The matchday need not be set again: the undone season end left it at 27.
  Run();
  EXPECT_EQ(s.matchday, 1);
  EXPECT_EQ(s.teams[1].name, "Clube 6");
  EXPECT_EQ(s.seasonCount, 2);
}

// Nobody is 17 here, so this also shows that the name file is read even when no newcomer needs a
// name. The reason given in row 3 follows the error number.
TEST_F(SeasonEnd, UnreadableNameFileReported) {
  t.files.failReads["nomes.pt"] = EACCES;
  const GameState before = game.state;
  t.keys.Enter();
  Run();
  EXPECT_EQ(game.state, before);
  EXPECT_EQ(t.Row(3), "nomes.pt: permissão negada");
}

TEST_F(SeasonEnd, ScratchFileFailureUndoesTheWholeSeasonEnd) {
  // The scratch file is written in every season end, even one in which nobody leaves, so its
  // failure stops this one too.
  t.files.failWrites["temp.bnv"] = ENOSPC;
  game.state.teams[6].wins = 3;
  const GameState before = game.state;
  t.keys.Enter();
  Run();
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(game.state, before);
  EXPECT_EQ(t.Row(3), "temp.bnv: não há espaço livre no disco");
  EXPECT_TRUE(t.random.draws.empty());
}

// Season 65535 uses slot (65535 - 1) % 20 + 1 = 15. The next count does not fit in 16 bits and
// must not wrap to 0; it has to be a value that still leads to slot 16. The year stays at its
// maximum, yet the title shows the year after it, which needs a type wider than 32 bits.
TEST_F(SeasonEnd, CountAndYearAtTheTopOfTheirRanges) {
  game.state.seasonCount = 65535;
  game.state.seasonYear = std::numeric_limits<std::int32_t>::max();
  Run();
  EXPECT_EQ(game.state.teams[1].history[15], 1);
  EXPECT_NE(game.state.seasonCount, 0);
  EXPECT_EQ(HistorySlot(game.state.seasonCount), 16);
  EXPECT_EQ(game.state.seasonYear, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Cp850ToUtf8(Shown()[0].RowText(1)), "Fim da época 2147483647/2147483648");
}

TEST_F(SeasonEnd, SeasonsPast255KeepTheRing) {
  // Slots 15, 16 and 15 again: 275 comes 20 seasons after 255 and so shares its slot. The first
  // two lie on either side of the limit of one byte.
  for (int season : {255, 256, 275}) {
    TestGame u;
    test::FillLeague(u.game.state);
    u.game.state.matchday = 27;
    u.game.state.userTeam = 3;
    u.game.state.seasonCount = static_cast<std::uint16_t>(season);
    std::vector<std::string> lines(160, "X");
    u.files.AddLines("nomes.pt", lines);
    u.keys.Enter().Enter().Enter();
    u.Run([](Game& g) { EndSeason(g); });
    const int slot = (season - 1) % 20 + 1;
    EXPECT_EQ(u.game.state.managerPlaces[slot], 3) << season;
    EXPECT_EQ(u.game.state.seasonCount, season + 1);
  }
}

// With the extras the other clubs' promotions come together on one summary
// once all are drawn; the user's club's still come one by one, each waiting
// for Enter. The draws and the new season are the original's.
struct SeasonEndWithExtras : SeasonEnd {
  void Ages() {
    At(14, 2).age = 17;  // the user's club
    At(1, 9).age = 17;
    At(1, 9).name = "Bartolomeu Fonseca Albuquerque de Sá";  // 36 characters: cut on the summary
    At(1, 9).seasonGoals = 12;
    At(1, 9).totalGoals = 345;
    At(5, 3).age = 17;
  }
};

TEST_F(SeasonEndWithExtras, OneSummaryOfTheOtherClubsAfterTheUsersOwn) {
  // The original first, from the same state and the same generator.
  Ages();
  const GameState start = game.state;
  t.keys.Enter();  // the user's promotion, after the three of Run
  Run();
  const GameState originalEnd = game.state;
  const auto originalDraws = t.random.draws;

  game.state = start;
  t.random.draws.clear();
  // Both runs must start from the same point of the generator; otherwise the comparison of draws
  // and end states would fail for no fault of the extras.
  t.random.Seed(12345);
  t.presenter.Clear();
  // The run without extras paused for the other clubs' promotions, and those pauses must not be
  // counted below.
  t.clock.sleeps = 0;
  game.settings.extras = true;
  // Three as in Run, one for the user's promotion and one for the summary.
  t.keys.Enter().Enter().Enter().Enter().Enter();
  t.Run([this](Game&) { EndSeason(game); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.random.draws, originalDraws);
  EXPECT_TRUE(game.state == originalEnd);

  const std::vector<std::string> firsts = FirstRows();
  ASSERT_GE(firsts.size(), 5u);
  EXPECT_EQ(firsts[3], "Promoções para os séniores");
  // Clubs 1 and 5 come before club 14 in the draws, but their players are held back for the
  // summary, so the user's own promotion is shown first.
  EXPECT_EQ(RowOf(Shown()[3], 3), "Novo jogador no Clube 14: Jogador 14-2 passa a sénior,");
  EXPECT_EQ(firsts[4], "Promoções para os séniores nas outras equipas");
  const Screen summary = Shown()[4];  // a copy: Shown() is made anew
  EXPECT_EQ(summary.At(1, 1).colour, 14);
  EXPECT_EQ(RowOf(summary, 2), "");
  EXPECT_EQ(
      RowOf(summary, 3),
      test::Placed(
          {{1, "Equipa"}, {18, "Passa a sénior"}, {41, "Gol"}, {45, "TGl"}, {51, "Entra para seu lugar"}, {76, "Id"}}));
  const Player& first = game.state.teams[1].players[9];
  const Player& second = game.state.teams[5].players[3];
  // The leaving player's name is cut to 22 characters, columns 18 to 39, which keeps a blank
  // before the goals in column 41.
  EXPECT_EQ(RowOf(summary, 4), test::Placed({{1, "Clube 1"},
                                             {18, "Bartolomeu Fonseca Alb"},
                                             {41, "12"},
                                             {45, "345"},
                                             {51, first.name.str()},
                                             {76, std::to_string(first.age)}}));
  EXPECT_EQ(RowOf(summary, 5), test::Placed({{1, "Clube 5"},
                                             {18, "Jogador 5-3"},
                                             {41, "0"},
                                             {45, "0"},
                                             {51, second.name.str()},
                                             {76, std::to_string(second.age)}}));
  EXPECT_EQ(RowOf(summary, 6), "");
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(summary.At(1, r).colour, 15) << r;
  EXPECT_EQ(RowOf(summary, 24), "ENTER -> continuar");
  // Nothing went by on a pause of a second.
  EXPECT_EQ(t.clock.sleeps, 0);
}

TEST_F(SeasonEndWithExtras, AsManyPagesAsItTakes) {
  game.settings.extras = true;
  for (int club = 1; club <= 13; ++club)
    for (int slot = 1; slot <= 2; ++slot) At(club, slot).age = 17;  // 26, none at the user's club 14
  // Three as in Run and one for each of the two pages; the user's club has no promotion of its own
  // here.
  t.keys.Enter().Enter().Enter().Enter().Enter();
  t.Run([this](Game&) { EndSeason(game); });
  EXPECT_EQ(t.keys.Remaining(), 0u);
  const std::vector<Screen> shown = Shown();
  const Screen* page1 = nullptr;
  const Screen* page2 = nullptr;
  for (const Screen& s : shown) {
    if (RowOf(s, 1) == "Promoções para os séniores nas outras equipas (1/2)") page1 = &s;
    if (RowOf(s, 1) == "Promoções para os séniores nas outras equipas (2/2)") page2 = &s;
  }
  ASSERT_NE(page1, nullptr);
  ASSERT_NE(page2, nullptr);
  EXPECT_EQ(RowOf(*page1, 4).substr(0, 25), "Clube 1          Jogador ");
  // A page holds 19 promotions, in rows 4 to 22. With two per club, the 19th is the first of club
  // 10, and the other 7 fill rows 4 to 10 of the second page.
  EXPECT_EQ(page1->TextAt(18, 22, 11), "Jogador 10-");
  EXPECT_EQ(page1->TextAt(18, 4, 10), "Jogador 1-");
  EXPECT_EQ(RowOf(*page1, 23), "");
  // The 20th promotion opens the second page: club 10's second, then 11..13.
  EXPECT_EQ(page2->TextAt(18, 4, 12), "Jogador 10-2");
  EXPECT_EQ(page2->TextAt(18, 10, 12), "Jogador 13-2");
  EXPECT_EQ(RowOf(*page2, 11), "");
}

}  // namespace
}  // namespace bolanova
