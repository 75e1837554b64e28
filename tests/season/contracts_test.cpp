/*
 * Checks how the user's contract is decided from the final place and how the contract screen
 * carries the decision out. DecideContract is tested as a comparison of two numbers. OfferContract
 * runs against a simulated screen and keyboard: keys are queued first, the call is made, and then
 * the returned index, the drawn rows and the state are read. The returned index is the user's club
 * for next season; userTeam keeps its old value, so the caller has to apply the result.
 */
#include "season/contracts.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

// A place better than the club's index brings an offer, the same place a renewal and a worse one a
// dismissal: index 10 finishing 9th, 10th and 11th gives the three in turn.
TEST(DecideContract, FromThePlaceAndTheIndexAlone) {
  struct Case {
    int place, userTeam;
    ContractOutcome outcome;
  };
  const Case cases[] = {
      {5, 10, ContractOutcome::Offer},      {9, 10, ContractOutcome::Offer},     {1, 2, ContractOutcome::Offer},
      {10, 10, ContractOutcome::Renewal},   {1, 1, ContractOutcome::Renewal},    {14, 14, ContractOutcome::Renewal},
      {11, 10, ContractOutcome::Dismissal}, {12, 3, ContractOutcome::Dismissal}, {14, 13, ContractOutcome::Dismissal}};
  for (const Case& c : cases) EXPECT_EQ(DecideContract(c.place, c.userTeam), c.outcome) << c.place << "/" << c.userTeam;
  // Index 1 cannot be bettered and index 14 cannot be missed, so no place may bring the first an
  // offer or the last a dismissal.
  for (int place = 1; place <= kLeagueClubs; ++place) {
    EXPECT_NE(DecideContract(place, 1), ContractOutcome::Offer) << place;
    EXPECT_NE(DecideContract(place, 14), ContractOutcome::Dismissal) << place;
  }
}

struct ContractScreen : ::testing::Test {
  ContractScreen() {
    test::FillLeague(t.game.state);
    // A known menuKey tells a screen that read an answer from one that left the key alone.
    t.game.state.menuKey = '6';
  }
  int Offer(ContractOutcome outcome, int place) {
    int next = 0;
    t.Run([&](Game& g) { next = OfferContract(g, outcome, place); });
    return next;
  }
  TestGame t;
};

TEST_F(ContractScreen, OfferAcceptedMovesToTheOfferingClub) {
  t.game.state.userTeam = 10;
  // Compared at the end: accepting an offer must leave the clubs as they were.
  const auto teams = t.game.state.teams;
  t.keys.Keys({'s'}).Enter();
  EXPECT_EQ(Offer(ContractOutcome::Offer, 5), 5);
  EXPECT_EQ(t.Row(1), "Fim de época - Promoções e Despromoções");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.Row(2), "Parabéns! Graças à óptima época que fez no Clube 10");
  EXPECT_EQ(t.Row(3), "a direcção do Clube 5 ofereceu-lhe um contrato");
  EXPECT_EQ(t.Row(4), "para a próxima época!");
  EXPECT_EQ(t.Row(5), "");
  EXPECT_EQ(t.Row(6), "Aceita (s/n) :");
  // Row drops trailing blanks, so the space after the colon needs a fixed-width read.
  EXPECT_EQ(t.TextAt(1, 6, 15), "Aceita (s/n) : ");
  for (int r : {2, 3, 4, 6}) EXPECT_EQ(t.ColourAt(1, r), 15) << r;
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.game.state.userClubName, "Clube 5");
  EXPECT_EQ(t.game.state.menuKey, 's');
  EXPECT_EQ(t.game.state.userTeam, 10);
  EXPECT_EQ(t.game.state.teams, teams);
}

TEST_F(ContractScreen, OfferAnswerKeys) {
  struct Case {
    std::vector<int> keys;
    bool accepted;
    char menuKey;
  };
  const Case cases[] = {{{'S'}, true, 'S'},
                        {{'n'}, false, 'n'},
                        {{'N'}, false, 'N'},
                        // Keys other than s, S, n, N are ignored.
                        {{'x', 13, 27, 'y', '1', 'n'}, false, 'n'},
                        {{'a', 13, 's'}, true, 's'}};
  for (const Case& c : cases) {
    // A fresh game for each case, since the club name and menuKey left by one answer would spoil
    // the next.
    TestGame u;
    test::FillLeague(u.game.state);
    u.game.state.userTeam = 10;
    for (int k : c.keys) u.keys.Keys({k});
    u.keys.Enter();
    int next = 0;
    u.Run([&](Game& g) { next = OfferContract(g, ContractOutcome::Offer, 5); });
    // No key left over shows that the ignored ones were read and dropped before the answer, and
    // that Enter closed the screen.
    EXPECT_EQ(u.keys.Remaining(), 0u);
    EXPECT_EQ(next, c.accepted ? 5 : 10);
    EXPECT_EQ(u.game.state.userClubName, c.accepted ? "Clube 5" : "Clube 10");
    EXPECT_EQ(u.game.state.menuKey, c.menuKey);
  }
}

TEST_F(ContractScreen, RenewalAsksNothing) {
  t.game.state.userTeam = 1;
  // Only the Enter of the prompt: a question would run out of keys.
  t.keys.Enter();
  EXPECT_EQ(Offer(ContractOutcome::Renewal, 1), 1);
  EXPECT_EQ(t.Row(2), "A direccção do Clube 1 decidiu dar-lhe um novo");
  EXPECT_EQ(t.Row(3), "contrato, válido por mais uma época.");
  EXPECT_EQ(t.Row(4), "");
  EXPECT_EQ(t.game.state.userClubName, "Clube 1");
  EXPECT_EQ(t.game.state.menuKey, '6');
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST_F(ContractScreen, DismissalMovesWithoutAsking) {
  t.game.state.userTeam = 3;
  t.keys.Enter();
  EXPECT_EQ(Offer(ContractOutcome::Dismissal, 12), 12);
  EXPECT_EQ(t.Row(2), "Devido ao mau campeonato que fez no Clube 3, a direcção decidiu dispensá-lo.");
  EXPECT_EQ(t.Row(3), "O Clube 12 decidiu contratá-lo para a próxima época.");
  EXPECT_EQ(t.game.state.userClubName, "Clube 12");
  EXPECT_EQ(t.game.state.userTeam, 3);
  EXPECT_EQ(t.game.state.menuKey, '6');
}

TEST_F(ContractScreen, ALineOfExactlyEightyCharactersLeavesNoEmptyRowUnderIt) {
  t.game.state.userTeam = 3;
  t.game.state.teams[3].name = "Lusitano FC";  // 11 characters: the line is 80 long
  t.keys.Enter();
  Offer(ContractOutcome::Dismissal, 12);
  // The fixed text takes 69 columns, so the name fills row 2 to its last column, and the next
  // sentence must still start on row 3.
  EXPECT_EQ(t.Row(2), "Devido ao mau campeonato que fez no Lusitano FC, a direcção decidiu dispensá-lo.");
  EXPECT_EQ(t.Row(3), "O Clube 12 decidiu contratá-lo para a próxima época.");
  EXPECT_EQ(t.Row(4), "");
}

TEST_F(ContractScreen, LongClubNameWrapsInsteadOfBeingOverwritten) {
  t.game.state.userTeam = 3;
  t.game.state.teams[3].name = "Desportivo Norte";  // 16 characters: the line is 85 long
  t.keys.Enter();
  Offer(ContractOutcome::Dismissal, 12);
  // 69 + 16 = 85: 80 characters fit on row 2, the last five go to row 3 in the middle of a word,
  // and the second sentence moves down to row 4.
  EXPECT_EQ(t.Row(2), "Devido ao mau campeonato que fez no Desportivo Norte, a direcção decidiu dispens");
  EXPECT_EQ(t.Row(3), "á-lo.");
  EXPECT_EQ(t.Row(4), "O Clube 12 decidiu contratá-lo para a próxima época.");
}

}  // namespace
}  // namespace bolanova
