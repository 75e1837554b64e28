#include "core/console.hpp"

#include "platform/cp850.hpp"
#include "platform/line_editor.hpp"

namespace bolanova {

void SetNormalColour(Game& game) { SetForeground(game, kNormalColour); }
void SetHighlightColour(Game& game) { SetForeground(game, kHighlightColour); }
void SetForeground(Game& game, Colour colour) { game.screen.SetColour(static_cast<std::uint8_t>(colour)); }
void SetForeground(Game& game, int colour) { SetForeground(game, ColourOf(colour)); }

void WaitForEnter(Game& game) {
  for (;;) {
    GotoXY(game, 1, 24);
    WriteLine(game, "ENTER -> continuar"_cp);
    if (ReadKey(game) == key::kEnter) return;
  }
}

void WaitSeconds(Game& game, int n) {
  game.presenter.Present(game.screen);
  if (game.settings.noWait) return;
  const int s0 = game.clock.Now().seconds;
  const int target = s0 + n < 60 ? s0 + n : s0 + n - 60;
  if (n == 0) return;
  while (game.clock.Now().seconds != target) game.clock.Pause();
}

void WaitHundredths(Game& game, int n) {
  game.presenter.Present(game.screen);
  if (game.settings.noWait) return;
  const int h0 = game.clock.Now().hundredths;
  const int t = h0 + n;
  int low, high;
  if (t < 100) {
    low = t - 5;
    high = t + 15;
  } else {
    const int u = t - 100;
    low = u - 14;
    high = u + 6;
  }
  for (;;) {
    const int h = game.clock.Now().hundredths;
    if (low <= h && h <= high) return;
    game.clock.Pause();
  }
}

void PlayTone(Game& game, int frequency, int duration) {
  game.tone.Start(frequency);
  WaitHundredths(game, duration);
  game.tone.Stop();
}

void PlayTwoTones(Game& game, int first, int second, int duration) {
  game.tone.Start(first);
  WaitHundredths(game, duration / 2);
  game.tone.Switch(second);
  WaitHundredths(game, duration / 2);
  game.tone.Stop();
}

void ToggleSound(Game& game) {
  if (game.state.soundOn == 1)
    game.state.soundOn = 0;
  else if (game.state.soundOn == 0)
    game.state.soundOn = 1;
}

void ClearScreen(Game& game) { game.screen.Clear(); }
void GotoXY(Game& game, int column, int row) { game.screen.GotoXY(column, row); }
void Write(Game& game, std::string_view cp850) { game.screen.Write(cp850); }
void Write(Game& game, long long number) { game.screen.Write(std::to_string(number)); }
void WriteLine(Game& game, std::string_view cp850) {
  game.screen.Write(cp850);
  game.screen.NewLine();
}
void ClearToEndOfLine(Game& game) { game.screen.ClearToEndOfLine(); }
void WriteAt(Game& game, int column, int row, std::string_view cp850) {
  game.screen.GotoXY(column, row);
  game.screen.Write(cp850);
}

int ReadKey(Game& game) {
  game.presenter.Present(game.screen);
  return game.keyboard.ReadKey();
}

std::string ReadLine(Game& game, std::size_t maxLength) {
  Screen& screen = game.screen;
  const int startColumn = screen.CursorColumn();
  const int startRow = screen.CursorRow();
  // The echo never runs past the end of the screen: a long field scrolls
  // within the rest of the row.
  const std::size_t room = static_cast<std::size_t>(kScreenColumns - startColumn);
  LineEditor editor(maxLength);
  std::size_t shown = 0;
  screen.ShowCursor(true);
  for (;;) {
    const std::string& text = editor.Text();
    std::size_t first = editor.Cursor() > room ? editor.Cursor() - room : 0;
    screen.GotoXY(startColumn, startRow);
    std::string_view visible = std::string_view(text).substr(first, room);
    screen.Write(visible);
    for (std::size_t i = visible.size(); i < shown; ++i) screen.WriteChar(' ');
    shown = visible.size();
    screen.GotoXY(startColumn + static_cast<int>(editor.Cursor() - first), startRow);
    int k = ReadKey(game);
    if (editor.Feed(k)) break;
  }
  screen.ShowCursor(false);
  // Leave the cursor after the text, then end the line as the echo of Enter.
  screen.GotoXY(startColumn + static_cast<int>(std::min(editor.Text().size(), room)), startRow);
  screen.NewLine();
  return editor.Text();
}

void WritePrompt(Game& game, std::string_view cp850) { WriteAt(game, 1, kPromptRow, cp850); }

char ReadChoice(Game& game, std::string_view accepted, const ChoiceOptions& options) {
  for (;;) {
    if (!options.prompt.empty()) WriteAt(game, options.promptColumn, options.promptRow, options.prompt);
    int k = ReadKey(game);
    if (options.foldCase) k = key::Capital(k);
    if (k > 0 && k < 256 && accepted.find(static_cast<char>(k)) != std::string_view::npos) {
      if (options.keepInMenuKey) game.state.menuKey = static_cast<char>(k);
      return static_cast<char>(k);
    }
  }
}

char ReadMenuKey(Game& game, std::string_view accepted) { return ReadChoice(game, accepted, {.keepInMenuKey = true}); }

bool AskYesNo(Game& game) {
  char k = ReadMenuKey(game, "sSnN");
  return k == 's' || k == 'S';
}

}  // namespace bolanova
