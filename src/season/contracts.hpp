#pragma once
// "Fim de época - Promoções e Despromoções": the board judges the season by
// the club's final place against its index (its place of the season before).

#include <cstdint>

#include "core/game.hpp"

namespace bolanova {

enum class ContractOutcome : std::uint8_t { Offer = 0, Renewal = 1, Dismissal = 2 };

// From the final place and the club's index alone: better than the index
// brings an offer from the club at index `place`, the same place a renewal,
// worse a dismissal and a move to the club at index `place`.
constexpr ContractOutcome DecideContract(int place, int userTeam) {
  return place < userTeam    ? ContractOutcome::Offer
         : place == userTeam ? ContractOutcome::Renewal
                             : ContractOutcome::Dismissal;
}

// Tells the user the decision (asking only about an offer) and sets
// userClubName to the club the user coaches next season; returns that club's
// index. Changes neither teams nor userTeam.
int OfferContract(Game& game, ContractOutcome outcome, int place);

}  // namespace bolanova
