#pragma once
// A test hook: a line in a file each time the game starts to wait for a key
// on the real keyboard, and one when the key has come, so that an
// end-to-end test can send a key and wait until the game has dealt with it
// and waits again, instead of sleeping; the keyboard adds what its bytes
// made, read or dropped. Keys of a key script are not waits and write
// nothing.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/keyboard.hpp"
#include "platform/result.hpp"

namespace bolanova {

class KeyWaitLog final : public Keyboard, public KeyInputWatcher {
 public:
  explicit KeyWaitLog(std::FILE* file) : file_(file) {}
  // Writes "end": the game waits for no more keys.
  ~KeyWaitLog() override;
  KeyWaitLog(const KeyWaitLog&) = delete;
  KeyWaitLog& operator=(const KeyWaitLog&) = delete;
  // Opens the file for appending; fails, with the file and the system's
  // reason, when it cannot be opened.
  static Result<std::unique_ptr<KeyWaitLog>> Open(const std::string& path);

  // The keyboard whose reads are logged; set before the first read.
  void Around(Keyboard& inner) { inner_ = &inner; }

  // Writes "<n> wait <what>" (n counting from 1; what is awaited, as
  // Describe words it), waits for the inner keyboard's key, then writes
  // "<n> key <code>"; each line is flushed at once.
  int ReadKey(const Awaited& awaited) override;
  int PollKey(const Awaited& offered) override { return inner_->PollKey(offered); }
  void DropTypeahead() override { inner_->DropTypeahead(); }
  // "<n> input <bytes> <keys>" and "<n> drop <bytes> <keys>", n being the
  // wait under way (or the last): what the keyboard's bytes made, so that a
  // test knows how many keys raw bytes were, and which keys were dropped,
  // without waiting for quiet.
  void Took(std::size_t bytes, std::size_t keys) override;
  void Dropped(std::size_t bytes, std::size_t keys) override;

 private:
  std::FILE* file_;
  Keyboard* inner_ = nullptr;
  long long waits_ = 0;
};

}  // namespace bolanova
