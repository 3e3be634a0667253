#include "speech/speech.h"

#include <QCoreApplication>
#include <memory>
#include <utility>

#include "speech/speaker.h"

namespace speech {

namespace {

// Speech never gets in the way of the exercise: a failure here is dropped.
template <typename Step>
void quietly(Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
  } catch (...) {
  }
}

SpeechHooks& hooks() {
  static SpeechHooks installed;
  return installed;
}

std::unique_ptr<Speaker>& speakerSlot() {
  static std::unique_ptr<Speaker> speaker;
  return speaker;
}

// The speaker is made on first use; the end of the program silences it at once and waits for
// its thread.
Speaker& speaker() {
  std::unique_ptr<Speaker>& slot = speakerSlot();
  if (!slot) {
    slot = std::make_unique<Speaker>();
    if (auto* app = QCoreApplication::instance())
      QObject::connect(
          app, &QCoreApplication::aboutToQuit, app, [] { speakerSlot().reset(); },
          Qt::SingleShotConnection);
  }
  return *slot;
}

}  // namespace

SpeechSwitch& SpeechSwitch::instance() {
  static SpeechSwitch theSwitch;
  return theSwitch;
}

void SpeechSwitch::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on_ && !hooks().say) quietly([] { speaker(); });
  if (!on_) stopSpeech();
  emit switched(on_);
}

void speak(const QString& text) {
  quietly([&text] {
    if (!SpeechSwitch::instance().isOn()) return;
    const QString spoken = text.simplified();
    if (spoken.isEmpty()) return;
    if (hooks().say)
      hooks().say(spoken);
    else
      speaker().say(spoken);
  });
}

void stopSpeech() {
  quietly([] {
    if (hooks().stop)
      hooks().stop();
    else if (speakerSlot())
      speakerSlot()->stop();
  });
}

void setSpeechHooks(SpeechHooks replacement) {
  hooks() = std::move(replacement);
}

}  // namespace speech
