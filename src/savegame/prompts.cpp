#include "savegame/prompts.hpp"

#include <algorithm>

#include "core/console.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kNamePromptRow = 18;
constexpr int kReasonRow = 20;
// The rows above the prompt hold one column of names; further names go to
// the next column, 15 to the right (the second one at column 16).
constexpr int kNamesPerColumn = kNamePromptRow - 1;
constexpr int kColumnStep = 15;
constexpr int kColumns = 5;
// A name longer than its column is cut on screen so that it never runs into
// the next column.
constexpr std::size_t kShownLength = kColumnStep - 1;
constexpr std::size_t kNameInputLength = 255;
constexpr std::string_view kSavePattern = "*.sav";

// Sorted by name, whatever order the directory gives them in.
void ListSavedGames(Game& game) {
  std::vector<std::string> names;
  // Names on disk are UTF-8; the screen shows code page 850.
  for (const std::string& name : game.files.List(".", std::string(kSavePattern))) names.push_back(Utf8ToCp850(name));
  std::stable_sort(names.begin(), names.end(), ListedBefore);
  const std::size_t shown = std::min(names.size(), static_cast<std::size_t>(kNamesPerColumn * kColumns));
  for (std::size_t i = 0; i < shown; ++i) {
    const int column = 1 + static_cast<int>(i / kNamesPerColumn) * kColumnStep;
    const int row = 1 + static_cast<int>(i % kNamesPerColumn);
    WriteAt(game, column, row, std::string_view(names[i]).substr(0, kShownLength));
  }
}
}  // namespace

bool AskSavedGameQuestion(Game& game, std::string_view title, std::string_view question) {
  StartScreen(game, title);
  WriteLine(game);
  Write(game, question);
  return AskYesNo(game);
}

std::optional<std::string> AskSavedGameName(Game& game, std::string_view prompt, std::string_view reason) {
  ClearScreen(game);
  ListSavedGames(game);
  if (!reason.empty()) {
    SetForeground(game, kErrorColour);
    WriteAt(game, 1, kReasonRow, reason.substr(0, kScreenColumns - 1));
    SetNormalColour(game);
  }
  WriteAt(game, 1, kNamePromptRow, prompt);
  return ReadLineOrLeave(game, kNameInputLength);
}

std::string ListedSaveShownAs(Game& game, std::string_view shownName, bool* several) {
  std::string found;
  int matches = 0;
  for (const std::string& name : game.files.List(".", std::string(kSavePattern)))
    if (Utf8ToCp850(name) == shownName) {
      if (matches++ == 0) found = name;
    }
  if (several != nullptr) *several = matches > 1;
  return matches == 1 ? found : std::string();
}

}  // namespace bolanova
