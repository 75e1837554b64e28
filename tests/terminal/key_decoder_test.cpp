/*
 * Checks KeyDecoder, which turns the bytes of a terminal into key codes, one byte at a time. Feed
 * appends the keys a byte settles, which may be none, and the decoder holds an unfinished
 * character or escape sequence until later bytes or Timeout decide it; InEscape tells the caller
 * whether an escape sequence is under way. The tables stress that damaged or unknown input leaves
 * no stray letters behind and that the next key is read normally. Further tests add sequences with
 * AddSequence or replace UTF-8 by a table for an eight-bit character set.
 */
#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.hpp"

namespace bolanova {
namespace {

using key::kDelete;
using key::kDown;
using key::kEnd;
using key::kEnter;
using key::kEscape;
using key::kHome;
using key::kLeft;
using key::kOther;
using key::kRight;
using key::kUp;

// The bytes are a std::string because one case begins with a NUL, which needs an explicit length.
// The keys are the complete output expected, so a stray extra key fails a case just as a missing
// one does.
struct DecoderCase {
  const char* name;
  std::string bytes;
  std::vector<int> keys;
};

// Works on the caller's decoder, so whatever one call leaves unfinished carries over to the next.
// The result holds only the keys settled during this call; a pending Escape stays inside until
// Timeout or another byte.
std::vector<int> Decode(KeyDecoder& decoder, const std::string& bytes) {
  std::vector<int> keys;
  // Where char is signed, the byte C3 is -61 before the cast and 195 after it.
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c), keys);
  return keys;
}

// Bytes as they arrive one after the other, with no pause between them.
TEST(KeyDecoder, Utf8BytesGiveCodePage850Keys) {
  // A good sequence is decoded and then mapped: C3 A1 is U+00E1, which is 0xA0 in code page 850. A
  // byte that cannot continue a sequence drops what came before and is read afresh, so C3 28 gives
  // only '(' and E2 82 0D only Enter. Some literals are split because a hex escape swallows every
  // hex digit after it: "\xac" followed directly by "a" would be read as one escape.
  const DecoderCase cases[] = {
      {"ascii", "aZ*1 ~", {'a', 'Z', '*', '1', ' ', '~'}},
      {"enter", "\r\n", {kEnter, kEnter}},
      {"backspace", "\x7f\b", {key::kBackspace, key::kBackspace}},
      {"control keys keep their code", "\x12\t", {key::kCtrlR, '\t'}},
      {"nul is no key", std::string("\0a", 2), {'a'}},
      {"accented letters", "\xc3\xa1\xc3\xa3\xc3\x87", {0xA0, 0xC6, 0x80}},
      {"no-break space", "\xc2\xa0", {0xFF}},
      {"euro is not in code page 850",
       "\xe2\x82\xac"
       "a",
       {'a'}},
      {"four-byte character",
       "\xf0\x9f\x98\x80"
       "b",
       {'b'}},
      {"lone latin-1 e-acute",
       "\xe9"
       "1",
       {'1'}},
      {"ff",
       "\xff"
       "1",
       {'1'}},
      {"lone continuation",
       "\x80"
       "1",
       {'1'}},
      {"c3 28", "\xc3\x28", {'('}},
      {"e2 82 41", "\xe2\x82\x41", {'A'}},
      {"latin-1 cao", "\xe7\xe3o", {'o'}},
      {"latin-1 Jose then enter", "Jos\xe9\r", {'J', 'o', 's', kEnter}},
      {"cut-off sequence before a good one", "\xc3\xc3\xa9", {0x82}},
      {"overlong slash",
       "\xc0\xaf"
       "a",
       {'a'}},
      {"overlong three bytes",
       "\xe0\x80\xaf"
       "a",
       {'a'}},
      {"surrogate",
       "\xed\xa0\x80"
       "a",
       {'a'}},
      {"past U+10FFFF",
       "\xf4\x90\x80\x80"
       "a",
       {'a'}},
      {"f5",
       "\xf5\x80"
       "a",
       {'a'}},
      {"C1 control",
       "\xc2\x85"
       "a",
       {'a'}},
      {"cut-off sequence before Escape", "\xc3\x1b[A", {kUp}},
      {"cut-off sequence before Enter", "\xe2\x82\r", {kEnter}},
  };
  for (const auto& c : cases) {
    // A new decoder for each case, so that one ending in the middle of a sequence cannot disturb
    // the next.
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.bytes), c.keys) << c.name;
  }
}

TEST(KeyDecoder, EscapeSequencesOfCommonTerminalsGiveTheirKeys) {
  // Modifiers are ignored: ESC [ 1 ; 5 H is Home just as ESC [ H is. A complete sequence without a
  // known meaning gives one kOther, while one cut short gives nothing and the byte that cut it
  // counts, so ESC [ 1 and a carriage return give only Enter. The Linux console's ESC [ [ A needs
  // special care: the second '[' would otherwise end the sequence and let 'A' through as a letter.
  const DecoderCase cases[] = {
      // VT220 / xterm / Linux console keypad keys
      {"home vt220", "\x1b[1~", {kHome}},
      {"end vt220", "\x1b[4~", {kEnd}},
      {"insert", "\x1b[2~", {kOther}},
      {"delete", "\x1b[3~", {kDelete}},
      {"page up", "\x1b[5~", {kOther}},
      {"page down", "\x1b[6~", {kOther}},
      // xterm, normal and application cursor mode
      {"home xterm", "\x1b[H", {kHome}},
      {"end xterm", "\x1b[F", {kEnd}},
      {"home ss3", "\x1bOH", {kHome}},
      {"end ss3", "\x1bOF", {kEnd}},
      {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
      {"arrows ss3", "\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
      {"modified home", "\x1b[1;5H", {kHome}},
      {"modified end", "\x1b[1;2F", {kEnd}},
      {"modified arrow", "\x1b[1;3D", {kLeft}},
      {"modified delete", "\x1b[3;5~", {kDelete}},
      {"old xterm modified f1", "\x1bO5P", {kOther}},
      // rxvt
      {"home rxvt", "\x1b[7~", {kHome}},
      {"end rxvt", "\x1b[8~", {kEnd}},
      {"ctrl home rxvt", "\x1b[7^", {kHome}},
      {"shift end rxvt", "\x1b[8$", {kEnd}},
      {"ctrl shift delete rxvt", "\x1b[3@", {kDelete}},
      {"shift arrow rxvt", "\x1b[a", {kUp}},
      {"ctrl arrow rxvt", "\x1bOd", {kLeft}},
      // function keys
      {"f1..f4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {kOther, kOther, kOther, kOther}},
      {"f1 rxvt", "\x1b[11~", {kOther}},
      {"f5", "\x1b[15~", {kOther}},
      {"f12", "\x1b[24~", {kOther}},
      {"modified f5", "\x1b[15;2~", {kOther}},
      {"modified f1 xterm", "\x1b[1;2P", {kOther}},
      {"f1 linux console", "\x1b[[A", {kOther}},
      {"f5 linux console", "\x1b[[E", {kOther}},
      // the keypad in application mode
      {"keypad enter", "\x1bOM", {kEnter}},
      {"keypad digits", "\x1bOp\x1bOq\x1bOy", {'0', '1', '9'}},
      {"keypad operators", "\x1bOj\x1bOk\x1bOm\x1bOo\x1bOn", {'*', '+', '-', '/', '.'}},
      // nothing of a sequence reaches a menu as letters
      {"unknown csi", "\x1b[99~", {kOther}},
      {"unknown letter", "\x1b[1;5x", {kOther}},
      {"unknown ss3", "\x1bOz", {kOther}},
      {"private sequence", "\x1b[?1;2c", {kOther}},
      // what follows a sequence is read as typed
      {"keys after",
       "\x1b[1~"
       "a\r",
       {kHome, 'a', kEnter}},
      {"escape then a sequence", "\x1b\x1b[A", {kEscape, kUp}},
      {"alt and a letter", "\x1bx", {kEscape, 'x'}},
      {"a sequence cut by Enter", "\x1b[1\r", {kEnter}},
      {"a sequence cut by another", "\x1b[1\x1b[4~", {kEnd}},
      {"sequences cut by Escapes", "\x1b[1;%\x1b[\x1b[1;%x", {kOther}},  // found by fuzzing
      {"a sequence cut by a character", "\x1b[2\xc3\xa1", {0xA0}},
  };
  // Timeout is not called here, so each sequence has to be recognised from its bytes alone.
  for (const auto& c : cases) {
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.bytes), c.keys) << c.name;
  }
}

TEST(KeyDecoder, EscapeAloneIsAKeyOnceTheDelayHasPassed) {
  // An Escape with nothing after it may be the key or the start of a sequence, and only the pause
  // tells. In "\x1b\x1b" the second Escape settles the first, and Timeout settles the second. Once
  // '[' or 'O' has followed, it was no lone key press, so the remains are dropped without a key.
  struct TimedCase {
    const char* name;
    std::string before;
    std::vector<int> atTimeout;
  } cases[] = {
      {"escape", "\x1b", {kEscape}},
      {"escape after escape", "\x1b\x1b", {kEscape, kEscape}},
      {"cut-off csi is dropped", "\x1b[", {}},
      {"cut-off csi with numbers", "\x1b[1;5", {}},
      {"cut-off ss3", "\x1bO", {}},
      {"cut-off utf-8", "\xc3", {}},
      {"nothing under way", "a", {'a'}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<int> keys = Decode(decoder, c.before);
    // Appends to the keys Decode already returned, so atTimeout lists both together; with "a" the
    // timeout adds nothing.
    decoder.Timeout(keys);
    EXPECT_EQ(keys, c.atTimeout) << c.name;
    EXPECT_FALSE(decoder.InEscape()) << c.name;
    // Shows that nothing is left over: after "\x1b[1;5" a decoder still inside the sequence would
    // swallow this digit.
    EXPECT_EQ(Decode(decoder, "1"), std::vector<int>{'1'}) << c.name;
  }
}

TEST(KeyDecoder, TheCallerWaitsForMoreOnlyInsideAnEscapeSequence) {
  KeyDecoder decoder;
  std::vector<int> keys;
  decoder.Feed(0x1b, keys);
  EXPECT_TRUE(decoder.InEscape());
  decoder.Feed('[', keys);
  EXPECT_TRUE(decoder.InEscape());
  decoder.Feed('A', keys);
  EXPECT_FALSE(decoder.InEscape());
  decoder.Feed(0xc3, keys);
  // An unfinished UTF-8 character is also pending here, yet it does not count as an escape
  // sequence, and it gives no key.
  EXPECT_FALSE(decoder.InEscape());
  EXPECT_EQ(keys, std::vector<int>{kUp});
}

// Both found by fuzzing (fuzz/regressions/keys/).
TEST(KeyDecoder, AnOverlongSequenceIsDroppedAndEnterAfterItWorks) {
  // Escape, '[' and as many digits as the limit allows for a whole sequence, so the run is two
  // bytes longer than the limit. The surplus digits must not come out as keys.
  const std::string run = "\x1b[" + std::string(KeyDecoder::kLongestSequence, '1');
  KeyDecoder decoder;
  EXPECT_TRUE(Decode(decoder, run).empty());
  EXPECT_FALSE(decoder.InEscape());
  EXPECT_EQ(Decode(decoder, "a"), std::vector<int>{'a'});
  // At the limit one more digit drops the sequence, and Enter still works.
  KeyDecoder atTheLimit;
  // One digit less than the run above. The '1' fed next disappears with the sequence, and the
  // carriage return is then read as Enter instead of being lost.
  EXPECT_TRUE(Decode(atTheLimit, run.substr(0, run.size() - 1)).empty());
  EXPECT_EQ(Decode(atTheLimit, "1\r"), std::vector<int>{kEnter});
}

TEST(KeyDecoder, ARunOfEscapesIsThatManyEscapeKeys) {
  KeyDecoder decoder;
  std::vector<int> keys = Decode(decoder, std::string(50, '\x1b'));
  // Each Escape settles the one before it, so 50 bytes give 49 keys; the last could still begin a
  // sequence and waits for Timeout.
  EXPECT_EQ(keys, std::vector<int>(49, kEscape));
  decoder.Timeout(keys);
  EXPECT_EQ(keys, std::vector<int>(50, kEscape));
}

TEST(KeyDecoder, SequencesOfTheTerminalDescriptionAddToTheCommonOnes) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[1~", kEnd);     // a common one keeps its meaning
  decoder.AddSequence("\x1b[200z", kHome);  // a sequence of its own
  decoder.AddSequence("\x1bOw", kUp);       // keypad 7 keeps its digit
  // In order: the built-in Home wins over the added End, the added sequence gives Home, the keypad
  // key stays '7', and ESC [ 201 z, which nobody added, gives kOther.
  EXPECT_EQ(Decode(decoder, "\x1b[1~\x1b[200z\x1bOw\x1b[201z"), (std::vector<int>{kHome, kHome, '7', kOther}));
}

TEST(KeyDecoder, AnEightBitCharacterSetDecodesThroughItsTable) {
  std::array<char32_t, 128> latin1{};
  // Entry i belongs to byte 0x80 + i. In Latin-1 the byte and the code point are equal, so entry
  // 0x69 holds U+00E9 for byte E9.
  for (int i = 0; i < 128; ++i) latin1[static_cast<std::size_t>(i)] = static_cast<char32_t>(0x80 + i);
  latin1[0x20] = 0;  // as if 0xA0 were no character
  KeyDecoder decoder(latin1);
  // The same bytes lose their E9 in the UTF-8 test above. Here it goes through the table to U+00E9
  // and on to 0x82 in code page 850, without waiting for further bytes.
  EXPECT_EQ(Decode(decoder, "Jos\xe9\r"), (std::vector<int>{'J', 'o', 's', 0x82, kEnter}));
  EXPECT_EQ(Decode(decoder, "\xe7\xe3o"), (std::vector<int>{0x87, 0xC6, 'o'}));
  // The zero entry makes A0 give no key, and the letter after it is unaffected.
  EXPECT_EQ(Decode(decoder,
                   "\xa0"
                   "a\xa4"),
            (std::vector<int>{'a', 0xCF}));  // the currency sign ¤
  EXPECT_EQ(Decode(decoder,
                   "\x85"
                   "b"),
            (std::vector<int>{'b'}));  // a C1 control
  // Escape sequences consist of ASCII bytes, which the table does not cover, so they work as
  // before.
  EXPECT_EQ(Decode(decoder, "\x1b[4~"), (std::vector<int>{kEnd}));
}

TEST(KeyDecoder, GameKeysAreTheCodesTheGameKnows) {
  // The values test the edges: 126 and 128 are keys but 127 between them is not, and 1 is one but
  // 0 is not.
  for (int code : {1, 8, 13, 27, 32, 126, 128, 255, key::kDelete, key::kEnd, key::kOther}) EXPECT_TRUE(IsGameKey(code));
  for (int code : {0, 127, 263, 299, 301, -1}) EXPECT_FALSE(IsGameKey(code));
}

}  // namespace
}  // namespace bolanova
