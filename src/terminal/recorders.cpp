/*
 * Builds the sound and speech outputs that the options ask for, and loads a key script. Each
 * optional tone layer is opened on the current front of the chain and then becomes the front,
 * while the chain struct owns them all. The tone chain must be built first, because the relato
 * speaks through its device.
 */
#include "terminal/recorders.hpp"

#include "audio/device_tone.hpp"
#include "audio/espeak_voice.hpp"
#include "platform/files.hpp"

namespace bolanova {

Result<> OpenToneChain(const Options& options, Clock& clock, ToneChain& chain) {
  chain.device = MakeDeviceTone();
  chain.tone = chain.device.get();
  if (!options.toneWav.empty()) {
    Result<std::unique_ptr<WavTone>> wav = WavTone::Open(*chain.tone, clock, options.toneWav);
    if (!wav.ok) return Result<>::Failed(std::move(wav.error));
    chain.wav = std::move(wav.value);
    chain.tone = chain.wav.get();
  }
  // With both files named, the log is opened on the WAV layer, itself opened on the device; with
  // neither, the front stays the device.
  if (!options.toneLog.empty()) {
    Result<std::unique_ptr<ToneLog>> log = ToneLog::Open(*chain.tone, clock, options.toneLog);
    if (!log.ok) return Result<>::Failed(std::move(log.error));
    chain.log = std::move(log.value);
    chain.tone = chain.log.get();
  }
  return Result<>::Done();
}

Result<> OpenRelatoChain(const Options& options, Clock& clock, ToneChain& tones, RelatoChain& chain) {
  if (!options.relato) return Result<>::Done();
  chain.voice = OpenEspeakVoice(chain.unheard);
  if (chain.voice == nullptr) return Result<>::Done();
  std::vector<SpeechOutput*> outputs;
  // The device may offer no speech output; the relato then gets the WAV alone, or an empty list.
  if (SpeechOutput* device = DeviceSpeech(*tones.device)) outputs.push_back(device);
  if (!options.speechWav.empty()) {
    Result<std::unique_ptr<SpeechWav>> wav = SpeechWav::Open(options.speechWav, chain.voice->SampleRate());
    if (!wav.ok) return Result<>::Failed(std::move(wav.error));
    chain.wav = std::move(wav.value);
    outputs.push_back(chain.wav.get());
  }
  chain.relato = std::make_unique<Relato>(*chain.voice, std::move(outputs), clock, options.noWait);
  return Result<>::Done();
}

Result<> ReadKeyScriptFile(const std::string& path, std::deque<int>& keys, std::optional<std::uint64_t>& seed) {
  PosixFileSystem files;
  const Result<FileLines> script = files.ReadLines(path);
  if (!script.ok) return Result<>::Failed(FileError(path, script.error));
  KeyScriptError parseError;
  auto parsed = ParseKeyScript(script.value.lines, parseError, &seed);
  // The caller's keys are replaced only after a successful parse; an error reads like "path:3:
  // message".
  if (!parsed)
    return Result<>::Failed(
        Cp850String::FromUtf8(path + ":" + std::to_string(parseError.line) + ": " + parseError.message));
  keys = std::move(*parsed);
  return Result<>::Done();
}

}  // namespace bolanova
