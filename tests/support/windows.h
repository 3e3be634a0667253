#pragma once

#include <QApplication>
#include <QEvent>

#include "ui/windows.h"

namespace testsupport {

// Unloads every window and lets their deletion run, so that the next case starts with none.
inline void unloadAllWindows() {
  ui::Windows::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The loaded window with the object name, or nullptr: how a test finds a window that a table
// names.
inline QWidget* loadedWindow(const QString& name) {
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (window->objectName() == name && ui::Windows::isLoaded(window)) return window;
  return nullptr;
}

inline bool isLoaded(const QString& name) {
  return loadedWindow(name) != nullptr;
}

}  // namespace testsupport
