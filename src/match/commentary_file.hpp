#pragma once
// The CommentaryFile "comments.bnv": comment lines ('/' first, or empty),
// a title line, the count N, then N goal blocks and N miss blocks of six
// lines each (a heading and five commentary lines).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.hpp"
#include "platform/result.hpp"

namespace bolanova {

inline constexpr std::string_view kCommentaryFileName = "comments.bnv";
inline constexpr int kCommentaryLines = 5;
inline constexpr std::size_t kCommentaryWidth = 80;

using CommentaryLines = std::array<std::string, kCommentaryLines>;

// The count line: blanks, then a decimal number; the rest of the line is
// ignored. A blank or missing line counts 0, as does a negative number.
// false when the line holds no number at all.
bool ParseCommentaryCount(std::string_view line, long long& count);

// The five commentary lines of block k (1-based), each cut to 80
// characters, from the lines of a CommentaryFile whose count was parsed and
// whose blocks start at line index firstBlock (0-based). Lines past the end
// of the file are empty.
CommentaryLines CommentaryBlock(const std::vector<std::string>& lines, std::size_t firstBlock, long long k);

// Opens the CommentaryFile (looked for as every data file is), draws the
// block for a goal (1..N) or a miss (N+1..2N) and reads it. Fails, with an
// error (code page 850) naming the file, when it cannot be found or read or its count line
// is not a number. *lacking tells whether the file, written in UTF-8, held
// characters that code page 850 lacks.
Result<> ReadCommentary(Game& game, bool goal, CommentaryLines& out, bool* lacking = nullptr);

}  // namespace bolanova
