#pragma once
// The sound device through PortAudio: the only code that sees portaudio.h.

#include <memory>

#include "audio/device_tone.hpp"

namespace bolanova {

// Initialises PortAudio and starts a stream on the default output device,
// pulling from the source. Null, with PortAudio shut down again, on any
// failure. Whatever the sound libraries print meanwhile is discarded.
std::unique_ptr<OutputStream> OpenPortAudioStream(ToneSource& source);

}  // namespace bolanova
