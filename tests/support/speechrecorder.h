#pragma once

#include <QStringList>

namespace speech {
class Speech;
}  // namespace speech

namespace testsupport {

// While alive, what the given speech would say is recorded instead of synthesized, and so is every
// request to silence the voice. The speech switch starts off and is turned off again at the end.
class SpeechRecorder {
 public:
  explicit SpeechRecorder(speech::Speech& recorded);
  ~SpeechRecorder();
  SpeechRecorder(const SpeechRecorder&) = delete;
  SpeechRecorder& operator=(const SpeechRecorder&) = delete;

  QStringList spoken;
  int stops = 0;

 private:
  speech::Speech& recordedSpeech;
};

}  // namespace testsupport
