#pragma once
// From the bytes a terminal sends to the game's key codes
// (platform/keyboard.hpp). A pure state machine: bytes in, keys out, no
// terminal needed, so it is tested with tables and fuzzed.
//
// Characters: UTF-8 (also in the C locale, where today's terminals send it
// all the same), or an 8-bit character set given as a table. A byte that
// cannot start or continue a character is dropped at once, so the key
// after it works; a character code page 850 lacks gives no key.
//
// Escape sequences: the common ones of xterm, VT220, rxvt and the Linux
// console, with their modifier forms, give the game's special keys whatever
// the terminal's description says; others the description names may be
// added. Any other complete sequence is key::kOther, which menus ignore, so
// no sequence reaches a menu as Escape and letters.

#include <array>
#include <map>
#include <string>
#include <vector>

namespace bolanova {

// True for a code the game's keyboard can hand over: a code page 850
// character or control key (1..255 without 127), or a special key.
bool IsGameKey(int code);

class KeyDecoder {
 public:
  // Longest escape sequence taken as one: a longer run is no key of any
  // terminal, and is dropped.
  static constexpr std::size_t kLongestSequence = 32;

  // UTF-8 input.
  KeyDecoder() = default;
  // An 8-bit character set: byte 0x80 + i is the character eightBit[i]
  // (0 where the byte is no character); the lower half is ASCII.
  explicit KeyDecoder(const std::array<char32_t, 128>& eightBit);

  // An escape sequence the terminal's description names for a key. The
  // common sequences above keep their meaning; this adds to them.
  void AddSequence(const std::string& bytes, int code);

  // Takes one byte; the keys it completes are appended to `keys`.
  void Feed(unsigned char byte, std::vector<int>& keys);
  // No byte came within the escape delay: a lone Escape is the Escape key;
  // a sequence cut off is dropped. Afterwards nothing is under way.
  void Timeout(std::vector<int>& keys);
  // True while an escape sequence is under way: the caller then waits only
  // the escape delay for the next byte before calling Timeout.
  bool InEscape() const { return state_ == State::Escape || state_ == State::Csi || state_ == State::Ss3; }
  // Forgets whatever was under way (keys typed blind are thrown away).
  void Reset();

 private:
  enum class State { Ground, Utf8, Escape, Csi, Ss3 };
  void Ground(unsigned char byte, std::vector<int>& keys);
  void Character(char32_t character, std::vector<int>& keys);
  void Finish(std::vector<int>& keys);
  int Lookup() const;

  State state_ = State::Ground;
  bool eightBit_ = false;
  std::array<char32_t, 128> upperHalf_{};
  // UTF-8 under way: the code point so far, the bytes still wanted, and the
  // range the next continuation byte must be in.
  char32_t point_ = 0;
  int wanted_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
  // An escape sequence under way: the bytes after ESC.
  std::string sequence_;
  std::map<std::string, int> extra_;
};

}  // namespace bolanova
