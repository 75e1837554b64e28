#include "lineup/tactics_menu.hpp"

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kFirstLineRow = 3;  // formation n sits on row n + 2

// The formation (1..10) a key picks, 0 for any other key. A letter key is
// taken in both cases.
int FormationOfKey(int key) {
  key = key::Capital(key);
  for (int n = 1; n <= kFormations; ++n)
    if (ShapeOf(n).key == key) return n;
  return 0;
}

// The keys of the ten formations, in menu order.
constexpr std::array<char, kFormations> kFormationKeys = [] {
  std::array<char, kFormations> keys{};
  for (int n = 1; n <= kFormations; ++n) keys[static_cast<std::size_t>(n - 1)] = ShapeOf(n).key;
  return keys;
}();
}  // namespace

void ChooseTactics(Game& game) {
  StartScreen(game, "Tácticas de jogo"_cp);
  for (int n = 1; n <= kFormations; ++n) WriteAt(game, 1, kFirstLineRow + n - 1, ShapeOf(n).menuLine);

  // The key is the menu's own: menuKey keeps the main menu's.
  ChoiceOptions choice;
  choice.prompt = "Escolha : "_cp;
  choice.foldCase = true;
  choice.escapeLeaves = true;
  const char k = ReadChoice(game, std::string_view(kFormationKeys.data(), kFormationKeys.size()), choice);
  if (k == key::kEscape) return;  // the line-up stays as it was
  const int formation = FormationOfKey(k);
  ApplyFormation(game, game.state.userTeam, formation);
}

}  // namespace bolanova
