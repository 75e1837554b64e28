/*
 * Turns each screen row into HTML and sends the page only the rows that differ from the copy kept
 * in shown_, then places the cursor on every call.
 */
#include "web/web_presenter.hpp"

#include <array>

#include "platform/cp850.hpp"
#include "web/page_bridge.hpp"

namespace bolanova {

namespace {

void AppendEscaped(std::string& out, unsigned char ch) {
  switch (ch) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: break;
  }
  AppendUtf8(out, GlyphOf(ch));
}

}  // namespace

std::string WebPresenter::RowHtml(const Screen& screen, int row) {
  std::string html;
  // -1 stands for no span open yet, so nothing is closed before the first: colours 7, 7, 12 give
  // two spans, c7 and c12.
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
    if (!first_ && html == shown) continue;
    shown = std::move(html);
    // Screen rows and columns count from 1, the page's from 0: row 1 is sent as 0.
    bolanova_present_row(row - 1, shown.c_str());
  }
  first_ = false;
  bolanova_place_cursor(screen.CursorColumn() - 1, screen.CursorRow() - 1, screen.CursorVisible());
}

}  // namespace bolanova
