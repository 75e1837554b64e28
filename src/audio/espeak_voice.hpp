#pragma once
// The relato's voice in the terminal: espeak-ng's library, found when the
// game starts (libespeak-ng.so.1, Debian's libespeak-ng1), so that the game
// builds and plays without it. Its Portuguese voice (Portugal's, else
// Brazil's), a little faster than its default, as a commentator speaks.

#include <memory>
#include <string>

#include "platform/encoded_string.hpp"
#include "platform/relato.hpp"

namespace bolanova {

// Words a minute: espeak-ng's default is 175.
inline constexpr int kRelatoWordsPerMinute = 200;

// The voice, or null with the reason in `why` (Portuguese, code page 850):
// no library, or no Portuguese voice in it.
std::unique_ptr<Voice> OpenEspeakVoice(Cp850String& why);

}  // namespace bolanova
