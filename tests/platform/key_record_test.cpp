/*
 * Feeds keys and seeds to a KeyRecord and compares the bytes on disk with the script text expected
 * for them. The table cases also read that text back with ParseKeyScript, so a record must replay
 * as the same keys and seed. The flag passed with a key decides whether it joins a typed line or
 * gets an entry of its own. Keys stay out of the file until the seed is known or the record ends.
 * Failures come back as text, from Create when opening and from Error() when writing.
 */
#include "platform/key_record.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/key_script.hpp"
#include "support/encoded_printing.hpp"

namespace bolanova {
namespace {

std::string TempPath(const std::string& name) {
  // The process id keeps two runs at the same time from sharing one file.
  return ::testing::TempDir() + "bolanova_record_" + name + "_" + std::to_string(getpid()) + ".keys";
}

// Opens the file afresh, so it sees what has reached the file and nothing still held inside the
// record. A file that is not there reads as empty text.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A key the game reads, and whether it reads it as part of a typed line.
struct Read {
  int key;
  bool inLine;
};

// Gives one read per code page 850 byte, not per UTF-8 byte: "é" is two bytes in the source but
// the single key 0x82, kept positive by the cast to unsigned char. Enter is not added, so a case
// that ends its line lists it itself.
std::vector<Read> Typed(std::string_view utf8) {
  std::vector<Read> out;
  for (char c : Utf8ToCp850(utf8)) out.push_back({static_cast<unsigned char>(c), true});
  return out;
}

struct RecordCase {
  const char* name;
  std::vector<std::vector<Read>> reads;  // concatenated
  std::string file;                      // what the file holds after them
};

std::vector<Read> Keys(std::initializer_list<int> keys) {
  std::vector<Read> out;
  for (int k : keys) out.push_back({k, false});
  return out;
}

class KeyRecordCases : public ::testing::TestWithParam<RecordCase> {};

TEST_P(KeyRecordCases, WritesTheEntriesAndTheyReplayTheSameKeys) {
  const RecordCase& c = GetParam();
  const std::string path = TempPath(c.name);
  std::deque<int> read;
  {
    // The record lives in this block so that the check after it also covers its destructor: ending
    // a seeded record must add nothing to the file.
    auto recordOpened = KeyRecord::Create(path);
    auto record = std::move(recordOpened.value);
    ASSERT_NE(record, nullptr) << recordOpened.error;
    record->Seed(42);
    for (const auto& part : c.reads)
      for (const Read& r : part) {
        record->Key(r.key, r.inLine);
        read.push_back(r.key);
      }
    // Everything is in the file before the game goes on.
    EXPECT_EQ(Contents(path), "seed 42\n" + c.file);
  }
  EXPECT_EQ(Contents(path), "seed 42\n" + c.file);
  KeyScriptError error;
  std::optional<std::uint64_t> seed;
  const auto replayed = ParseKeyScript(SplitLines(Contents(path)), error, &seed);
  ASSERT_TRUE(replayed.has_value()) << error.line << ": " << error.message;
  EXPECT_EQ(*replayed, read);
  EXPECT_EQ(seed, 42u);
  std::remove(path.c_str());
}

constexpr int kEnter = key::kEnter;

// Characters followed straight by Enter become one line entry, and replaying it gives the Enter
// back. An editing key breaks that up: "Zé Mx", Backspace, "anel", Enter is written as text, key,
// text and key enter, since a single line entry would lose the Backspace. This holds even when the
// editing key comes first. A text entry stands for characters with no Enter after them.
INSTANTIATE_TEST_SUITE_P(
    Entries, KeyRecordCases,
    ::testing::Values(
        RecordCase{"keys",
                   {Keys({kEnter, 'n', '6', ' ', key::kCtrlR, 0x87, key::kUp})},
                   "key enter\nkey n\nkey 6\nkey #32\nkey ctrl-r\nkey ç\nkey up\n"},
        RecordCase{"aTypedLine",
                   {Keys({'2'}), Typed("Zé Manel"), {{kEnter, true}}, Keys({'3'})},
                   "key 2\nline Zé Manel\nkey 3\n"},
        RecordCase{"anEmptyLine", {{{kEnter, true}}, {{kEnter, true}}}, "line\nline\n"},
        RecordCase{"blanksAtTheEnds", {Typed(" a b "), {{kEnter, true}}}, "line  a b \n"},
        RecordCase{"anEditedLineKeyByKey",
                   {Typed("Zé Mx"), {{key::kBackspace, true}}, Typed("anel"), {{kEnter, true}}, Keys({'1'})},
                   "text Zé Mx\nkey backspace\ntext anel\nkey enter\nkey 1\n"},
        RecordCase{
            "anEditKeyFirst", {{{key::kLeft, true}}, Typed("ab"), {{kEnter, true}}}, "key left\ntext ab\nkey enter\n"},
        RecordCase{"aLineBeingTyped", {Keys({'9'}), Typed("cam")}, "key 9\ntext cam\n"}),
    [](const ::testing::TestParamInfo<RecordCase>& p) { return std::string(p.param.name); });

// The last entry is rewritten as the line grows: after two keys the file ends in "text Jo", after
// four in "text João", and Enter turns that same entry into "line João" instead of adding another.
TEST(KeyRecord, ALineBeingTypedStandsAsItsTextSoFarAfterEveryKey) {
  const std::string path = TempPath("partial");
  auto recordOpened = KeyRecord::Create(path);
  auto record = std::move(recordOpened.value);
  ASSERT_NE(record, nullptr) << recordOpened.error;
  record->Seed(5);
  record->Key('9', false);
  std::string so_far;
  for (char c : Utf8ToCp850("João")) {
    record->Key(static_cast<unsigned char>(c), true);
    so_far += c;
    // A kill now leaves exactly what was typed, without Enter.
    EXPECT_EQ(Contents(path), "seed 5\nkey 9\ntext " + Cp850ToUtf8(so_far) + "\n");
  }
  record->Key(kEnter, true);
  EXPECT_EQ(Contents(path), "seed 5\nkey 9\nline João\n");
  std::remove(path.c_str());
}

TEST(KeyRecord, TheSeedComesFirstAndTheKeysBeforeItWaitForIt) {
  const std::string path = TempPath("seed");
  auto recordOpened = KeyRecord::Create(path);
  auto record = std::move(recordOpened.value);
  ASSERT_NE(record, nullptr) << recordOpened.error;
  record->Key('x', false);
  record->Key(kEnter, false);
  // Empty because both keys are held back: the seed must be the first line, and they follow it in
  // the order they were read.
  EXPECT_EQ(Contents(path), "");
  record->Seed(123456);
  record->Seed(99);  // seeded once only
  record->Key('n', false);
  EXPECT_EQ(Contents(path), "seed 123456\nkey x\nkey enter\nkey n\n");
  std::remove(path.c_str());
}

TEST(KeyRecord, AGameThatEndsBeforeItsSeedLeavesItsKeys) {
  const std::string path = TempPath("unseeded");
  {
    auto recordOpened = KeyRecord::Create(path);
    auto record = std::move(recordOpened.value);
    ASSERT_NE(record, nullptr) << recordOpened.error;
    // No Seed follows, so this key is still held when the block ends. The destructor has to write
    // it, with no seed line before it.
    record->Key('a', false);
  }
  EXPECT_EQ(Contents(path), "key a\n");
  std::remove(path.c_str());
}

TEST(KeyRecord, AFileThatCannotBeCreatedIsNamedWithItsError) {
  const std::string path = ::testing::TempDir() + "no/such/dir/game.keys";
  const auto opened = KeyRecord::Create(path);
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.value, nullptr);
  EXPECT_EQ(test::Utf8(opened.error), path + ": ficheiro ou directório inexistente");
}

TEST(KeyRecord, AFailedWriteIsKeptAsTheError) {
  // /dev/full takes the file's opening and refuses every write.
  auto recordOpened = KeyRecord::Create("/dev/full");
  auto record = std::move(recordOpened.value);
  ASSERT_NE(record, nullptr) << recordOpened.error;
  EXPECT_EQ(record->Error(), Cp850String());
  record->Seed(1);
  record->Key('a', false);
  EXPECT_EQ(record->Error(), "não há espaço livre no disco"_cp);
}

// The cursor, not the Awaited value, decides how a key is recorded: 'a' is read for a Line while
// the cursor is hidden and becomes a key entry, 'b' is read for Enter alone while it shows and
// becomes text.
TEST(KeyRecord, TheRecordingDecoratorsPassEverythingOn) {
  struct Keys final : Keyboard {
    int ReadKey(const Awaited&) override { return next++; }
    int next = 'a';
  } keys;
  struct Counting final : Random {
    int Draw(int n) override { return n - 1; }
    void Seed(std::uint64_t s) override { seeded = s; }
    std::uint64_t seeded = 0;
  } random;
  const std::string path = TempPath("decorators");
  auto recordOpened = KeyRecord::Create(path);
  auto record = std::move(recordOpened.value);
  ASSERT_NE(record, nullptr) << recordOpened.error;
  Screen screen;
  RecordingKeyboard keyboard(keys, screen, *record);
  RecordingRandom recorded(random, *record);
  recorded.Seed(77);
  EXPECT_EQ(random.seeded, 77u);
  EXPECT_EQ(recorded.Draw(10), 9);
  EXPECT_EQ(keyboard.ReadKey(Awaited::Line(8)), 'a');
  screen.ShowCursor(true);  // a line is read while the cursor shows
  EXPECT_EQ(keyboard.ReadKey(Awaited::EnterAlone()), 'b');
  EXPECT_EQ(Contents(path), "seed 77\nkey a\ntext b\n");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace bolanova
