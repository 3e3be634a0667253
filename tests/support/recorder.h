#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "ui/messageboxes.h"

namespace testsupport {

struct Message {
  QString prompt;
  ui::MessageIcon icon = ui::MessageIcon::information;
  QString title;
};

// While alive, the message boxes and beeps of messageBoxes are recorded instead of shown, so that
// no test blocks. onMessage, when set, runs where the modal box would have run (after it has been
// recorded).
class Recorder {
 public:
  explicit Recorder(ui::MessageBoxes& recorded);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  QList<Message> messages;
  int beeps = 0;
  std::function<void(const Message&)> onMessage;

  // The message boxes recorded.
  ui::MessageBoxes& messageBoxes() const { return boxes; }
  // The last message, or an empty one.
  Message last() const { return messages.isEmpty() ? Message{} : messages.last(); }
  void clear() {
    messages.clear();
    beeps = 0;
  }

 private:
  ui::MessageBoxes& boxes;
};

}  // namespace testsupport
