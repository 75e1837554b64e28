#pragma once
// What a key read waits for: a key from a set (with the screen's case rule),
// Enter alone, or a line of text with its limit. It travels with every key
// read, so that an edition can offer exactly those keys (the page's key bar)
// and say what the game waits for (the announcer); an edition may ignore it.
// The screen that reads the key still decides what a key does: this only
// describes it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bolanova {

struct Awaited {
  enum class Kind : std::uint8_t {
    Keys,   // one key of `keys`
    Enter,  // Enter alone
    Line,   // a typed line ended by Enter, at most `maxLength` characters
  };
  Kind kind = Kind::Enter;
  // Keys: the code page 850 characters taken, as the screen compares them.
  // It views the screen's own text and lives only as long as the read: a
  // backend that keeps it copies it.
  std::string_view keys = {};
  // Keys: a small letter counts as its capital (only the capitals are in
  // `keys`).
  bool foldCase = false;
  // Line: the longest text taken.
  std::size_t maxLength = 0;

  static constexpr Awaited OneOf(std::string_view keys, bool foldCase = false) {
    return {Kind::Keys, keys, foldCase, 0};
  }
  static constexpr Awaited EnterAlone() { return {Kind::Enter, {}, false, 0}; }
  static constexpr Awaited Line(std::size_t maxLength) { return {Kind::Line, {}, false, maxLength}; }

  // Whether the screen takes this key (Keys: by the case rule; Enter: only
  // Enter; Line: every key, the editor deals with it).
  bool Takes(int key) const;
};

// One word for logs and tests: "enter", "line 8", "keys sSnN", "keys SN fold";
// a key outside 33..126 is written as \xNN.
std::string Describe(const Awaited& awaited);

}  // namespace bolanova
