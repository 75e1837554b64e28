#pragma once
// The text files that people write for the game (the data sets, the
// commentary, a saved game touched in an editor). A file written on a modern
// system is UTF-8; the game's own files and older ones are code page 850.
// Both are read here into code page 850, so that a name's limit counts its
// letters, not its bytes.

#include <string>
#include <vector>

#include "platform/files.hpp"

namespace bolanova {

// A text file's lines, read.
struct TextLines {
  std::vector<std::string> lines;  // code page 850
  bool utf8 = false;               // the file was UTF-8 and has been converted
  bool lacking = false;            // some character had no code page 850 byte and became '?'
  bool cut = false;                // the limit's byte bound came before its lines (FileLines::cut)
};

struct Conversion {
  bool utf8 = false;
  bool lacking = false;
};

// Whether the lines of a file are UTF-8: they begin with a byte order mark,
// or they are valid UTF-8 throughout and hold at least one multi-byte
// sequence. Anything else is code page 850 (plain ASCII reads alike).
bool IsUtf8Text(const std::vector<std::string>& lines);

// Turns UTF-8 lines into code page 850 in place (dropping a byte order mark
// at the start); lines that are not UTF-8 are left as they are. A character
// that code page 850 lacks, or a broken sequence after a byte order mark,
// becomes '?'.
Conversion ToCodePage850(std::vector<std::string>& lines);

// Drops the broken end of a UTF-8 character from each line that a read cut
// at `lineBytes` bytes (ReadLimit::lineBytes), as ReadTextLines does.
void DropCutSequences(std::vector<std::string>& lines, std::size_t lineBytes);

// ReadLines within `limit`, then ToCodePage850. A line cut at the limit's
// byte count loses the broken end of a UTF-8 character it was cut in, so the
// cut never makes a UTF-8 file read as code page 850.
Result<TextLines> ReadTextLines(FileSystem& files, const std::string& path, const ReadLimit& limit = {});

}  // namespace bolanova
