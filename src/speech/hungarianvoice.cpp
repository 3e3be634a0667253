#include "speech/hungarianvoice.h"

#include <QByteArray>
#include <QStringList>
#include <cstddef>

#include "speech/libraryloader.h"

namespace speech {

namespace {

// The few entry points of libespeak-ng that the voice uses, as its documented interface declares
// them; the library is opened at run time, so that a program that never speaks never loads it.
struct EspeakEvent;
using SynthCallback = int(short* wav, int sampleCount, EspeakEvent* events);

using InitializeFn = int(int output, int bufferMs, const char* path, int options);
using SetSynthCallbackFn = void(SynthCallback* callback);
using SetVoiceByNameFn = int(const char* name);
using SetParameterFn = int(int parameter, int value, int relative);
using SynthFn = int(const void* text, std::size_t size, unsigned position, int positionType,
                    unsigned endPosition, unsigned flags, unsigned* uniqueIdentifier,
                    void* userData);
using TextToPhonemesFn = const char*(const void** text, int textMode, int phonemeMode);

constexpr int outputSynchronous = 2;        // AUDIO_OUTPUT_SYNCHRONOUS: sound to the callback
constexpr int initializeDontExit = 0x8000;  // a missing data folder is an error, not an exit
constexpr int charsUtf8 = 1;
constexpr int positionCharacter = 1;
constexpr int parameterRate = 1;
constexpr int ok = 0;
// Words a minute: a little slower than the synthesizer's 175, for learners.
constexpr int learnerRate = 150;

struct Espeak {
  SynthFn* synth = nullptr;
  TextToPhonemesFn* textToPhonemes = nullptr;
  // Samples per second, 0 while the voice is missing.
  int sampleRate = 0;
};

int collect(short* wav, int sampleCount, EspeakEvent* events);

// The library is opened and set to the Hungarian voice once, and stays so for the rest of the
// run: after synchronous synthesis the library's own shutdown (espeak_Terminate) never returns.
const Espeak& espeak() {
  static const Espeak entries = [] {
    Espeak found;
    void* library = openLibrary("libespeak-ng.so.1");
    auto* initialize = entryPoint<InitializeFn>(library, "espeak_Initialize");
    auto* setSynthCallback = entryPoint<SetSynthCallbackFn>(library, "espeak_SetSynthCallback");
    auto* setVoiceByName = entryPoint<SetVoiceByNameFn>(library, "espeak_SetVoiceByName");
    auto* setParameter = entryPoint<SetParameterFn>(library, "espeak_SetParameter");
    auto* synth = entryPoint<SynthFn>(library, "espeak_Synth");
    auto* textToPhonemes = entryPoint<TextToPhonemesFn>(library, "espeak_TextToPhonemes");
    if (!initialize || !setSynthCallback || !setVoiceByName || !setParameter || !synth ||
        !textToPhonemes)
      return found;
    const int rate = initialize(outputSynchronous, 0, nullptr, initializeDontExit);
    // No fall-back to another language: without the Hungarian voice there is silence.
    if (rate <= 0 || setVoiceByName("hu") != ok) return found;
    setParameter(parameterRate, learnerRate, 0);
    setSynthCallback(&collect);
    found.synth = synth;
    found.textToPhonemes = textToPhonemes;
    found.sampleRate = rate;
    return found;
  }();
  return entries;
}

// Where the callback puts the sound of the synthesis in progress.
struct Collection {
  std::vector<short>* samples = nullptr;
  const std::function<bool()>* cancelled = nullptr;
};
thread_local Collection collection;

int collect(short* wav, int sampleCount, EspeakEvent*) {
  if (wav && sampleCount > 0 && collection.samples)
    collection.samples->insert(collection.samples->end(), wav, wav + sampleCount);
  // A non-zero result asks the synthesizer to stop.
  return collection.cancelled && *collection.cancelled && (*collection.cancelled)() ? 1 : 0;
}

}  // namespace

HungarianVoice::HungarianVoice() : sampleRate_(espeak().sampleRate) {}

std::vector<short> HungarianVoice::synthesize(const QString& text,
                                              const std::function<bool()>& cancelled) {
  std::vector<short> samples;
  if (!ready() || text.isEmpty()) return samples;
  // UTF-8, so that ő and ű reach the synthesizer as they are.
  const QByteArray utf8 = text.toUtf8();
  collection = {&samples, &cancelled};
  const int result = espeak().synth(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1, 0,
                                    positionCharacter, 0, charsUtf8, nullptr, nullptr);
  collection = {};
  if (result != ok || (cancelled && cancelled())) samples.clear();
  return samples;
}

QString HungarianVoice::phonemes(const QString& text) {
  if (!ready()) return {};
  const QByteArray utf8 = text.toUtf8();
  const void* rest = utf8.constData();
  QStringList clauses;
  // Each call translates one clause and moves rest on; nullptr marks the end of the text.
  for (int clause = 0; rest && clause <= utf8.size(); ++clause) {
    const char* translated = espeak().textToPhonemes(&rest, charsUtf8, 0);
    if (translated) clauses.append(QString::fromUtf8(translated).trimmed());
  }
  return clauses.join(QLatin1Char(' '));
}

}  // namespace speech
