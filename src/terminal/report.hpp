#pragma once
// The program's own words on standard output and standard error, written
// in the locale's character set.

#include <cstdio>
#include <string>

namespace bolanova {

void WriteText(std::FILE* stream, const std::string& utf8);
// "bolanova: <message>" on standard error.
void Report(const std::string& message);

}  // namespace bolanova
