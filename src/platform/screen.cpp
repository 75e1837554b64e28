#include "platform/screen.hpp"

#include <algorithm>

#include "platform/cp850.hpp"

namespace bolanova {

void Screen::Clear() {
  cells_.fill(Cell{' ', colour_});
  roles_.fill(ScreenRole::Text);
  kind_ = ScreenKind::Plain;
  column_ = 1;
  row_ = 1;
  pendingWrap_ = false;
  ++clears_;
}

void Screen::GotoXY(int column, int row) {
  // Out-of-range positions are ignored, as on the PC screen.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  column_ = column;
  row_ = row;
  pendingWrap_ = false;
}

void Screen::ScrollUp() {
  std::copy(cells_.begin() + kScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenColumns, cells_.end(), Cell{' ', colour_});
  std::copy(roles_.begin() + kScreenColumns, roles_.end(), roles_.begin());
  std::fill(roles_.end() - kScreenColumns, roles_.end(), ScreenRole::Text);
}

void Screen::NewLine() {
  column_ = 1;
  pendingWrap_ = false;
  if (row_ == kScreenRows)
    ScrollUp();
  else
    ++row_;
}

void Screen::WriteChar(unsigned char ch) {
  // Every byte is a character, control bytes too: a carriage return or a
  // line feed in a text (a data file's stray line end) is drawn as its
  // symbol, like any other, and never moves the cursor. The game ends its
  // lines with NewLine.
  //
  // Writing the last column leaves the cursor there; only the next character
  // moves it on, so a text that fills its row exactly, followed by a line
  // end, takes one row and not two.
  if (pendingWrap_) NewLine();
  cells_[Index(column_, row_)] = Cell{ch, colour_};
  roles_[Index(column_, row_)] = role_;
  if (column_ == kScreenColumns)
    pendingWrap_ = true;
  else
    ++column_;
}

void Screen::Write(std::string_view cp850) {
  for (char c : cp850) WriteChar(static_cast<unsigned char>(c));
}

void Screen::ClearToEndOfLine() {
  // A full row has nothing after its cursor.
  if (pendingWrap_) return;
  for (int c = column_; c <= kScreenColumns; ++c) {
    cells_[Index(c, row_)] = Cell{' ', colour_};
    roles_[Index(c, row_)] = ScreenRole::Text;
  }
}

std::string Screen::TextAt(int column, int row, int length) const {
  // Only the part of the asked span that lies on the screen is read.
  std::string out;
  if (row < 1 || row > kScreenRows) return out;
  for (int c = std::max(column, 1); c < column + length && c <= kScreenColumns; ++c)
    out.push_back(static_cast<char>(cells_[Index(c, row)].ch));
  return out;
}

std::string Screen::RowText(int row) const {
  std::string out = TextAt(1, row, kScreenColumns);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Screen::Dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += Cp850ToUtf8(RowText(r));
    out += '\n';
  }
  return out;
}

}  // namespace bolanova
