/*
 * Finds unsaved progress by comparing whole save-file texts, so each check writes the state out
 * afresh.
 */
#include "savegame/kept_game.hpp"

#include "savegame/save_file.hpp"

namespace bolanova {

KeptGame::KeptGame(const GameState& state) : state_(state), kept_(SaveFileLines(state)) {}

void KeptGame::Keep() { kept_ = SaveFileLines(state_); }

bool KeptGame::Unsaved() const { return SaveFileLines(state_) != kept_; }

}  // namespace bolanova
