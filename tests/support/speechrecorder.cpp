/*
 * Lends the speech a voice that only notes its calls in this object.
 */
#include "support/speechrecorder.h"

#include "speech/speech.h"

namespace testsupport {

SpeechRecorder::SpeechRecorder(speech::Speech& recorded) : recordedSpeech(recorded) {
  recordedSpeech.replaceVoice(
      {[this](const QString& text) { spoken.append(text); }, [this] { ++stops; }});
  recordedSpeech.setOn(false);
  // Stops caused by the setup above do not count.
  stops = 0;
}

SpeechRecorder::~SpeechRecorder() {
  recordedSpeech.setOn(false);
  recordedSpeech.replaceVoice({});
}

}  // namespace testsupport
