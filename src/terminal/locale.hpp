#pragma once

#include "terminal/key_decoder.hpp"

namespace bolanova {

// Sets the locale from the environment. The locale decides the character
// set on screen and of the keys, and how messages are written. A UTF-8
// locale that is not installed still means a UTF-8 terminal: C.UTF-8 is
// always there on Debian.
void SetUpLocale();

// A key decoder for the keys' character set: the locale's.
KeyDecoder DecoderForLocale();

}  // namespace bolanova
