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

namespace {
// The directory's path, from row 6 a row at a time; the row after it.
int WritePath(Game& game, const std::string& systemPath) {
  std::string path = Utf8ToCp850(systemPath);
  if (path.size() > kLongestPath) path = "..." + path.substr(path.size() - kLongestPath);
  int row = kPathRow;
  for (std::size_t at = 0; at < path.size(); at += kScreenColumns)
    WriteAt(game, 1, row++, path.substr(at, kScreenColumns));
  return row;
}
}  // namespace

void CheckCurrentDirectory(Game& game) {
  const DirectoryProbe probe = game.files.ProbeCurrentDirectory();
  if (probe.writable && probe.listable) return;
  StartScreen(game, "Atenção"_cp);
  if (!probe.writable) {
    WriteAt(game, 1, 3, "Os jogos gravados e o fim de cada época precisam de um directório onde o"_cp);
    WriteAt(game, 1, 4, "jogo possa escrever, e no directório actual não é possível escrever:"_cp);
    const int row = WritePath(game, probe.path);
    WriteAt(game, 1, row + 1, probe.error.cp850());
    WriteAt(game, 1, row + 3, "Pode jogar na mesma, mas para gravar o jogo ou terminar a época saia e"_cp);
    WriteAt(game, 1, row + 4, "volte a começar o Bolanova num directório onde possa escrever."_cp);
  } else {
    // Written, but not read: a mode such as 0333.
    WriteAt(game, 1, 3, "No directório actual é possível escrever, mas não é possível ler a lista"_cp);
    WriteAt(game, 1, 4, "dos ficheiros:"_cp);
    const int row = WritePath(game, probe.path);
    WriteAt(game, 1, row + 1, probe.listError.cp850());
    WriteAt(game, 1, row + 3, "Pode gravar o jogo e terminar a época, mas os jogos gravados não aparecem"_cp);
    WriteAt(game, 1, row + 4, "na lista (escreva o nome para carregar um), e o sistema não pode confirmar"_cp);
    WriteAt(game, 1, row + 5, "que cada jogo gravado já está no disco."_cp);
  }
  WaitForEnter(game);
}

}  // namespace bolanova
