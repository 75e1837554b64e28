/*
 * Installs saving and loading both as direct actions and as menu items, where LoadGame's result is
 * dropped.
 */
#include "savegame/bind.hpp"

#include "savegame/load_game.hpp"
#include "savegame/save_game.hpp"

namespace bolanova {
void BindSavegame(Actions& actions) {
  actions.saveGame = SaveGame;
  actions.loadGame = LoadGame;
  BindMenuItem(actions, 'G', [](Game& game) { SaveGame(game); });
  BindMenuItem(actions, 'C', [](Game& game) { LoadGame(game); });
}
}  // namespace bolanova
