/*
 * Turns each screen row into HTML and sends the page only rows whose HTML differs from the copy
 * kept in shown_. RowHtml works from the screen alone and needs no presenter, so a row can be
 * built without a page.
 */
#include "web/web_presenter.hpp"

#include <array>

#include "platform/cp850.hpp"
#include "web/page_bridge.hpp"

namespace bolanova {

namespace {

// Bytes 0x00..0x1F and 0x7F as the PC text screen draws them, as the
// terminal edition shows them.
constexpr std::array<char32_t, 32> kControlPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t kHouse = 0x2302;

// Writes one to three bytes, enough up to 0xFFFF: 0x263A becomes E2 98 BA.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendEscaped(std::string& out, unsigned char ch) {
  switch (ch) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: break;
  }
  if (ch < 0x20) {
    AppendUtf8(out, kControlPictures[ch]);
  } else if (ch == 0x7F) {
    AppendUtf8(out, kHouse);
  } else {
    AppendUtf8(out, Cp850ToUnicode(ch));
  }
}

}  // namespace

std::string WebPresenter::RowHtml(const Screen& screen, int row) {
  std::string html;
  // Below every real colour, so the first cell opens a span without closing one; cells coloured 7,
  // 7, 4 give two spans.
  int colour = -1;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = screen.At(column, row);
    if (cell.colour != colour) {
      if (colour >= 0) html += "</span>";
      colour = cell.colour;
      html += "<span class=\"c" + std::to_string(colour) + "\">";
    }
    AppendEscaped(html, cell.ch);
  }
  html += "</span>";
  return html;
}

void WebPresenter::Present(const Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string html = RowHtml(screen, row);
    auto& shown = shown_[static_cast<std::size_t>(row - 1)];
    // The first Present sends every row, since the empty copies say nothing of what the page
    // holds.
    if (!first_ && html == shown) continue;
    shown = std::move(html);
    bolanova_present_row(row - 1, shown.c_str());
  }
  first_ = false;
  // Sent even when no row changed, as the cursor can move alone; the screen counts from 1, the
  // page from 0.
  bolanova_place_cursor(screen.CursorColumn() - 1, screen.CursorRow() - 1, screen.CursorVisible());
}

}  // namespace bolanova
