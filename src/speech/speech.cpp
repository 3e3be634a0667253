#include "speech/speech.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "speech/speaker.h"

namespace speech {

Speech::Speech() = default;

// The speaker's destructor silences it at once and waits for its thread.
Speech::~Speech() = default;

// Logs the first failure of speech with the step that failed (where); a voice that fails on every
// word would otherwise fill the log. The environment of the tests turns it into an abort, as for
// the windows' guards, so that a test sees it.
void Speech::failed(const char* where, const char* what) noexcept {
  const bool aborts = qEnvironmentVariableIntValue("ZUMBO_ABORT_ON_CONTAINED_FAULT") == 1;
  if (std::exchange(failureLogged, true) && !aborts) return;
  qCritical("Contained fault in %s: %s (later failures of speech are not logged)", where, what);
  if (aborts) std::abort();
}

template <typename Step>
void Speech::quietly(const char* where, Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception& failure) {
    failed(where, failure.what());
  } catch (...) {
    failed(where, "unknown exception");
  }
}

Speaker& Speech::speaker() {
  if (!hungarian) hungarian = std::make_unique<Speaker>();
  return *hungarian;
}

void Speech::setOn(bool turnedOn) {
  if (turnedOn == on) return;
  on = turnedOn;
  if (on && !voice.say) quietly("speech::Speech::setOn", [this] { speaker(); });
  if (!on) stop();
  emit switched(on);
}

void Speech::speak(const QString& text) {
  quietly("speech::Speech::speak", [this, &text] {
    if (!on) return;
    const QString spoken = text.simplified();
    if (spoken.isEmpty()) return;
    if (voice.say)
      voice.say(spoken);
    else
      speaker().say(spoken);
  });
}

void Speech::stop() {
  quietly("speech::Speech::stop", [this] {
    if (voice.stop)
      voice.stop();
    else if (hungarian)
      hungarian->stop();
  });
}

void Speech::replaceVoice(Voice replacement) {
  voice = std::move(replacement);
}

}  // namespace speech
