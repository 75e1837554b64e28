/*
 * Builds the messages for a squad change from the player records as they stand at the call. When
 * the newcomer reuses the leaver's slot, WriteLeaver must run before the slot is overwritten, or
 * it reports the wrong name and goals.
 */
#include "core/replacement.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

void WriteLeaver(Game& game, const Team& club, const Player& leaver, std::string_view why) {
  WriteLine(game, "Novo jogador no " + club.name.str() + ": " + leaver.name.str() + std::string(why));
  WriteLine(game, "ele marcou " + std::to_string(leaver.seasonGoals) + std::string(" golos esta época, "_cp) +
                      std::to_string(leaver.totalGoals) + " golos no total");
}

void WriteNewcomer(Game& game, const Player& newcomer) {
  WriteLine(game, "Entra para seu lugar " + newcomer.name.str() + " de " + std::to_string(newcomer.age) + " anos");
}

}  // namespace bolanova
