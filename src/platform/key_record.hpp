#pragma once
// BOLANOVA_RECORD: the game as it is played, written as a key script that
// BOLANOVA_KEYS replays: first "seed N" with the seed in use (drawn from the
// clock or given), then every key ("key X") and every typed line ("line
// TEXT"), in UTF-8. Every entry reaches the file as it happens, so a crash,
// a signal or a kill keeps everything up to that moment: a line being
// typed stands as "text ..." (its characters so far, without Enter) until
// its Enter makes it a "line". A line edited on the way (Backspace, the
// arrows) is kept key by key, so that it replays exactly whatever the
// field's length.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/keyboard.hpp"
#include "platform/random.hpp"
#include "platform/result.hpp"
#include "platform/screen.hpp"

namespace bolanova {

class KeyRecord {
 public:
  // Creates (or empties) the file; fails, naming the file and the system's
  // error, when it cannot.
  static Result<std::unique_ptr<KeyRecord>> Create(const std::string& path);
  explicit KeyRecord(int fd) : fd_(fd) {}
  ~KeyRecord();
  KeyRecord(const KeyRecord&) = delete;
  KeyRecord& operator=(const KeyRecord&) = delete;

  // The seed of the game: written first. The keys read before it (those of
  // the title screen) wait for it in memory.
  void Seed(std::uint64_t seed);
  // A key the game read; `inLine` while a typed line is being read.
  void Key(int key, bool inLine);
  // The first write error, or "" while every write went through.
  const Cp850String& Error() const { return error_; }

 private:
  void Commit(const std::string& entry);
  void SetTail(const std::string& entry);
  void EndLine();
  void Write();

  int fd_;
  bool seeded_ = false;
  std::string waiting_;          // entries before the seed
  std::uint64_t committed_ = 0;  // bytes of the file that stay as they are
  std::string tail_;             // the entry of the line being typed
  std::string lineText_;         // its characters (code page 850)
  bool inLine_ = false;
  bool lineEdited_ = false;
  Cp850String error_;
};

// Passes every key on, recording it; a line is being read while the
// screen shows its cursor.
class RecordingKeyboard final : public Keyboard {
 public:
  RecordingKeyboard(Keyboard& inner, const Screen& screen, KeyRecord& record)
      : inner_(inner), screen_(screen), record_(record) {}
  int ReadKey(const Awaited& awaited) override {
    const int k = inner_.ReadKey(awaited);
    record_.Key(k, screen_.CursorVisible());
    return k;
  }
  // Keys taken during a match set its pace only, which changes no draw and
  // no screen at its end: a replay needs none of them.
  int PollKey(const Awaited& offered) override { return inner_.PollKey(offered); }
  void DropTypeahead() override { inner_.DropTypeahead(); }

 private:
  Keyboard& inner_;
  const Screen& screen_;
  KeyRecord& record_;
};

// Records the seed the game seeds its generator with.
class RecordingRandom final : public Random {
 public:
  RecordingRandom(Random& inner, KeyRecord& record) : inner_(inner), record_(record) {}
  int Draw(int n) override { return inner_.Draw(n); }
  void Seed(std::uint64_t seed) override {
    record_.Seed(seed);
    inner_.Seed(seed);
  }

 private:
  Random& inner_;
  KeyRecord& record_;
};

}  // namespace bolanova
