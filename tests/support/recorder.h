#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "ui/msgbox.h"

namespace testsupport {

struct Message {
  QString prompt;
  ui::MessageIcon icon = ui::MessageIcon::information;
  QString title;
};

// While alive, message boxes and beeps are recorded instead of shown, so that no test blocks.
// onMessage, when set, runs where the modal box would have run (after it has been recorded).
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  QList<Message> messages;
  int beeps = 0;
  std::function<void(const Message&)> onMessage;

  // The last message, or an empty one.
  Message last() const { return messages.isEmpty() ? Message{} : messages.last(); }
  void clear() {
    messages.clear();
    beeps = 0;
  }
};

}  // namespace testsupport
