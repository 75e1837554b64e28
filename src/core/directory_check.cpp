#include "core/directory_check.hpp"

#include <string>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
// A path longer than three rows keeps its end, where its own name is.
constexpr std::size_t kLongestPath = 3 * kScreenColumns - 3;
constexpr int kPathRow = 6;
}  // namespace

void CheckCurrentDirectory(Game& game) {
  const DirectoryProbe probe = game.files.ProbeCurrentDirectory();
  if (probe.writable) return;
  std::string path = Utf8ToCp850(probe.path);
  if (path.size() > kLongestPath) path = "..." + path.substr(path.size() - kLongestPath);

  ClearScreen(game);
  SetHighlightColour(game);
  WriteAt(game, 1, 1, "Atenção"_cp);
  SetNormalColour(game);
  WriteAt(game, 1, 3, "Os jogos gravados e o fim de cada época precisam de um directório onde o"_cp);
  WriteAt(game, 1, 4, "jogo possa escrever, e no directório actual não é possível escrever:"_cp);
  // The path a row at a time, from row 6.
  int row = kPathRow;
  for (std::size_t at = 0; at < path.size(); at += kScreenColumns)
    WriteAt(game, 1, row++, path.substr(at, kScreenColumns));
  WriteAt(game, 1, row + 1, probe.error.cp850());
  WriteAt(game, 1, row + 3, "Pode jogar na mesma, mas para gravar o jogo ou terminar a época saia e"_cp);
  WriteAt(game, 1, row + 4, "volte a começar o Bolanova num directório onde possa escrever."_cp);
  WaitForEnter(game);
}

}  // namespace bolanova
