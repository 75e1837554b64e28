/*
 * Fills the game's save and load actions; the load action is wrapped to pass LoadCall::AtStart.
 */
#include "savegame/bind.hpp"

#include "savegame/load_game.hpp"
#include "savegame/save_game.hpp"

namespace bolanova {
void BindSavegame(Actions& actions) {
  actions.saveGame = SaveGame;
  actions.saveUnderName = SaveUnderName;
  actions.loadGame = [](Game& game) { return LoadGame(game, LoadCall::AtStart); };
}
}  // namespace bolanova
