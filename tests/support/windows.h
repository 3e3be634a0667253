#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "ui/windows.h"

namespace testsupport {

// Unloads every window and lets their deletion run, so that the next case starts with none.
inline void unloadAllWindows() {
  ui::Windows::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
