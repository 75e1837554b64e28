#pragma once
// The line input of the game as a pure state machine: keys in, text and
// cursor out. Printable code page 850 characters are inserted at the cursor
// up to the field's length; Backspace and Delete remove one character; the
// arrows, Home and End move; Enter ends the line. Every other key is ignored.

#include <cstddef>
#include <string>

namespace bolanova {

class LineEditor {
 public:
  explicit LineEditor(std::size_t maxLength) : max_(maxLength) {}
  // Returns true when the key ended the line (Enter).
  bool Feed(int key);
  const std::string& Text() const { return text_; }
  std::size_t Cursor() const { return cursor_; }
  std::size_t MaxLength() const { return max_; }

 private:
  std::size_t max_;
  std::string text_;
  std::size_t cursor_ = 0;
};

}  // namespace bolanova
