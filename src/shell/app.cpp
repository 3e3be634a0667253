#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "ui/clickguard.h"
#include "ui/pictures.h"

namespace shell {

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

}  // namespace shell
