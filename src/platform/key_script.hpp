#pragma once
// A key script: the keys and typed lines of a whole game, one entry a line,
// so that a seed and a script replay a game exactly.
//
//   # a comment (a line starting with '#')
//   key 6            one key: a single character, or a name (enter, esc,
//                    ctrl-r, backspace, delete, left, right, up, down, home,
//                    end), or a code as #18
//   line Zé Manel    the characters of a typed line, then Enter
//   text abc         characters without Enter
//   seed 1234        the seed of the game (at most one such line)
//
// Texts are UTF-8 in the file and reach the game in code page 850.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.hpp"

namespace bolanova {

struct KeyScriptError {
  int line = 0;
  std::string message;
};

// Parses a script; an entry it cannot read is reported with its line number.
// The seed line, when there is one, goes to `seed` (when given).
std::optional<std::deque<int>> ParseKeyScript(const std::vector<std::string>& lines, KeyScriptError& error,
                                              std::optional<std::uint64_t>* seed = nullptr);

// One entry of a script for a key code (the inverse of the parser).
std::string KeyScriptEntry(int key);

// Reads the script's keys first; once it runs out, the keys come from `then`
// (the real keyboard), or, without one, the program is ended as if
// interrupted.
class ScriptedKeys final : public Keyboard {
 public:
  ScriptedKeys(std::deque<int> keys, Keyboard* then) : keys_(std::move(keys)), then_(then) {}
  int ReadKey(const Awaited& awaited) override;
  // The script's keys are read keys only: once it has run out, the real
  // keyboard's typed keys.
  int PollKey(const Awaited& offered) override {
    return keys_.empty() && then_ != nullptr ? then_->PollKey(offered) : key::kNone;
  }
  void DropTypeahead() override {
    if (keys_.empty() && then_ != nullptr) then_->DropTypeahead();
  }

 private:
  std::deque<int> keys_;
  Keyboard* then_;
};

}  // namespace bolanova
