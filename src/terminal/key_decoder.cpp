#include "terminal/key_decoder.hpp"

#include <cstdlib>

#include "platform/keyboard.hpp"
#include "terminal/keys.hpp"

namespace bolanova {

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kFirstContinuation = 0x80;
constexpr unsigned char kLastContinuation = 0xBF;
constexpr char32_t kContinuationBits = 0x3F;
constexpr int kHighestCharacterCode = 255;
constexpr int kAsciiDelete = 127;

bool IsParameter(unsigned char byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool IsFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

// The key number of a "CSI n ~" sequence (VT220, xterm, rxvt, the Linux
// console): 1 and 7 are Home, 4 and 8 End, 3 Delete; Insert, the page keys
// and the function keys are keys the game has no use for.
int TildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return key::kHome;
    case 4:
    case 8: return key::kEnd;
    case 3: return key::kDelete;
    case 2:
    case 5:
    case 6: return key::kOther;
    default: break;
  }
  if (number >= 11 && number <= 34) return key::kOther;  // F1..F20
  return 0;
}

// The key of a sequence ended by a letter, whatever its modifiers: the
// cursor keys, Home and End of xterm and of rxvt (lower case with Shift or
// Ctrl), the keypad's centre and the function keys F1..F4.
int LetterKey(unsigned char final) {
  switch (final) {
    case 'A':
    case 'a': return key::kUp;
    case 'B':
    case 'b': return key::kDown;
    case 'C':
    case 'c': return key::kRight;
    case 'D':
    case 'd': return key::kLeft;
    case 'H': return key::kHome;
    case 'F': return key::kEnd;
    case 'E':
    case 'G':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'Z': return key::kOther;  // keypad 5, F1..F4, Shift+Tab
    default: return 0;
  }
}

// The keypad in application mode (SS3): Enter and the characters its keys
// carry, as with Num Lock on.
int KeypadKey(unsigned char final) {
  if (final == 'M') return key::kEnter;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') return "*+,-./0123456789"[final - 'j'];
  return 0;
}

// The first number of a parameter string ("1;5" -> 1), or -1.
int FirstNumber(const std::string& parameters) {
  if (parameters.empty() || parameters[0] < '0' || parameters[0] > '9') return -1;
  int n = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 9999) return -1;
  }
  return n;
}

}  // namespace

bool IsGameKey(int code) {
  if (code >= 1 && code <= kHighestCharacterCode) return code != kAsciiDelete;
  return (code >= key::kDelete && code <= key::kEnd) || code == key::kOther;
}

KeyDecoder::KeyDecoder(const std::array<char32_t, 128>& eightBit) : eightBit_(true), upperHalf_(eightBit) {}

void KeyDecoder::AddSequence(const std::string& bytes, int code) {
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != kEscape || !IsGameKey(code)) return;
  extra_.emplace(bytes.substr(1), code);
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  sequence_.clear();
  wanted_ = 0;
}

void KeyDecoder::Character(char32_t character, std::vector<int>& keys) {
  const KeyEvent event = ConvertCharacter(character);
  if (event.kind == KeyEvent::Key) keys.push_back(event.code);
}

void KeyDecoder::Ground(unsigned char byte, std::vector<int>& keys) {
  state_ = State::Ground;
  if (byte == kEscape) {
    state_ = State::Escape;
    sequence_.clear();
    return;
  }
  if (byte < 0x80) return Character(byte, keys);
  if (eightBit_) {
    if (const char32_t c = upperHalf_[byte - 0x80]; c != 0) Character(c, keys);
    return;
  }
  // A UTF-8 lead byte, with the range of its first continuation byte that
  // keeps out overlong forms, surrogates and code points past U+10FFFF.
  low_ = kFirstContinuation;
  high_ = kLastContinuation;
  if (byte >= 0xC2 && byte <= 0xDF) {
    wanted_ = 1;
    point_ = byte & 0x1Fu;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    wanted_ = 2;
    point_ = byte & 0x0Fu;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    wanted_ = 3;
    point_ = byte & 0x07u;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;
  } else {
    return;  // a continuation byte alone, C0, C1 or F5..FF: never a character
  }
  state_ = State::Utf8;
}

void KeyDecoder::Feed(unsigned char byte, std::vector<int>& keys) {
  switch (state_) {
    case State::Ground: return Ground(byte, keys);
    case State::Utf8:
      if (byte < low_ || byte > high_) return Ground(byte, keys);  // the cut-off character is dropped
      point_ = (point_ << 6) | (byte & kContinuationBits);
      low_ = kFirstContinuation;
      high_ = kLastContinuation;
      if (--wanted_ == 0) {
        state_ = State::Ground;
        Character(point_, keys);
      }
      return;
    case State::Escape:
      if (byte == '[' || byte == 'O') {
        sequence_.assign(1, static_cast<char>(byte));
        state_ = byte == '[' ? State::Csi : State::Ss3;
        return;
      }
      // Escape and then another key (Alt and a key on most terminals).
      keys.push_back(key::kEscape);
      return Ground(byte, keys);
    case State::Csi:
    case State::Ss3: break;
  }
  const bool linuxFunctionKey = state_ == State::Csi && sequence_ == "[" && byte == '[';  // ESC [ [ A is F1
  if (linuxFunctionKey || IsParameter(byte) || (IsIntermediate(byte) && byte != '$')) {
    if (sequence_.size() >= kLongestSequence)
      Reset();  // no terminal's key: dropped
    else
      sequence_.push_back(static_cast<char>(byte));
    return;
  }
  // rxvt ends Shift+key with '$', which elsewhere would be an intermediate.
  if (IsFinal(byte) || byte == '$') {
    sequence_.push_back(static_cast<char>(byte));
    return Finish(keys);
  }
  // Not part of a sequence: what was under way is dropped, the byte counts.
  Reset();
  Ground(byte, keys);
}

void KeyDecoder::Finish(std::vector<int>& keys) {
  keys.push_back(Lookup());
  Reset();
}

int KeyDecoder::Lookup() const {
  const bool ss3 = sequence_[0] == 'O';
  const auto final = static_cast<unsigned char>(sequence_.back());
  const std::string parameters = sequence_.substr(1, sequence_.size() - 2);
  int code = 0;
  if (!ss3 && parameters == "[") {
    code = final >= 'A' && final <= 'E' ? key::kOther : 0;  // the Linux console's F1..F5
  } else if (parameters.find_first_of("<=>?[") != std::string::npos) {
    code = 0;  // private sequences: no key
  } else if (!ss3 && (final == '~' || final == '^' || final == '@' || final == '$')) {
    code = TildeKey(FirstNumber(parameters));
  } else {
    code = LetterKey(final);
    if (code == 0 && ss3) code = KeypadKey(final);
  }
  if (code != 0) return code;
  if (const auto it = extra_.find(sequence_); it != extra_.end()) return it->second;
  return key::kOther;
}

void KeyDecoder::Timeout(std::vector<int>& keys) {
  if (state_ == State::Escape) keys.push_back(key::kEscape);
  Reset();
}

}  // namespace bolanova
