#pragma once
// What the environment puts in front of the game's tone and keys: the WAV
// rendering and the tone log before the sound device, the key-wait log
// around the terminal's keys, and a key script before them all.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "audio/wav_tone.hpp"
#include "platform/key_script.hpp"
#include "platform/key_wait_log.hpp"
#include "platform/tone.hpp"
#include "terminal/options.hpp"

namespace bolanova {

// The sound device (opened at the first tone: a silent game touches no sound
// system), with the WAV rendering and the log in front of it as asked.
struct ToneChain {
  std::unique_ptr<Tone> device;
  std::unique_ptr<WavTone> wav;
  std::unique_ptr<ToneLog> log;
  Tone* tone = nullptr;  // the front of the chain
};
// false, with the file and the reason in `error`, when a file cannot be
// opened.
bool OpenToneChain(const Options& options, Clock& clock, ToneChain& chain, std::string& error);

// Reads a key script and the seed it names, if any; false, with the file
// (and line) and the reason in `error`, when it cannot be read or parsed.
bool ReadKeyScriptFile(const std::string& path, std::deque<int>& keys, std::optional<std::uint64_t>& seed,
                       std::string& error);

}  // namespace bolanova
