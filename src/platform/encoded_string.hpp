#pragma once
// Two kinds of text meet at the game's edges: code page 850, the game's own
// (every screen, every file, every reason a step failed), and UTF-8 (what
// goes to standard error and to the page's script). Each is its own type,
// so that a message of one kind handed where the other is wanted does not
// compile; a conversion is always written out.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cp850.hpp"

namespace bolanova {

class Cp850String {
 public:
  Cp850String() = default;
  // Bytes that are code page 850 already: read from a file, typed by the
  // player, or taken from the screen.
  explicit Cp850String(std::string cp850) : bytes_(std::move(cp850)) {}
  // A "…"_cp literal is code page 850 by construction.
  template <std::size_t N>
  Cp850String(const detail::Cp850Literal<N>& literal) : bytes_(literal.view()) {}  // NOLINT: implicit on purpose

  // UTF-8 text (a name on disk, a message from the page) in code page 850;
  // a character it lacks becomes '?'.
  static Cp850String FromUtf8(std::string_view utf8) { return Cp850String(Utf8ToCp850(utf8)); }

  const std::string& cp850() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

  Cp850String& operator+=(const Cp850String& more) {
    bytes_ += more.bytes_;
    return *this;
  }
  friend Cp850String operator+(Cp850String a, const Cp850String& b) { return a += b; }
  friend bool operator==(const Cp850String&, const Cp850String&) = default;

 private:
  std::string bytes_;
};

class Utf8String {
 public:
  Utf8String() = default;
  explicit Utf8String(std::string utf8) : text_(std::move(utf8)) {}
  // A plain literal in the source is UTF-8.
  template <std::size_t N>
  Utf8String(const char (&literal)[N]) : text_(literal) {}  // NOLINT: implicit on purpose

  static Utf8String FromCp850(const Cp850String& text) { return Utf8String(Cp850ToUtf8(text.cp850())); }

  const std::string& utf8() const { return text_; }
  bool empty() const { return text_.empty(); }

  Utf8String& operator+=(const Utf8String& more) {
    text_ += more.text_;
    return *this;
  }
  friend Utf8String operator+(Utf8String a, const Utf8String& b) { return a += b; }
  friend bool operator==(const Utf8String&, const Utf8String&) = default;

 private:
  std::string text_;
};

}  // namespace bolanova
