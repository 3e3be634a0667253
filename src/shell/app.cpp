#include "shell/app.h"

#include <QApplication>
#include <QFont>
#include <algorithm>

#include "framework/exercisewindow.h"
#include "shell/aboutwindow.h"
#include "shell/backgroundwindow.h"
#include "shell/chooser.h"
#include "shell/navigation.h"
#include "ui/clickguard.h"
#include "ui/pictures.h"
#include "ui/windows.h"

namespace shell {

namespace {

// Whether the learner has a window to work in: the chooser, an exercise window, or the About window
// of the start-up, which gives way to the chooser by itself.
bool showsAWindowToWorkIn() {
  if (ui::Windows::isLoaded(QStringLiteral("chooser"))) return true;
  if (ui::Windows::isLoaded(QStringLiteral("about")) && aboutMode == AboutMode::StartUp)
    return true;
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return qobject_cast<const framework::ExerciseWindow*>(window) && ui::Windows::isLoaded(window);
  });
}

}  // namespace

void registerWindows() {
  registerAboutWindow();
  registerBackgroundWindow();
  registerChooser();
  registerExerciseWindows();
}

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("zumbo"));
  // Lets the desktop match the windows to the installed launcher and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.zumbo"));
  QApplication::setWindowIcon(ui::programIcon());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  QApplication::setFont(font);
  ui::watchMousePresses();
}

void bringCurrentWindowToFront() {
  // Only the background is left (an exercise window closed by its frame, say): the chooser comes
  // back, so that the learner is not stranded.
  if (!showsAWindowToWorkIn()) ui::Windows::show(QStringLiteral("chooser"));
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = ui::Windows::current();
  if (!window) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

}  // namespace shell
