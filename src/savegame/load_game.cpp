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

bool LoadGame(Game& game) {
  if (!AskSavedGameQuestion(game, "Carregar um jogo"_cp, "Quer carregar um jogo gravado (s/n) : "_cp)) return false;

  for (;;) {
    const std::string name = AskSavedGameName(game, "Nome do jogo gravado: "_cp);
    // An empty name goes back, as if the answer had been "n": without it a
    // player with no saved game (or who changed his mind) could never leave
    // this prompt, and the game in progress would be lost.
    if (name.empty()) return false;
    // Opened where the search found it, in the current directory or along
    // the search path.
    const std::string path = FindFile(game.files, DiskName(name + std::string(kSaveExtension)), SaveDirectories(game));
    if (path.empty()) continue;
    // A saved game touched in an editor may come back in UTF-8: it loads
    // the same, and is written in code page 850 again at the next save.
    const TextLines file = ReadTextLines(game.files, path);
    if (!file.ok) {
      ShowReadError(game, path, file.error);
      continue;
    }
    if (!ParseSaveFile(file.lines, game.state)) QuitGame(game, true);
    if (file.lacking) ShowLackingNotice(game, name + std::string(kSaveExtension));
    return true;
  }
}

}  // namespace bolanova
