#include "speech/speech.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "speech/speaker.h"

namespace speech {

namespace {

// Whether a failure of speech has been logged in this run.
std::atomic<bool>& failureLogged() {
  static std::atomic<bool> logged{false};
  return logged;
}

// Logs the first failure of speech with the step that failed (where); a voice that fails on
// every word would otherwise fill the log. The environment of the tests turns it into an abort,
// as for the windows' guards, so that a test sees it.
void failed(const char* where, const char* what) noexcept {
  const bool aborts = qEnvironmentVariableIntValue("ZUMBO_ABORT_ON_CONTAINED_FAULT") == 1;
  if (failureLogged().exchange(true) && !aborts) return;
  qCritical("Contained fault in %s: %s (later failures of speech are not logged)", where, what);
  if (aborts) std::abort();
}

// Speech never gets in the way of the exercise: a failure ends the step and the program goes on.
template <typename Step>
void quietly(const char* where, Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception& failure) {
    failed(where, failure.what());
  } catch (...) {
    failed(where, "unknown exception");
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
  if (on_ && !hooks().say) quietly("speech::SpeechSwitch::setOn", [] { speaker(); });
  if (!on_) stopSpeech();
  emit switched(on_);
}

void speak(const QString& text) {
  quietly("speech::speak", [&text] {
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
  quietly("speech::stopSpeech", [] {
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
