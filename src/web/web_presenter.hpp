#pragma once
#include <array>
#include <string>

#include "platform/presenter.hpp"

namespace bolanova {

// Shows the screen buffer in the page's <pre id="screen">: each row a run
// of <span class="cN"> per colour; only the rows that changed since the
// last Present are rewritten.
class WebPresenter final : public Presenter {
 public:
  // Never holds the game: the page has room for the whole buffer.
  void Present(const Screen& screen) override;

  // A row as the page shows it: UTF-8, markup characters escaped.
  static std::string RowHtml(const Screen& screen, int row);

 private:
  std::array<std::string, kScreenRows> shown_{};
  bool first_ = true;
};

}  // namespace bolanova
