#include "terminal/recorders.hpp"

#include "audio/device_tone.hpp"
#include "platform/files.hpp"

namespace bolanova {

bool OpenToneChain(const Options& options, Clock& clock, ToneChain& chain, std::string& error) {
  chain.device = MakeDeviceTone();
  chain.tone = chain.device.get();
  if (!options.toneWav.empty()) {
    chain.wav = WavTone::Open(*chain.tone, clock, options.toneWav, error);
    if (!chain.wav) return false;
    chain.tone = chain.wav.get();
  }
  if (!options.toneLog.empty()) {
    chain.log = ToneLog::Open(*chain.tone, clock, options.toneLog, error);
    if (!chain.log) return false;
    chain.tone = chain.log.get();
  }
  return true;
}

bool ReadKeyScriptFile(const std::string& path, std::deque<int>& keys, std::optional<std::uint64_t>& seed,
                       std::string& error) {
  PosixFileSystem files;
  const ReadResult script = files.ReadLines(path);
  if (!script.ok) {
    error = path + ": " + script.error;
    return false;
  }
  KeyScriptError parseError;
  auto parsed = ParseKeyScript(script.lines, parseError, &seed);
  if (!parsed) {
    error = path + ":" + std::to_string(parseError.line) + ": " + parseError.message;
    return false;
  }
  keys = std::move(*parsed);
  return true;
}

}  // namespace bolanova
