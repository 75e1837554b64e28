#pragma once
// What a step that can fail and be recovered from gives back: done, or why
// not, in code page 850 words the player can be shown (SystemError's for a
// failed file operation, prefixed with the file's name where the caller
// knows it). A step that also hands back data keeps these two fields beside
// it (ReadResult, TextLines).

#include <memory>
#include <utility>

#include "platform/encoded_string.hpp"

namespace bolanova {

struct Result {
  bool ok = false;
  Cp850String error;  // why not, when !ok

  static Result Done() { return {true, {}}; }
  static Result Failed(Cp850String why) { return {false, std::move(why)}; }
};

// Something opened or made (a file's writer, the terminal), or why not:
// `value` is set exactly when ok.
template <typename T>
struct Opened {
  bool ok = false;
  Cp850String error;  // why not, when !ok
  std::unique_ptr<T> value;

  static Opened Done(std::unique_ptr<T> made) { return {true, {}, std::move(made)}; }
  static Opened Failed(Cp850String why) { return {false, std::move(why), nullptr}; }
};

}  // namespace bolanova
