#pragma once
// What a step that can fail and be recovered from gives back: done, with
// what it made or read, or why not, in code page 850 words the player can be
// shown (SystemError's for a failed file operation, prefixed with the file's
// name where the caller knows it).
//
//   Result<>                            done, or why not
//   Result<std::unique_ptr<KeyRecord>>  something opened or made
//   Result<FileLines>                   what was read, with the facts of
//                                       the reading beside the lines (cut)
//
// `value` holds what was made exactly when ok; a failed result's value is
// left as T makes it (an empty list, a null pointer). Done and Failed make
// them: a result that is not ok says why. A result is never dropped unread:
// every step that can fail is checked.

#include <utility>

#include "platform/encoded_string.hpp"

namespace bolanova {

template <typename T = void>
struct [[nodiscard]] Result {
  bool ok = false;
  Cp850String error;  // why not, when !ok
  T value{};          // what was made or read, when ok

  static Result Done(T made) { return {true, {}, std::move(made)}; }
  static Result Failed(Cp850String why) { return {false, std::move(why), T{}}; }
};

template <>
struct [[nodiscard]] Result<void> {
  bool ok = false;
  Cp850String error;  // why not, when !ok

  static Result Done() { return {true, {}}; }
  static Result Failed(Cp850String why) { return {false, std::move(why)}; }
};

}  // namespace bolanova
