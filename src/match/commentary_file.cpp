#include "match/commentary_file.hpp"

#include <algorithm>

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

namespace {
// The comment lines, the title and the count are looked for among the
// first lines, 64 at first, then more while only comment lines come, up to
// 4096.
constexpr std::size_t kFirstHeadingLines = 64;
constexpr std::size_t kHeadingGrowth = 16;
constexpr std::size_t kHeadingLines = 4096;
// The blocks are read up to twice the count, at most twice this: the
// file's first 20,000. The draw still takes the whole count; a block past
// them reads as empty lines, as one past the file's end does.
constexpr long long kBlocksRead = 10000;

ReadLimit LinesOf(std::size_t lines) { return ReadLimit{lines, kTextLineBytes, lines * kTextLineBytes}; }

// Where the blocks start (0-based) and the count, in lines that begin with
// the comment lines; false when the count line holds no number. `found`
// tells whether the lines reached the count line.
bool ParseHeading(const std::vector<std::string>& lines, std::size_t& firstBlock, long long& n, bool& found) {
  std::size_t i = 0;
  while (i < lines.size() && (lines[i].empty() || lines[i][0] == '/')) ++i;
  ++i;  // the title line
  n = 0;
  found = i < lines.size();
  if (found && !ParseCommentaryCount(lines[i], n)) return false;
  firstBlock = i + 1;
  return true;
}

// Reads the file as far as its count uses: its heading first, then the
// heading and the 2N blocks. Whether the file is UTF-8 is judged from
// exactly these lines, never from what follows the last block used.
Result<> ReadCommentaryFile(Game& game, const std::string& path, CommentaryCache& cache) {
  FileLines file;
  std::size_t firstBlock = 0;
  long long n = 0;
  for (std::size_t lines = kFirstHeadingLines;; lines = std::min(lines * kHeadingGrowth, kHeadingLines)) {
    Result<FileLines> read = game.files.ReadLines(path, LinesOf(lines));
    if (!read.ok) return Result<>::Failed(FileError(path, read.error));
    file = std::move(read.value);
    DropCutSequences(file.lines, kTextLineBytes);
    // The heading is looked at in code page 850, as the blocks are.
    std::vector<std::string> heading = file.lines;
    ToCodePage850(heading);
    bool found = false;
    if (!ParseHeading(heading, firstBlock, n, found))
      return Result<>::Failed(FileError(path, "a contagem não é um número"_cp));
    // Fewer lines than asked for is the file's end, unless long lines used
    // up the read's bytes first.
    if (found || (file.lines.size() < lines && !file.cut) || lines >= kHeadingLines) break;
  }
  // A count of 0 still tells block 1.
  const long long blocks = std::max(2 * std::min(n, kBlocksRead), 1LL);
  const std::size_t used = firstBlock + static_cast<std::size_t>(blocks * kBlockLines);
  if (used > file.lines.size()) {
    Result<TextLines> more = ReadTextLines(game.files, path, TextFileLimit(used));
    if (!more.ok) return Result<>::Failed(FileError(path, more.error));
    cache.lines = std::move(more.value.lines);
    cache.lacking = more.value.lacking;
  } else {
    file.lines.resize(used);
    cache.lacking = ToCodePage850(file.lines).lacking;
    cache.lines = std::move(file.lines);
  }
  cache.firstBlock = firstBlock;
  cache.count = n;
  return Result<>::Done();
}
}  // namespace

Result<> ReadCommentary(Game& game, bool goal, CommentaryLines& out, bool* lacking) {
  const std::string path = FindDataFile(game, kCommentaryFileName);
  if (path.empty()) return Result<>::Failed(FileError(kCommentaryFileName, NotFoundError()));
  CommentaryCache& cache = game.commentary;
  const FileStamp stamp = game.files.Stamp(path);
  if (!stamp.found || path != cache.path || stamp != cache.stamp) {
    cache = CommentaryCache{};
    if (Result<> read = ReadCommentaryFile(game, path, cache); !read.ok) return read;
    cache.path = path;
    cache.stamp = stamp;
  }
  if (lacking != nullptr) *lacking = cache.lacking;
  const int count = static_cast<int>(cache.count);
  const long long k = goal ? 1 + game.random.Draw(count) : count + 1LL + game.random.Draw(count);
  out = CommentaryBlock(cache.lines, cache.firstBlock, k);
  return Result<>::Done();
}

}  // namespace bolanova
