/*
 * Shows the board's verdict and settles which club the user coaches next. The outcome comes in
 * already decided; the user has a say only in an offer. The chosen name goes to userClubName and
 * the index is returned, while userTeam stays for the caller to move once the table is reordered.
 */
#include "season/contracts.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

int OfferContract(Game& game, ContractOutcome outcome, int place) {
  GameState& s = game.state;
  const std::string own = s.teams[s.userTeam].name.str();
  // Clubs still stand in last season's order: index 5 finishing 3rd deals with the club at index
  // 3.
  const std::string other = s.teams[place].name.str();
  int next = s.userTeam;

  ClearScreen(game);
  SetHighlightColour(game);
  WriteLineAs(game, ScreenRole::Title, "Fim de época - Promoções e Despromoções"_cp);
  SetNormalColour(game);
  // The lines follow one another, so a long club name wraps onto the next
  // row instead of being written over.
  switch (outcome) {
    case ContractOutcome::Offer:
      WriteLine(game, std::string("Parabéns! Graças à óptima época que fez no "_cp) + own);
      WriteLine(game, std::string("a direcção do "_cp) + other + " ofereceu-lhe um contrato");
      WriteLine(game, "para a próxima época!"_cp);
      WriteLine(game);
      Write(game, "Aceita (s/n) : ");
      if (AskYesNo(game)) next = place;
      // A refused offer leaves next at userTeam, so the user's own club name is stored.
      s.userClubName = next == s.userTeam ? own : other;
      break;
    case ContractOutcome::Renewal:
      // The renewal letter has always spelt it "direccção".
      WriteLine(game, std::string("A direccção do "_cp) + own + " decidiu dar-lhe um novo");
      WriteLine(game, "contrato, válido por mais uma época."_cp);
      s.userClubName = own;
      break;
    case ContractOutcome::Dismissal:
      WriteLine(game, std::string("Devido ao mau campeonato que fez no "_cp) + own +
                          std::string(", a direcção decidiu dispensá-lo."_cp));
      WriteLine(game, "O " + other + std::string(" decidiu contratá-lo para a próxima época."_cp));
      s.userClubName = other;
      next = place;
      break;
  }
  WaitForEnter(game);
  return next;
}

}  // namespace bolanova
