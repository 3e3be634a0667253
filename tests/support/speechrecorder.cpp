#include "support/speechrecorder.h"

#include "speech/speech.h"

namespace testsupport {

SpeechRecorder::SpeechRecorder() {
  speech::setSpeechHooks(
      {[this](const QString& text) { spoken.append(text); }, [this] { ++stops; }});
  speech::SpeechSwitch::instance().setOn(false);
  stops = 0;
}

SpeechRecorder::~SpeechRecorder() {
  speech::SpeechSwitch::instance().setOn(false);
  speech::setSpeechHooks({});
}

}  // namespace testsupport
