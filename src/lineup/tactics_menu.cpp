#include "lineup/tactics_menu.hpp"

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kFirstLineRow = 3;  // formation n sits on row n + 2
constexpr int kPromptRow = 24;

// The formation (1..10) a key picks, 0 for any other key. A letter key is
// taken in both cases.
int FormationOfKey(int key) {
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  for (int n = 1; n <= kFormations; ++n)
    if (ShapeOf(n).key == key) return n;
  return 0;
}
}  // namespace

void ChooseTactics(Game& game) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteAt(game, 1, 1, "Tácticas de jogo"_cp);
  SetNormalColour(game);
  for (int n = 1; n <= kFormations; ++n) WriteAt(game, 1, kFirstLineRow + n - 1, ShapeOf(n).menuLine);

  // The key is the menu's own: menuKey keeps the main menu's.
  int formation = 0;
  while (formation == 0) {
    WriteAt(game, 1, kPromptRow, "Escolha : "_cp);
    formation = FormationOfKey(ReadKey(game));
  }
  ApplyFormation(game, game.state.userTeam, formation);
}

}  // namespace bolanova
