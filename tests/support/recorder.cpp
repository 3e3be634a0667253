#include "support/recorder.h"

#include "ui/msgbox.h"

namespace testsupport {

Recorder::Recorder() {
  ui::setMessageHook([this](const QString& prompt, ui::MessageIcon icon, const QString& title) {
    messages.append({prompt, icon, title});
    if (onMessage) onMessage(messages.last());
  });
  ui::setBeepHook([this] { ++beeps; });
}

Recorder::~Recorder() {
  ui::setMessageHook({});
  ui::setBeepHook({});
}

}  // namespace testsupport
