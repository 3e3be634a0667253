#include "support/speechrecorder.h"

#include "ui/speech.h"

namespace testsupport {

SpeechRecorder::SpeechRecorder() {
  ui::setSpeechHooks({[this](const QString& text) { spoken.append(text); }, [this] { ++stops; }});
  ui::SpeechSwitch::instance().setOn(false);
  stops = 0;
}

SpeechRecorder::~SpeechRecorder() {
  ui::SpeechSwitch::instance().setOn(false);
  ui::setSpeechHooks({});
}

}  // namespace testsupport
