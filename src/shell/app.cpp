#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "shell/alap.h"
#include "shell/hatter.h"
#include "shell/navigation.h"
#include "shell/sobre.h"
#include "ui/clickguard.h"
#include "ui/pictures.h"
#include "ui/windows.h"

namespace shell {

void registerWindows() {
  registerSobre();
  registerHatter();
  registerAlap();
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
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = ui::Windows::current();
  if (!window) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

}  // namespace shell
