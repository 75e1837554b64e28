#pragma once
// The program's own words on standard output and standard error, written
// in the locale's character set.

#include <cstdio>

#include "platform/encoded_string.hpp"

namespace bolanova {

void WriteText(std::FILE* stream, const Utf8String& text);
// Writes the text and flushes the stream: 0 once all of it went out, else
// the system's error number.
int WriteTextChecked(std::FILE* stream, const Utf8String& text);
// "bolanova: <message>" on standard error.
void Report(const Utf8String& message);
// A reason the game gives in its own words, on standard error.
void Report(const Cp850String& message);

}  // namespace bolanova
