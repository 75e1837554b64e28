#pragma once
// The game's 80 x 25 text screen: a code page 850 character and a foreground
// colour per cell on a black background, a cursor and the current colour.
// Writing wraps at column 80 and scrolls at the bottom, as a terminal does:
// after the 80th column the cursor waits there, and the next character
// starts the next row. Every byte written is one character in one cell,
// control bytes (CR and LF among them) too: only GotoXY, NewLine and Clear
// move the cursor otherwise. Tests read it cell by cell; the terminal
// backend presents it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/palette.hpp"
#include "platform/screen_role.hpp"

namespace bolanova {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t colour = PaletteNumber(kBlankCellColour);  // foreground 0..15; the background is always black
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen() { Clear(); }

  // Positions are (column, row), both from 1.
  void Clear();
  void GotoXY(int column, int row);
  void Write(std::string_view cp850);
  void WriteChar(unsigned char ch);
  void NewLine();
  void ClearToEndOfLine();

  void SetColour(std::uint8_t colour) { colour_ = static_cast<std::uint8_t>(colour & 0x0F); }
  std::uint8_t Colour() const { return colour_; }
  // What the characters written from now on are (screen_role.hpp), as the
  // colour; a clear or a cleared span is plain text again.
  void SetRole(ScreenRole role) { role_ = role; }
  ScreenRole CurrentRole() const { return role_; }
  ScreenRole RoleAt(int column, int row) const { return roles_[Index(column, row)]; }
  void SetKind(ScreenKind kind) { kind_ = kind; }
  ScreenKind Kind() const { return kind_; }

  // While a wrap is pending the cursor stands on column 80 of the full row.
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  // The cursor waits on column 80: the next character goes to the next row.
  bool WrapPending() const { return pendingWrap_; }
  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }

  // The text of a row (code page 850), trailing blanks removed.
  std::string RowText(int row) const;
  // The text of a row from a column on, as many cells as asked.
  std::string TextAt(int column, int row, int length) const;
  // The whole screen as UTF-8, rows joined by '\n', for test failure output.
  std::string Dump() const;
  // How many times the screen was cleared: a reader of successive screens
  // (the announcer) tells a new screen from a changed one by it.
  std::uint32_t Clears() const { return clears_; }

  // Two screens are equal when they show the same; how often each was
  // cleared, and the roles, do not count.
  bool operator==(const Screen& other) const {
    return cells_ == other.cells_ && column_ == other.column_ && row_ == other.row_ && colour_ == other.colour_ &&
           cursorVisible_ == other.cursorVisible_ && pendingWrap_ == other.pendingWrap_;
  }

 private:
  static int Index(int column, int row) { return (row - 1) * kScreenColumns + (column - 1); }
  void ScrollUp();

  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
  std::array<ScreenRole, kScreenColumns * kScreenRows> roles_{};
  ScreenRole role_ = ScreenRole::Text;
  ScreenKind kind_ = ScreenKind::Plain;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t colour_ = PaletteNumber(kBlankCellColour);
  bool cursorVisible_ = false;
  bool pendingWrap_ = false;
  std::uint32_t clears_ = 0;
};

}  // namespace bolanova
