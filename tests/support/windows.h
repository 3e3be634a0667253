#pragma once

#include <QTest>

#include "ui/windows.h"

namespace testsupport {

// Unloads every window and lets their deletion run, so that the next case starts with none.
inline void unloadAllWindows() {
  ui::Windows::unloadAll();
  QTest::qWait(1);
}

}  // namespace testsupport
