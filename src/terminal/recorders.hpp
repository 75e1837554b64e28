#pragma once
// What the environment puts in front of the game's tone and keys: the WAV
// rendering and the tone log before the sound device, the key-wait log
// around the terminal's keys, and a key script before them all.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "audio/speech_wav.hpp"
#include "audio/wav_tone.hpp"
#include "platform/key_script.hpp"
#include "platform/key_wait_log.hpp"
#include "platform/relato.hpp"
#include "platform/result.hpp"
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
// Fails, with the file and the reason, when a file cannot be opened.
Result<> OpenToneChain(const Options& options, Clock& clock, ToneChain& chain);

// --relato: espeak-ng's voice into the sound device of the tones, and into
// BOLANOVA_SPEECH_WAV when it names a file.
struct RelatoChain {
  std::unique_ptr<Voice> voice;
  std::unique_ptr<SpeechWav> wav;
  std::unique_ptr<Relato> relato;  // null without a voice
  // Why there is no voice, for the player ("" when there is one).
  Cp850String unheard;
};
// Fails, with the file and the reason, when the WAV cannot be created; no
// voice is no failure (the game plays on silent, `unheard` says why).
Result<> OpenRelatoChain(const Options& options, Clock& clock, ToneChain& tones, RelatoChain& chain);

// Reads a key script and the seed it names, if any; fails, with the file
// (and line) and the reason, when it cannot be read or parsed.
Result<> ReadKeyScriptFile(const std::string& path, std::deque<int>& keys, std::optional<std::uint64_t>& seed);

}  // namespace bolanova
