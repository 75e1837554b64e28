/*
 * Puts a KeyWaitLog between a reader and an inner keyboard and checks the log file around each
 * read. A read writes its numbered wait line first, then asks the inner keyboard, then writes the
 * key under the same number. Around has to supply the inner keyboard before the first read.
 * Reports of bytes taken or dropped go under the latest wait, and destroying the log adds a
 * closing line.
 */
#include "platform/key_wait_log.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/key_script.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"

namespace bolanova {
namespace {

class KeyWaitLogFile : public test::TempDirTest {
 public:
  std::string Contents() const { return Bytes("waits.log"); }

 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    path_ = Path("waits.log");
  }

  std::string path_;
};

// The inner keyboard sees what the log holds when each read starts.
class PeekingKeyboard final : public Keyboard {
 public:
  explicit PeekingKeyboard(const KeyWaitLogFile& file) : file_(file) {}
  int ReadKey(const Awaited&) override {
    // Measured before the key is returned, so the size covers the wait line but not yet its key.
    // The push also counts this read, which is why 1 is taken off below to start at 'a'.
    seen.push_back(file_.Contents().size());
    return 'a' + static_cast<int>(seen.size()) - 1;
  }
  std::vector<std::size_t> seen;

 private:
  const KeyWaitLogFile& file_;
};

TEST_F(KeyWaitLogFile, EachWaitIsOnDiskBeforeTheKeyIsRead) {
  auto logOpened = KeyWaitLog::Open(path_);
  auto log = std::move(logOpened.value);
  ASSERT_NE(log, nullptr) << logOpened.error;
  PeekingKeyboard inner(*this);
  log->Around(inner);
  EXPECT_EQ(log->ReadKey(Awaited::OneOf("sSnN")), 'a');
  EXPECT_EQ(log->ReadKey(Awaited::Line(8)), 'b');
  EXPECT_EQ(Contents(), "1 wait keys sSnN\n1 key 97\n2 wait line 8\n2 key 98\n");
  log.reset();
  EXPECT_EQ(Contents(), "1 wait keys sSnN\n1 key 97\n2 wait line 8\n2 key 98\nend\n");
  // The wait is on disk while the key is awaited, the key only after it.
  EXPECT_EQ(inner.seen, (std::vector<std::size_t>{17, 40}));
}

// What the keyboard's bytes made goes under the wait it came in: taken, or
// dropped unread.
TEST_F(KeyWaitLogFile, TheKeyboardsBytesAreToldUnderTheirWait) {
  auto logOpened = KeyWaitLog::Open(path_);
  auto log = std::move(logOpened.value);
  ASSERT_NE(log, nullptr) << logOpened.error;
  PeekingKeyboard inner(*this);
  log->Around(inner);
  // No wait has started yet, so this goes under number 0.
  log->Dropped(3, 3);
  EXPECT_EQ(log->ReadKey(Awaited::EnterAlone()), 'a');
  log->Took(4, 1);
  log->Took(2, 0);
  log->Dropped(5, 2);
  EXPECT_EQ(Contents(), "0 drop 3 3\n1 wait enter\n1 key 97\n1 input 4 1\n1 input 2 0\n1 drop 5 2\n");
}

TEST_F(KeyWaitLogFile, KeysOfAScriptAreNoWaits) {
  auto logOpened = KeyWaitLog::Open(path_);
  auto log = std::move(logOpened.value);
  ASSERT_NE(log, nullptr) << logOpened.error;
  PeekingKeyboard inner(*this);
  log->Around(inner);
  // The log is the keyboard the script passes on to. The two scripted keys do not reach it and use
  // up no number, so the first real read is still wait 1.
  ScriptedKeys keys({'x', 'y'}, log.get());
  EXPECT_EQ(keys.ReadKey(Awaited::EnterAlone()), 'x');
  EXPECT_EQ(keys.ReadKey(Awaited::EnterAlone()), 'y');
  EXPECT_EQ(Contents(), "");
  EXPECT_EQ(keys.ReadKey(Awaited::EnterAlone()), 'a');
  EXPECT_EQ(Contents(), "1 wait enter\n1 key 97\n");
}

TEST_F(KeyWaitLogFile, AFileThatCannotBeOpenedIsNamedWithTheReason) {
  const auto opened = KeyWaitLog::Open(dir_ + "/no/such/dir/waits.log");
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.value, nullptr);
  EXPECT_EQ(test::Utf8(opened.error), dir_ + "/no/such/dir/waits.log: ficheiro ou directório inexistente");
}

}  // namespace
}  // namespace bolanova
