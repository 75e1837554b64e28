#pragma once
// The game's two kinds of text in a test's failure messages, as UTF-8.

#include <ostream>
#include <string>

#include "platform/encoded_string.hpp"

namespace bolanova {

inline std::ostream& operator<<(std::ostream& out, const Cp850String& text) { return out << Cp850ToUtf8(text.cp850()); }

inline std::ostream& operator<<(std::ostream& out, const Utf8String& text) { return out << text.utf8(); }

namespace test {
// A reason as the test's own UTF-8 literals spell it.
inline std::string Utf8(const Cp850String& text) { return Cp850ToUtf8(text.cp850()); }
}  // namespace test

}  // namespace bolanova
