/*
 * Decides whether a window can show the game's screen and lays out the notice shown when it can't.
 * RowsNeeded turns what UsesLastRow finds into a row count, which WindowTooSmall compares and
 * SmallWindowNotice quotes, so both must be given the same count to agree. The notice is wrapped
 * to the width first and fitted to the height afterwards. Nothing is kept between calls.
 */
#include "terminal/small_window.hpp"

#include <sstream>
#include <utility>

#include "platform/cp850.hpp"
#include "platform/screen.hpp"

namespace bolanova {

namespace {

// Sizes are bytes, one per column in code page 850. The width must be at least 1, or the cutting
// loop below would never end.
std::vector<std::string> Wrap(const std::string& paragraph, std::size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(paragraph);
  std::string word;
  std::string line;
  while (words >> word) {
    while (word.size() > width) {  // a word wider than the window is cut
      // The line begun so far goes out first, to keep the words in order. At width 4, "continuar."
      // gives "cont" and "inua", and "r." begins the next line.
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (line.empty())
      line = word;
    else if (line.size() + 1 + word.size() <= width)
      line += " " + word;
    else
      lines.push_back(std::exchange(line, word));
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

bool UsesLastRow(const Screen& screen) {
  // The background is black everywhere, so a blank of any colour shows
  // nothing.
  return !screen.RowText(kScreenRows).empty() || (screen.CursorVisible() && screen.CursorRow() == kScreenRows);
}

int RowsNeeded(const Screen& screen) { return UsesLastRow(screen) ? kScreenRows : kScreenRows - 1; }

bool WindowTooSmall(int columns, int rows, int rowsNeeded) { return columns < kScreenColumns || rows < rowsNeeded; }

std::vector<std::string> SmallWindowNotice(int columns, int rows, int rowsNeeded) {
  // Also keeps a zero width from Wrap and a negative size from the casts below.
  if (columns < 1 || rows < 1) return {};
  const std::string paragraphs[] = {
      std::string("A janela é pequena demais para o Bolanova."_cp),
      "O jogo precisa de " + std::to_string(kScreenColumns) + " x " + std::to_string(rowsNeeded) +
          std::string(" (colunas x linhas); esta janela tem "_cp) + std::to_string(columns) + " x " +
          std::to_string(rows) + ".",
      std::string("Aumente a janela para continuar."_cp),
  };
  std::vector<std::string> out;
  for (const auto& p : paragraphs) {
    if (!out.empty()) out.emplace_back();
    for (auto& l : Wrap(p, static_cast<std::size_t>(columns))) out.push_back(std::move(l));
  }
  // Without room for the blank lines, the text itself comes first.
  if (out.size() > static_cast<std::size_t>(rows)) {
    std::vector<std::string> dense;
    // At 80 x 4 the five lines, two of them blank, become three and fit; at 80 x 2 the resize
    // below still drops the last.
    for (auto& l : out)
      if (!l.empty()) dense.push_back(std::move(l));
    out = std::move(dense);
  }
  if (out.size() > static_cast<std::size_t>(rows)) out.resize(static_cast<std::size_t>(rows));
  return out;
}

}  // namespace bolanova
