#pragma once
// The lines that tell of a player who leaves a squad and of the newcomer who
// takes his slot: the same words for a scouted signing and a promotion to
// the seniors.

#include <string_view>

#include "core/game.hpp"

namespace bolanova {

// "Novo jogador no <club>: <name><why>" and the goals he leaves with, each
// ended by a line break. `why` is code page 850, with its leading blank.
void WriteLeaver(Game& game, const Team& club, const Player& leaver, std::string_view why);

// "Entra para seu lugar <name> de <age> anos", ended by a line break.
void WriteNewcomer(Game& game, const Player& newcomer);

}  // namespace bolanova
