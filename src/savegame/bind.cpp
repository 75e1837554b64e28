#include "savegame/bind.hpp"

#include "savegame/load_game.hpp"
#include "savegame/save_game.hpp"

namespace bolanova {
void BindSavegame(Actions& actions) {
  actions.saveGame = SaveGame;
  actions.saveUnderName = SaveUnderName;
  actions.loadGame = [](Game& game) { return LoadGame(game, LoadCall::AtStart); };
  BindMenuItem(actions, 'G', [](Game& game) { SaveGame(game); });
  BindMenuItem(actions, 'C', [](Game& game) { LoadGame(game, LoadCall::FromMenu); });
}
}  // namespace bolanova
