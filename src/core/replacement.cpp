/*
 * Writes the messages of a squad change: the leaver with his goals, then the newcomer. WriteLeaver
 * reads the player as he stands, so it must run before the newcomer overwrites that record.
 */
#include "core/replacement.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

// Written in pieces because the club and the player each have a screen role.
void WriteLeaver(Game& game, const Team& club, const Player& leaver, std::string_view why) {
  Write(game, "Novo jogador no ");
  WriteAs(game, ScreenRole::PromotedClub, club.name);
  Write(game, ": ");
  WriteAs(game, ScreenRole::PromotedPlayer, leaver.name);
  WriteLine(game, why);
  WriteLine(game, "ele marcou " + std::to_string(leaver.seasonGoals) + std::string(" golos esta época, "_cp) +
                      std::to_string(leaver.totalGoals) + " golos no total");
}

void WriteNewcomer(Game& game, const Player& newcomer) {
  WriteLine(game, "Entra para seu lugar " + newcomer.name.str() + " de " + std::to_string(newcomer.age) + " anos");
}

}  // namespace bolanova
