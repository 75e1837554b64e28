/*
 * Turns the data set code held in the game state into file names, finds those files along a list
 * of directories, and loads the lists that player names are drawn from. Names stay in code page
 * 850 until a disk lookup or an error message needs them converted. DrawPlayerName only reads the
 * lists it is handed, so ReadNameFile has to succeed first.
 */
#include "core/data_files.hpp"

#include "platform/cp850.hpp"
#include "platform/text_file.hpp"

namespace bolanova {

std::vector<std::string> DataDirectories(const Game& game) {
  std::vector<std::string> dirs{"."};
  for (const auto& d : game.settings.searchPath) dirs.push_back(d);
  if (!game.settings.dataDir.empty()) dirs.push_back(game.settings.dataDir);
  return dirs;
}

std::string DiskName(std::string_view cp850Name) { return Cp850ToUtf8(cp850Name); }

std::string TeamFileName(std::string_view dataSet) { return "equipas." + std::string(dataSet); }
std::string NameFileName(std::string_view dataSet) { return "nomes." + std::string(dataSet); }

std::string FindDataFile(Game& game, std::string_view cp850Name) {
  return FindFile(game.files, DiskName(cp850Name), DataDirectories(game));
}

bool DataFileIsNotRegular(Game& game, std::string_view cp850Name) {
  return HasNotRegularFile(game.files, DiskName(cp850Name), DataDirectories(game));
}

// Both failure returns come before the first write to `names`, so a failed read leaves the
// caller's lists as they were.
Result<> ReadNameFile(Game& game, NameLists& names) {
  const std::string name = NameFileName(game.state.dataSet.view());
  const std::string path = FindDataFile(game, name);
  if (path.empty())
    return Result<>::Failed(
        FileError(DiskName(name), DataFileIsNotRegular(game, name) ? NotRegularFileError() : NotFoundError()));
  const Result<TextLines> read = ReadTextLines(game.files, path, TextFileLimit(kNameFileLines));
  if (!read.ok) return Result<>::Failed(FileError(path, read.error));
  const TextLines& file = read.value;
  auto line = [&](std::size_t n) -> std::string {
    if (n > file.lines.size()) return {};
    std::string s = file.lines[n - 1];
    if (s.size() > kLongNameLength) s.resize(kLongNameLength);
    return s;
  };
  for (int k = 1; k <= kNamesPerList; ++k) {
    names.firstNames[k] = line(static_cast<std::size_t>(k));
    names.surnames[k] = line(static_cast<std::size_t>(kNamesPerList + k));
  }
  return Result<>::Done();
}

std::string LackingNotice(std::string_view fileName) {
  return std::string(fileName) + std::string(": caracteres fora do código 850 trocados por ?"_cp);
}

Text<kPlayerNameLength> DrawPlayerName(Game& game, const NameLists& names) {
  // Separate statements fix the order of the draws, and both happen even when the surname proves
  // empty, so each name uses two draws.
  const int f = game.random.Draw(kNamesPerList) + 1;
  const int l = game.random.Draw(kNamesPerList) + 1;
  const std::string& surname = names.surnames[static_cast<std::size_t>(l)];
  if (surname.empty()) return Text<kPlayerNameLength>(names.firstNames[static_cast<std::size_t>(f)]);
  return Text<kPlayerNameLength>(names.firstNames[static_cast<std::size_t>(f)] + " " + surname);
}

}  // namespace bolanova
