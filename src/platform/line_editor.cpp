/*
 * Applies one key at a time to the text and its cursor. Each branch keeps cursor_ between 0 and
 * the text's size, which the erase and insert positions rely on.
 */
#include "platform/line_editor.hpp"

#include "platform/keyboard.hpp"

namespace bolanova {

bool LineEditor::Feed(int k) {
  switch (k) {
    case key::kEnter: return true;
    case key::kBackspace:
    case 127:
      if (cursor_ > 0) {
        text_.erase(cursor_ - 1, 1);
        --cursor_;
      }
      return false;
    case key::kDelete:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      return false;
    case key::kLeft:
      if (cursor_ > 0) --cursor_;
      return false;
    case key::kRight:
      if (cursor_ < text_.size()) ++cursor_;
      return false;
    case key::kHome: cursor_ = 0; return false;
    case key::kEnd: cursor_ = text_.size(); return false;
    default: break;
  }
  // A full field drops the character, wherever the cursor stands; 127 was already taken as
  // Backspace.
  if (k >= 32 && k <= 255 && k != 127 && text_.size() < max_) {
    text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(cursor_),
                 static_cast<char>(static_cast<unsigned char>(k)));
    ++cursor_;
  }
  return false;
}

}  // namespace bolanova
