#include "core/title.hpp"

#include <utility>

#include "core/console.hpp"
#include "core/version.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr auto kProductName = "Bolanova"_cp;

// "Versão 1.1"
std::string VersionLine() { return std::string("Versão "_cp) + kGameVersion; }

// A credit's line: its label, text and end, or an empty line where the
// build gave no such credit, so that the other lines keep their rows.
std::string CreditLine(std::string_view label, const std::string& credit, std::string_view end = {}) {
  if (credit.empty()) return {};
  return std::string(label) + credit + std::string(end);
}

void ShowFarewell(Game& game) {
  ClearScreen(game);
  WriteLine(game, std::string("Obrigado por jogar Bolanova v"_cp) + kGameVersion);
  WriteLine(game);
  WriteLine(game, CreditLine("Visite o website "_cp, game.settings.website, " para actualizações"_cp));
  WriteLine(game);
  WriteLine(game, std::string("Programado por "_cp) + game.settings.author);
}

// Counts one byte as one cell, which holds for code page 850 but not UTF-8. The 8 characters of
// "Bolanova" start at column 40 - 4 = 36. A text of 80 or more would start at column 0 or less.
void WriteCentred(Game& game, int row, std::string_view text) {
  GotoXY(game, 40 - static_cast<int>(text.size() / 2), row);
  Write(game, text);
}
}  // namespace

void ShowTitle(Game& game) {
  ClearScreen(game);
  SetHighlightColour(game);
  game.screen.SetRole(ScreenRole::Title);
  WriteCentred(game, 10, kProductName);
  game.screen.SetRole(ScreenRole::Text);
  WriteCentred(game, 12, VersionLine());
  WriteCentred(game, 14, std::string("Programado por "_cp) + game.settings.author);
  SetNormalColour(game);
  WaitForEnter(game);
}

void ShowAbout(Game& game) {
  StartScreen(game, "Acerca do jogo:"_cp);
  WriteLine(game);
  SetHighlightColour(game);
  WriteLine(game, kProductName);
  WriteLine(game);
  SetForeground(game, Colour::LightMagenta);
  WriteLine(game, VersionLine());
  WriteLine(game);
  WriteLine(game, std::string("Programado por "_cp) + game.settings.author);
  WriteLine(game);
  SetForeground(game, Colour::LightRed);
  WriteLine(game, CreditLine("Website: "_cp, game.settings.website));
  WriteLine(game);
  WriteLine(game, CreditLine("E-Mail: "_cp, game.settings.email));
  SetNormalColour(game);
  WaitForEnter(game);
}

namespace {
// With the extras the quit screen's question is the only one: "s" goes to
// the name prompt at once. Esc there, or at the question, goes back to the
// game. False when the game goes on.
bool AskOnceToSave(Game& game) {
  const char k = ReadChoice(game, "sSnN", {.keepInMenuKey = true, .escapeLeaves = true});
  if (k == key::kEscape) return false;
  if (k == 'n' || k == 'N') return true;
  return game.actions.saveUnderName == nullptr || game.actions.saveUnderName(game) == SaveOutcome::Saved;
}
}  // namespace

void QuitGame(Game& game, bool savedGameRejected, Utf8String report) {
  if (!savedGameRejected) {
    StartScreen(game, "Gravar o jogo"_cp);
    WriteLine(game);
    Write(game, "Quer gravar o jogo (s/n) : "_cp);
    if (game.settings.extras && !AskOnceToSave(game)) return;
    while (!game.settings.extras) {
      int k = ReadKey(game, Awaited::OneOf("sSnN"));
      if (k <= 0 || k >= 256) continue;
      game.state.menuKey = static_cast<char>(k);
      if (k == 's' || k == 'S') {
        if (game.actions.saveGame != nullptr && !game.actions.saveGame(game)) return;
      }
      char m = game.state.menuKey;
      if (m == 's' || m == 'n' || m == 'S' || m == 'N') break;
    }
  }
  ShowFarewell(game);
  if (savedGameRejected) {
    SetForeground(game, Colour::Red);
    WriteLine(game);
    WriteLine(game, "Não brinque com os jogos gravados..."_cp);
    SetNormalColour(game);
  }
  WaitSeconds(game, 2);
  throw GameExit{0, std::move(report)};
}

void LeaveGame(Game& game) {
  ShowFarewell(game);
  WaitSeconds(game, 2);
  throw GameExit{0, {}};
}

}  // namespace bolanova
