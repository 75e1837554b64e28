/*
 * Keeps the career file in step with a saved game, using a path derived from the save's own.
 * Saving writes the career's lines, and loading replaces the career in memory with what the file
 * holds. Failures are told to the player and not passed to the caller, so neither stops the game.
 * Loading needs the game's state in place first, since the file is parsed against its season year.
 */
#include "career/kept_career.hpp"

#include <cctype>

#include "career/career_file.hpp"
#include "core/console.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"

namespace bolanova {

namespace {

constexpr Colour kNoticeColour = Colour::Yellow;
constexpr std::string_view kSaveExtension = ".sav";
// A career's lines are short (a name of 40 letters at most): what a far
// longer file holds is never read.
constexpr std::size_t kCareerLineBytes = 256;

std::string CutToRow(std::string text) {
  constexpr auto kRow = static_cast<std::size_t>(kScreenColumns);
  // Leaves the last column of the row free.
  if (text.size() >= kRow) text.resize(kRow - 1);
  return text;
}

void TellRefusal(Game& game, const std::string& why) {
  WriteLine(game);
  SetForeground(game, kNoticeColour);
  WriteLine(game, "A carreira deste jogo não foi carregada:"_cp);
  WriteLine(game, CutToRow(why));
  WriteLine(game, "A carreira recomeça nesta época."_cp);
  SetNormalColour(game);
  WaitForEnter(game);
}

}  // namespace

std::string CareerPathOf(const std::string& savePath) {
  std::string path = savePath;
  const std::size_t n = kSaveExtension.size();
  // A path that is nothing but ".sav" does not count as having the ending, as no name would be
  // left.
  bool ending = path.size() > n;
  // Capitals match too: "LIGA.SAV" becomes "LIGA.car", while "liga" simply gains the extension.
  for (std::size_t i = 0; ending && i < n; ++i)
    ending = std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) == kSaveExtension[i];
  if (ending) path.resize(path.size() - n);
  return path + std::string(kCareerExtension);
}

void SaveCareerBeside(Game& game, const std::string& savePath) {
  const std::string path = CareerPathOf(savePath);
  const Result<Written> written = game.files.WriteLines(path, CareerFileLines(game.career, game.state.seasonYear));
  if (written.ok) return;
  SetForeground(game, kErrorColour);
  WriteLine(game, CutToRow(std::string("A carreira não foi gravada: "_cp) + FileError(path, written.error).cp850()));
  SetNormalColour(game);
}

void LoadCareerBeside(Game& game, const std::string& savePath) {
  // Emptied before anything can fail, so that each early return leaves a fresh career and not that
  // of the game played before.
  game.career = Career{};
  const std::string path = CareerPathOf(savePath);
  const FileStamp stamp = game.files.Stamp(path);
  if (!stamp.found) {
    // A save with no career beside it is ordinary and passes in silence; something at that path
    // that is not a regular file is told.
    if (stamp.notRegular) TellRefusal(game, FileError(path, NotRegularFileError()).cp850());
    return;
  }
  // One line more than a career may have, so that a file that is too long shows itself by that
  // extra line.
  const ReadLimit limit{kCareerFileLines + 1, kCareerLineBytes, (kCareerFileLines + 1) * kCareerLineBytes};
  const Result<TextLines> read = ReadTextLines(game.files, path, limit);
  if (!read.ok) {
    TellRefusal(game, FileError(path, read.error).cp850());
    return;
  }
  const TextLines& file = read.value;
  if (file.cut || file.lines.size() > kCareerFileLines) {
    TellRefusal(game, FileError(path, Cp850String("o ficheiro é maior do que uma carreira"_cp)).cp850());
    return;
  }
  if (const Result<> parsed = ParseCareerFile(file.lines, game.state.seasonYear, game.career); !parsed.ok)
    TellRefusal(game, FileError(path, parsed.error).cp850());
}

}  // namespace bolanova
