#pragma once

#include <QStringList>

namespace testsupport {

// While alive, what the program would speak is recorded instead of synthesized, and so is every
// request to silence the voice. The speech switch starts off and is turned off again at the end.
class SpeechRecorder {
 public:
  SpeechRecorder();
  ~SpeechRecorder();
  SpeechRecorder(const SpeechRecorder&) = delete;
  SpeechRecorder& operator=(const SpeechRecorder&) = delete;

  QStringList spoken;
  int stops = 0;
};

}  // namespace testsupport
