#include "savegame/load_game.hpp"

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/title.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"
#include "savegame/prompts.hpp"
#include "savegame/save_file.hpp"

namespace bolanova {

namespace {
constexpr Colour kNoticeColour = Colour::Yellow;

std::vector<std::string> SaveDirectories(const Game& game) {
  std::vector<std::string> dirs{"."};
  dirs.insert(dirs.end(), game.settings.searchPath.begin(), game.settings.searchPath.end());
  return dirs;
}

// A file that is there but cannot be read: say why and ask again, the game
// in memory untouched.
void ShowReadError(Game& game, const std::string& path, const Cp850String& error) {
  WriteLine(game);
  SetForeground(game, kErrorColour);
  WriteLine(game, FileError(path, error).cp850());
  SetNormalColour(game);
  WaitForEnter(game);
}

// With the extras, a saved game the game cannot run with: why, and the game
// in memory untouched.
void ShowRefusal(Game& game, const std::string& reason) {
  WriteLine(game);
  SetForeground(game, kErrorColour);
  WriteLine(game, "Este jogo gravado não pode ser carregado:"_cp);
  WriteLine(game, reason.substr(0, kScreenColumns - 1));
  SetNormalColour(game);
  WaitForEnter(game);
}

// The game is loaded; a name in it shows '?' where the file held a
// character the game cannot show.
void ShowLackingNotice(Game& game, const std::string& fileName) {
  WriteLine(game);
  SetForeground(game, kNoticeColour);
  WriteLine(game, LackingNotice(fileName));
  SetNormalColour(game);
  WaitForEnter(game);
}
}  // namespace

bool LoadGame(Game& game, LoadCall call) {
  if (!AskSavedGameQuestion(game, "Carregar um jogo"_cp, "Quer carregar um jogo gravado (s/n) : "_cp)) return false;

  std::string reason;  // why the name typed last could not be loaded
  for (;;) {
    const std::optional<std::string> typed = AskSavedGameName(game, "Nome do jogo gravado: "_cp, reason);
    reason.clear();
    // An empty name goes back, as if the answer had been "n": without it a
    // player with no saved game (or who changed his mind) could never leave
    // this prompt, and the game in progress would be lost.
    if (!typed || typed->empty()) return false;
    const std::string& name = *typed;
    // Opened where the search found it, in the current directory or along
    // the search path.
    std::string fileName = name + std::string(kSaveExtension);
    std::string path = FindFile(game.files, DiskName(fileName), SaveDirectories(game));
    // A name on disk that the screen shows with '?' loads when typed as shown.
    bool several = false;
    if (path.empty()) path = ListedSaveShownAs(game, fileName, &several);
    // A game is saved under the first 8 characters of the name typed: typed
    // again whole, it loads from that file (a longer name found as typed, a
    // file another writer named so, comes first).
    if (path.empty() && !several && name.size() > kSaveNameLength) {
      const std::string cut = name.substr(0, kSaveNameLength) + std::string(kSaveExtension);
      path = FindFile(game.files, DiskName(cut), SaveDirectories(game));
      if (path.empty()) path = ListedSaveShownAs(game, cut, &several);
      if (!path.empty() || several) fileName = cut;
    }
    if (path.empty()) {
      if (several)
        reason = fileName + std::string(": há mais de um ficheiro com este nome na lista"_cp);
      else if (name.find('/') != std::string::npos)
        reason = fileName + std::string(": o nome não pode ter /"_cp);
      else if (HasNotRegularFile(game.files, DiskName(fileName), SaveDirectories(game)))
        reason = fileName + ": " + NotRegularFileError().cp850();
      else
        reason = fileName + ": " + NotFoundError().cp850();
      continue;
    }
    // A saved game touched in an editor may come back in UTF-8: it loads
    // the same, and is written in code page 850 again at the next save.
    // Lines after the layout's last are never read (and never refused: other
    // writers' files may carry something there).
    const Result<TextLines> read = ReadTextLines(game.files, path, TextFileLimit(kSaveFileLines));
    if (!read.ok) {
      ShowReadError(game, path, read.error);
      continue;
    }
    const TextLines& file = read.value;
    // Refused as the game always refused it; which line, and why, follows
    // the farewell on standard error.
    if (const Result<> parsed = ParseSaveFile(file.lines, game.state); !parsed.ok) {
      if (!game.settings.extras) QuitGame(game, true, Utf8String(path + ": ") + Utf8String::FromCp850(parsed.error));
      ShowRefusal(game, FileError(path, parsed.error).cp850());
      if (call == LoadCall::FromMenu) return false;
      continue;
    }
    if (file.lacking) ShowLackingNotice(game, fileName);
    // With the extras the game's career is read from beside it (and a
    // career that cannot be read says why itself).
    if (game.settings.extras && game.actions.career.gameLoaded != nullptr) game.actions.career.gameLoaded(game, path);
    return true;
  }
}

}  // namespace bolanova
