#pragma once
// A TestGame on a league of filled squads; its presenter keeps a copy of the
// screen every time the game presents it, so a test can see what stood on
// the screen during a wait or at a key read, and not only at the end.

#include <string>
#include <vector>

#include "lineup/formations.hpp"
#include "support/test_game.hpp"

namespace bolanova::test {

struct SnapshotGame {
  SnapshotGame() { FillLeague(game.state); }
  std::string Row(int row) const { return t.Row(row); }
  std::string TextAt(int column, int row, int length) const { return t.TextAt(column, row, length); }
  int ColourAt(int column, int row) const { return t.ColourAt(column, row); }
  template <typename F>
  void Run(F&& f) {
    try {
      f(game);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "screen at the end of the script:\n" << t.screen.Dump();
    }
  }

  TestGame t;
  RecordingPresenter& snaps = t.presenter;
  Game& game = t.game;
};

// A row built from texts at their columns, blanks between.
inline std::string Placed(std::initializer_list<std::pair<int, std::string>> items) {
  std::u32string row;
  for (const auto& [column, utf8] : items) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) text.push_back(DecodeUtf8(utf8, i));
    if (row.size() < static_cast<std::size_t>(column - 1)) row.resize(static_cast<std::size_t>(column - 1), U' ');
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  std::string out;
  for (char32_t c : row) out += Cp850ToUtf8(std::string(1, static_cast<char>(UnicodeToCp850(c))));
  return out;
}

inline std::string TextOf(const Screen& screen, int column, int row, int length) {
  return Cp850ToUtf8(screen.TextAt(column, row, length));
}

}  // namespace bolanova::test
