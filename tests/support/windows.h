#pragma once

#include <QApplication>
#include <QEvent>

#include "ui/windows.h"

namespace testsupport {

// Unloads every window and lets their deletion run, so that the next case starts with none.
inline void unloadAllWindows(ui::Windows& windows) {
  windows.unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The loaded window with the object name, or nullptr: how a test finds a window that a table
// names.
inline QWidget* loadedWindow(const ui::Windows& windows, const QString& name) {
  const auto shown = QApplication::topLevelWidgets();
  for (QWidget* window : shown)
    if (window->objectName() == name && windows.isLoaded(window)) return window;
  return nullptr;
}

inline bool isLoaded(const ui::Windows& windows, const QString& name) {
  return loadedWindow(windows, name) != nullptr;
}

}  // namespace testsupport
