#include "audio/espeak_voice.hpp"

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>

#include "platform/cp850.hpp"
#include "platform/encoded_string.hpp"

namespace bolanova {

namespace {

// The few calls of espeak-ng's speak_lib.h the voice uses, declared here so
// that the build needs no header of it; their values are its ABI's.
constexpr int kOutputSynchronous = 2;    // AUDIO_OUTPUT_SYNCHRONOUS
constexpr int kParameterRate = 1;        // espeakRATE
constexpr int kPositionCharacter = 1;    // POS_CHARACTER
constexpr unsigned kCharactersUtf8 = 1;  // espeakCHARS_UTF8
constexpr int kOk = 0;                   // EE_OK
using SynthCallback = int(short* samples, int count, void* events);
using Initialize = int(int output, int bufferMs, const char* path, int options);
using SetSynthCallback = void(SynthCallback* callback);
using SetVoiceByName = int(const char* name);
using SetParameter = int(int parameter, int value, int relative);
using Synth = int(const void* text, std::size_t size, unsigned position, int positionType, unsigned endPosition,
                  unsigned flags, unsigned* identifier, void* userData);
using Synchronize = int();
using Terminate = int();

// Where the callback puts the samples of the line being said: the library
// calls it on this thread, within Synth.
std::vector<std::int16_t>* gSaying = nullptr;

int Collect(short* samples, int count, void*) {
  if (samples != nullptr && gSaying != nullptr && count > 0) gSaying->insert(gSaying->end(), samples, samples + count);
  return 0;
}

class EspeakVoice final : public Voice {
 public:
  EspeakVoice(void* library, int rate) : rate_(rate) {
    synth_ = reinterpret_cast<Synth*>(dlsym(library, "espeak_Synth"));
    synchronize_ = reinterpret_cast<Synchronize*>(dlsym(library, "espeak_Synchronize"));
    terminate_ = reinterpret_cast<Terminate*>(dlsym(library, "espeak_Terminate"));
  }
  // The library stays loaded for the rest of the run: what it keeps of its
  // own after espeak_Terminate is then still its own (a leak checker names
  // it), and nothing of it is called again.
  ~EspeakVoice() override {
    if (terminate_ != nullptr) terminate_();
  }
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  int SampleRate() const override { return rate_; }
  std::vector<std::int16_t> Say(const std::string& line) override {
    std::vector<std::int16_t> samples;
    if (synth_ == nullptr) return samples;
    const std::string text = Cp850ToUtf8(line);
    gSaying = &samples;
    synth_(text.c_str(), text.size() + 1, 0, kPositionCharacter, 0, kCharactersUtf8, nullptr, nullptr);
    if (synchronize_ != nullptr) synchronize_();
    gSaying = nullptr;
    return samples;
  }

 private:
  int rate_;
  Synth* synth_ = nullptr;
  Synchronize* synchronize_ = nullptr;
  Terminate* terminate_ = nullptr;
};

template <typename F>
F* Find(void* library, const char* name) {
  return reinterpret_cast<F*>(dlsym(library, name));
}

}  // namespace

std::unique_ptr<Voice> OpenEspeakVoice(Cp850String& why) {
  void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    why = "a biblioteca do espeak-ng (libespeak-ng.so.1) não está instalada"_cp;
    return nullptr;
  }
  auto* initialize = Find<Initialize>(library, "espeak_Initialize");
  auto* setCallback = Find<SetSynthCallback>(library, "espeak_SetSynthCallback");
  auto* setVoice = Find<SetVoiceByName>(library, "espeak_SetVoiceByName");
  auto* setParameter = Find<SetParameter>(library, "espeak_SetParameter");
  const int rate = initialize != nullptr ? initialize(kOutputSynchronous, 0, nullptr, 0) : -1;
  if (rate <= 0 || setCallback == nullptr || setVoice == nullptr || setParameter == nullptr) {
    why = "a biblioteca do espeak-ng não arrancou"_cp;
    dlclose(library);
    return nullptr;
  }
  auto voice = std::make_unique<EspeakVoice>(library, rate);
  if (setVoice("pt") != kOk && setVoice("pt-br") != kOk) {
    why = "o espeak-ng não tem voz portuguesa"_cp;
    return nullptr;
  }
  setCallback(Collect);
  setParameter(kParameterRate, kRelatoWordsPerMinute, 0);
  return voice;
}

}  // namespace bolanova
