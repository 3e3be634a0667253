/*
 * Puts two callbacks that write into this recorder in the message boxes, and replaces them with
 * empty ones before the recorder goes.
 */
#include "support/recorder.h"

namespace testsupport {

Recorder::Recorder(ui::MessageBoxes& recorded) : boxes(recorded) {
  boxes.replace(
      [this](const QString& prompt, ui::MessageIcon icon, const QString& title) {
        messages.append({prompt, icon, title});
        if (onMessage) onMessage(messages.last());
      },
      [this] { ++beeps; });
}

Recorder::~Recorder() {
  boxes.replace({}, {});
}

}  // namespace testsupport
