#include "savegame/save_game.hpp"

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "platform/cp850.hpp"
#include "savegame/prompts.hpp"
#include "savegame/save_file.hpp"

namespace bolanova {

namespace {
constexpr Colour kNoticeColour = Colour::Yellow;

// A message on one row: never wrapped onto the Enter prompt.
std::string CutToRow(std::string text) {
  constexpr auto kRow = static_cast<std::size_t>(kScreenColumns);
  if (text.size() >= kRow) text.resize(kRow - 1);
  return text;
}
}  // namespace

bool IsSaveName(std::string_view name) {
  // A name of blanks alone is taken for no name: "   .sav" would show in
  // the list as nothing.
  if (name.find_first_not_of(' ') == std::string_view::npos || name == "." || name == "..") return false;
  // A backslash is an ordinary character on this system, but a player used
  // to other systems who types one means a directory.
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

bool SaveGame(Game& game) {
  if (!AskSavedGameQuestion(game, "Gravar o jogo"_cp, "Quer gravar o jogo (s/n) : "_cp)) return true;
  return SaveUnderName(game) != SaveOutcome::Failed;
}

SaveOutcome SaveUnderName(Game& game) {
  std::string name;
  do {
    const std::optional<std::string> typed = AskSavedGameName(game, "Nome do jogo a gravar: "_cp);
    // An empty name leaves as Esc does: the way back of a keyboard that has
    // no Esc (a phone's), as at the load prompt.
    if (!typed || (game.settings.extras && typed->empty())) return SaveOutcome::Left;
    name = *typed;
    if (name.size() > kSaveNameLength) name.resize(kSaveNameLength);
  } while (!IsSaveName(name));

  const std::string fileName = name + std::string(kSaveExtension);
  // Written to a temporary file and renamed over the old one: a failure
  // half way leaves the earlier save of this name whole.
  const Result<Written> written = game.files.WriteLines(DiskName(fileName), SaveFileLines(game.state));
  WriteLine(game);
  if (!written.ok) {
    SetForeground(game, kErrorColour);
    WriteLine(game, std::string("O jogo não foi gravado: "_cp) + fileName + ": " + written.error.cp850());
    SetNormalColour(game);
    WaitForEnter(game);
    return SaveOutcome::Failed;
  }
  WriteLine(game, std::string("Jogo gravado -> "_cp) + fileName);
  // The file is in place; only the system could not confirm it on the disk.
  if (!written.value.synced) {
    SetForeground(game, kNoticeColour);
    WriteLine(game, CutToRow(std::string("O disco pode ainda não o ter: "_cp) + written.value.syncError.cp850()));
    SetNormalColour(game);
  }
  // With the extras the career goes beside it (and says so itself if it
  // cannot).
  if (game.settings.extras && game.actions.career.gameSaved != nullptr)
    game.actions.career.gameSaved(game, DiskName(fileName));
  WaitForEnter(game);
  return SaveOutcome::Saved;
}

}  // namespace bolanova
