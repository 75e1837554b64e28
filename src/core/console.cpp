#include "core/console.hpp"

#include <algorithm>

#include "platform/cp850.hpp"
#include "platform/line_editor.hpp"

namespace bolanova {

void SetNormalColour(Game& game) { SetForeground(game, kNormalColour); }
void SetHighlightColour(Game& game) { SetForeground(game, kHighlightColour); }
void SetForeground(Game& game, Colour colour) { game.screen.SetColour(static_cast<std::uint8_t>(colour)); }
void SetForeground(Game& game, int colour) { SetForeground(game, ColourOf(colour)); }

void WaitForEnter(Game& game) {
  for (;;) {
    GotoXY(game, 1, kPromptRow);
    WriteLineAs(game, ScreenRole::Prompt, "ENTER -> continuar"_cp);
    if (ReadKey(game, Awaited::EnterAlone()) == key::kEnter) return;
  }
}

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;
constexpr int kHundredthsPerMinute = kSecondsPerMinute * kHundredthsPerSecond;
constexpr int kLongestSecondsWait = 59;
constexpr int kLongestHundredthsWait = 99;
// A wait of hundredths ends on a hundredth in a window about its target:
// from 5 before to 15 after it within the same second, from 14 before to 6
// after it when the target falls in the next second.
constexpr int kWindowBefore = 5;
constexpr int kWindowAfter = 15;
constexpr int kNextSecondWindowBefore = 14;
constexpr int kNextSecondWindowAfter = 6;

// The moment `ahead` hundredths after the hundredth the clock shows.
TimeInMinute Ahead(const TimeOfDay& now, int ahead) {
  const int m = (now.seconds * kHundredthsPerSecond + now.hundredths + ahead) % kHundredthsPerMinute;
  return {m / kHundredthsPerSecond, m % kHundredthsPerSecond};
}

// The pace of a watched match with the extras.
constexpr int kPaceSlice = 10;  // hundredths between two looks at the keys
constexpr std::string_view kPaceKeys = "124\r";
constexpr int kPaceRow = 24;

void WritePace(Game& game) {
  Screen& screen = game.screen;
  const int column = screen.CursorColumn();
  const int row = screen.CursorRow();
  const std::uint8_t colour = screen.Colour();
  // Drawn amid the commentary's lines: what they are goes on after it.
  const ScreenRole role = screen.CurrentRole();
  screen.SetColour(static_cast<std::uint8_t>(kNormalColour));
  screen.GotoXY(1, kPaceRow);
  screen.SetRole(ScreenRole::Pace);
  screen.Write("Ritmo x" + std::to_string(game.matchPace));
  screen.SetRole(ScreenRole::Text);
  screen.Write("  (1, 2, 4: ritmo; ENTER: até ao fim)"_cp);
  screen.ClearToEndOfLine();
  screen.GotoXY(column, row);
  screen.SetColour(colour);
  screen.SetRole(role);
}

// Takes the keys typed during a watched match: 1, 2 and 4 set the pace,
// Enter asks for the rest of the match at once.
void TakePaceKeys(Game& game) {
  for (;;) {
    const int k = game.keyboard.PollKey(Awaited::OneOf(kPaceKeys));
    if (k == key::kNone) return;
    if (k == key::kEnter) {
      game.pacing->rushing = true;
    } else if (k == '1' || k == '2' || k == '4') {
      if (game.matchPace == k - '0') continue;
      game.matchPace = k - '0';
      WritePace(game);
      game.presenter.Present(game.screen);
    }
  }
}

// Hundredths since `start`, within the minute the clock shows.
int Elapsed(const TimeOfDay& start, const TimeOfDay& now) {
  const int a = start.seconds * kHundredthsPerSecond + start.hundredths;
  const int b = now.seconds * kHundredthsPerSecond + now.hundredths;
  return (b - a + kHundredthsPerMinute) % kHundredthsPerMinute;
}

// A wait of `hundredths` at the match's pace, looking at the keys every
// tenth of a second; none once the rest of the match was asked for.
void PacedWait(Game& game, const TimeOfDay& start, int hundredths) {
  const int length = (hundredths + game.matchPace / 2) / game.matchPace;
  for (int done = 0; done < length; done = Elapsed(start, game.clock.Now())) {
    TakePaceKeys(game);
    if (game.pacing->rushing) return;
    game.clock.SleepUntil(Ahead(start, std::min(length, done + kPaceSlice)));
  }
  TakePaceKeys(game);
}

// Whether a wait is paced by the extras instead of the original's rule: it
// then lasts 1/pace of what the original's wait would last from now.
bool Paced(Game& game, int (*length)(const TimeOfDay& now, int n), int n) {
  if (game.pacing == nullptr) return false;
  if (game.pacing->rushing) return true;
  game.presenter.Present(game.screen);
  if (game.settings.noWait) {
    TakePaceKeys(game);
  } else {
    const TimeOfDay now = game.clock.Now();
    PacedWait(game, now, length(now, n));
  }
  return true;
}

}  // namespace

void StartPacing(Game& game) {
  if (game.pacing != nullptr) WritePace(game);
}

// The waits keep the rules of a wait that reads the clock without pause,
// which sees every hundredth: they work out the first hundredth at which
// that wait would end and sleep until it in one call. A sleep can end
// early (a signal, a clock that was set), so the rule is checked again on
// every waking, against a fresh reading, exactly as the polling wait
// would check it then.

namespace {
// How long the original's waits last from `now`, in hundredths.
int SecondsWaitLength(const TimeOfDay& now, int n) {
  n = std::clamp(n, 0, kLongestSecondsWait);
  if (n == 0) return 0;
  const int target = (now.seconds + n) % kSecondsPerMinute;
  return Elapsed(now, {now.hours, now.minutes, target, 0});
}

int HundredthsWaitLength(const TimeOfDay& now, int n) {
  n = std::clamp(n, 0, kLongestHundredthsWait);
  const int t = now.hundredths + n;
  int low = t < kHundredthsPerSecond ? t - kWindowBefore : t - kHundredthsPerSecond - kNextSecondWindowBefore;
  int high = t < kHundredthsPerSecond ? t + kWindowAfter : t - kHundredthsPerSecond + kNextSecondWindowAfter;
  low = std::max(low, 0);
  high = std::min(high, kHundredthsPerSecond - 1);
  if (low <= now.hundredths && now.hundredths <= high) return 0;
  return (low - now.hundredths + kHundredthsPerSecond) % kHundredthsPerSecond;
}
}  // namespace

void WaitSeconds(Game& game, int n) {
  if (Paced(game, SecondsWaitLength, n)) return;
  game.presenter.Present(game.screen);
  if (game.settings.noWait) return;
  n = std::clamp(n, 0, kLongestSecondsWait);
  const int s0 = game.clock.Now().seconds;
  const int target = s0 + n < kSecondsPerMinute ? s0 + n : s0 + n - kSecondsPerMinute;
  if (n == 0) return;
  for (;;) {
    const TimeOfDay now = game.clock.Now();
    if (now.seconds == target) return;
    // The seconds went past the target unseen (a suspend, a clock set
    // forward or back): waiting for it to come round again would hold the
    // game up to a minute.
    if ((now.seconds - s0 + kSecondsPerMinute) % kSecondsPerMinute > n) return;
    game.clock.SleepUntil({target, 0});
  }
}

void WaitHundredths(Game& game, int n) {
  if (Paced(game, HundredthsWaitLength, n)) return;
  game.presenter.Present(game.screen);
  if (game.settings.noWait) return;
  n = std::clamp(n, 0, kLongestHundredthsWait);
  const int h0 = game.clock.Now().hundredths;
  const int t = h0 + n;
  int low, high;
  if (t < kHundredthsPerSecond) {
    low = t - kWindowBefore;
    high = t + kWindowAfter;
  } else {
    const int u = t - kHundredthsPerSecond;
    low = u - kNextSecondWindowBefore;
    high = u + kNextSecondWindowAfter;
  }
  // Bounds outside 0..99 are never met; what is left is never empty.
  low = std::max(low, 0);
  high = std::min(high, kHundredthsPerSecond - 1);
  for (;;) {
    const TimeOfDay now = game.clock.Now();
    if (low <= now.hundredths && now.hundredths <= high) return;
    // Outside the window, the first hundredth inside it is its low bound.
    game.clock.SleepUntil(Ahead(now, (low - now.hundredths + kHundredthsPerSecond) % kHundredthsPerSecond));
  }
}

void PlayTone(Game& game, int frequency, int duration) {
  if (game.pacing != nullptr && game.pacing->rushing) return;
  game.tone.Start(frequency);
  WaitHundredths(game, duration);
  game.tone.Stop();
}

void PlayTwoTones(Game& game, int first, int second, int duration) {
  if (game.pacing != nullptr && game.pacing->rushing) return;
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
  if (game.soundSwitched) game.soundSwitched(game.state.soundOn == 1);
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
void WriteAs(Game& game, ScreenRole role, std::string_view cp850) {
  game.screen.SetRole(role);
  game.screen.Write(cp850);
  game.screen.SetRole(ScreenRole::Text);
}
void WriteLineAs(Game& game, ScreenRole role, std::string_view cp850) {
  WriteAs(game, role, cp850);
  game.screen.NewLine();
}
void WriteAtAs(Game& game, int column, int row, ScreenRole role, std::string_view cp850) {
  game.screen.GotoXY(column, row);
  WriteAs(game, role, cp850);
}
void SetScreenKind(Game& game, ScreenKind kind) { game.screen.SetKind(kind); }
void StartScreen(Game& game, std::string_view title) {
  ClearScreen(game);
  SetHighlightColour(game);
  WriteLineAs(game, ScreenRole::Title, title);
  SetNormalColour(game);
}

int ReadKey(Game& game, const Awaited& awaited) {
  game.presenter.Present(game.screen);
  return game.keyboard.ReadKey(awaited);
}

namespace {
std::optional<std::string> ReadEditedLine(Game& game, std::size_t maxLength, bool escapeLeaves) {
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
    int k = ReadKey(game, Awaited::Line(maxLength));
    if (escapeLeaves && k == key::kEscape) {
      screen.ShowCursor(false);
      return std::nullopt;
    }
    if (editor.Feed(k)) break;
  }
  screen.ShowCursor(false);
  // Leave the cursor after the text, then end the line as the echo of Enter.
  screen.GotoXY(startColumn + static_cast<int>(std::min(editor.Text().size(), room)), startRow);
  screen.NewLine();
  return editor.Text();
}
}  // namespace

std::string ReadLine(Game& game, std::size_t maxLength) { return *ReadEditedLine(game, maxLength, false); }

std::optional<std::string> ReadLineOrLeave(Game& game, std::size_t maxLength) {
  return ReadEditedLine(game, maxLength, game.settings.extras);
}

void WritePrompt(Game& game, std::string_view cp850) { WriteAt(game, 1, kPromptRow, cp850); }
void WriteQuestion(Game& game, std::string_view words, std::string_view keys) {
  WriteAtAs(game, 1, kPromptRow, ScreenRole::Question, words);
  Write(game, keys);
}

char ReadChoice(Game& game, std::string_view accepted, const ChoiceOptions& options) {
  // Offered with the screen's keys, so that the page's key bar and the
  // announcer tell of it.
  std::string withEscape;
  const bool escapeLeaves = options.escapeLeaves && game.settings.extras;
  if (escapeLeaves) withEscape = std::string(accepted) + static_cast<char>(key::kEscape);
  const std::string_view offered = escapeLeaves ? std::string_view(withEscape) : accepted;
  for (;;) {
    if (!options.prompt.empty()) WriteAt(game, options.promptColumn, options.promptRow, options.prompt);
    int k = ReadKey(game, Awaited::OneOf(offered, options.foldCase));
    if (escapeLeaves && k == key::kEscape) return static_cast<char>(key::kEscape);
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
