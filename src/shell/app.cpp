#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "shell/program.h"
#include "ui/clickguard.h"
#include "ui/pictures.h"

namespace shell {

void setUpApplication(Program& program) {
  QApplication::setApplicationName(QStringLiteral("zumbo"));
  // Lets the desktop match the windows to the installed launcher and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.zumbo"));
  QApplication::setWindowIcon(ui::programIcon());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  QApplication::setFont(font);
  program.clickGuard().watch();
}

}  // namespace shell
