#include "match/commentary_file.hpp"

#include "core/data_files.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"

namespace bolanova {

namespace {
constexpr int kBlockLines = 6;
// Keeps 2N + 1 and the draws within an int; no file holds that many blocks.
constexpr long long kMaxCount = 1'000'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool ParseCommentaryCount(std::string_view line, long long& count) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  count = 0;
  if (i == line.size()) return true;
  bool negative = false;
  if (line[i] == '-' || line[i] == '+') {
    negative = line[i] == '-';
    ++i;
  }
  if (i == line.size() || !IsDigit(line[i])) return false;
  for (; i < line.size() && IsDigit(line[i]); ++i) {
    count = count * 10 + (line[i] - '0');
    if (count > kMaxCount) count = kMaxCount;
  }
  if (negative) count = 0;
  return true;
}

CommentaryLines CommentaryBlock(const std::vector<std::string>& lines, std::size_t firstBlock, long long k) {
  CommentaryLines out;
  if (k < 1) return out;
  // The heading is line 1 of the block; the commentary follows it.
  const unsigned long long heading =
      firstBlock + static_cast<unsigned long long>(k - 1) * static_cast<unsigned long long>(kBlockLines);
  for (int l = 0; l < kCommentaryLines; ++l) {
    const unsigned long long index = heading + 1 + static_cast<unsigned long long>(l);
    if (index >= lines.size()) break;
    out[static_cast<std::size_t>(l)] = lines[static_cast<std::size_t>(index)].substr(0, kCommentaryWidth);
  }
  return out;
}

Result ReadCommentary(Game& game, bool goal, CommentaryLines& out, bool* lacking) {
  const std::string path = FindDataFile(game, kCommentaryFileName);
  if (path.empty()) return Result::Failed(FileError(kCommentaryFileName, NotFoundError()));
  TextLines file = ReadTextLines(game.files, path);
  if (!file.ok) return Result::Failed(FileError(path, file.error));
  if (lacking != nullptr) *lacking = file.lacking;
  const std::vector<std::string>& lines = file.lines;
  std::size_t i = 0;
  while (i < lines.size() && (lines[i].empty() || lines[i][0] == '/')) ++i;
  ++i;  // the title line
  long long n = 0;
  if (i < lines.size() && !ParseCommentaryCount(lines[i], n))
    return Result::Failed(FileError(path, "a contagem não é um número"_cp));
  ++i;
  const int count = static_cast<int>(n);
  const long long k = goal ? 1 + game.random.Draw(count) : count + 1LL + game.random.Draw(count);
  out = CommentaryBlock(lines, i, k);
  return Result::Done();
}

}  // namespace bolanova
