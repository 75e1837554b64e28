#pragma once
// The console and sound helpers every screen draws with, and the small
// drawing and reading calls they sit on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/colours.hpp"
#include "core/game.hpp"
#include "platform/awaited.hpp"
#include "platform/screen_role.hpp"

namespace bolanova {

void SetNormalColour(Game& game);
void SetHighlightColour(Game& game);
void SetForeground(Game& game, Colour colour);
// The colour by its palette number; only the low four bits count.
void SetForeground(Game& game, int colour);
void WaitForEnter(Game& game);
void WaitSeconds(Game& game, int n);
void WaitHundredths(Game& game, int n);
void PlayTone(Game& game, int frequency, int duration);
void PlayTwoTones(Game& game, int first, int second, int duration);
void ToggleSound(Game& game);
// With the extras, while game.pacing is set: shows the pace of the watched
// match on the prompt row; the waits then last 1/pace of their time, take
// the pace keys (1, 2, 4) and end at once after Enter.
void StartPacing(Game& game);

// Drawing on the screen buffer.
void ClearScreen(Game& game);
void GotoXY(Game& game, int column, int row);
void Write(Game& game, std::string_view cp850);
void Write(Game& game, long long number);
void WriteLine(Game& game, std::string_view cp850 = {});
void ClearToEndOfLine(Game& game);
// Writes at (column, row).
void WriteAt(Game& game, int column, int row, std::string_view cp850);
// Writes a text with what it is (screen_role.hpp) for the announcer; what
// comes after it is plain text again.
void WriteAs(Game& game, ScreenRole role, std::string_view cp850);
void WriteLineAs(Game& game, ScreenRole role, std::string_view cp850);
void WriteAtAs(Game& game, int column, int row, ScreenRole role, std::string_view cp850);
// What the screen just cleared is, where the announcer says it its own way.
void SetScreenKind(Game& game, ScreenKind kind);
// How most screens open: the screen cleared, the title on row 1 in the
// highlight colour, then the normal colour with the cursor at the start of
// row 2.
void StartScreen(Game& game, std::string_view title);

// Presents the screen, then reads one key without echo; `awaited` says
// what the screen will take.
int ReadKey(Game& game, const Awaited& awaited);
// Presents the screen and reads a line with echo and editing at the cursor,
// up to maxLength characters; returns it without the Enter.
std::string ReadLine(Game& game, std::size_t maxLength);
// The same, but with the extras Esc leaves the line: then nullopt.
std::optional<std::string> ReadLineOrLeave(Game& game, std::size_t maxLength);
// The row of a screen's question, at column 1.
inline constexpr int kPromptRow = 24;
void WritePrompt(Game& game, std::string_view cp850);
// A question on the prompt row: its words, then the keys it takes
// ("(s/n) : "), which the announcer leaves to the wait.
void WriteQuestion(Game& game, std::string_view words, std::string_view keys);

// How a screen reads the one key it waits for.
struct ChoiceOptions {
  // Written at (promptColumn, promptRow) before every read; "" for none.
  std::string_view prompt = {};
  int promptColumn = 1;
  int promptRow = kPromptRow;
  // Small letters count as their capitals, and come back as capitals.
  bool foldCase = false;
  // The key taken is kept in menuKey.
  bool keepInMenuKey = false;
  // With the extras, Esc is taken too and returned as key::kEscape, a way
  // back that changes nothing (menuKey keeps what it held).
  bool escapeLeaves = false;
};
// Reads keys until one of `accepted` comes, ignoring every other key
// (special keys among them); returns it.
char ReadChoice(Game& game, std::string_view accepted, const ChoiceOptions& options = {});
// Reads keys until one of `accepted` comes; stores and returns it.
char ReadMenuKey(Game& game, std::string_view accepted);
// The answer of a "(s/n) : " question: reads keys until "s", "S", "n" or "N"
// comes, stores it in menuKey; true for yes.
bool AskYesNo(Game& game);

}  // namespace bolanova
