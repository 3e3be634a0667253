#pragma once

#include <QWidget>

#include "framework/exercisewindow.h"
#include "ui/windows.h"

namespace testsupport {

// Opens an exercise window on its own, as the program would open it, with a plain stand-in for
// the chooser that the window's Exit brings in its place (the program does the same with its
// chooser).
inline void openExerciseWindow(ui::Windows& windows, framework::ExerciseWindow* window) {
  QObject::connect(window, &framework::ExerciseWindow::exitRequested, window, [&windows, window] {
    if (!windows.isLoaded(window)) return;
    auto* chooser = new QWidget;
    chooser->setObjectName(QStringLiteral("chooser"));
    windows.open(chooser);
    windows.unload(window);
  });
  windows.open(window);
}

}  // namespace testsupport
