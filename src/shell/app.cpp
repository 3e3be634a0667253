#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "shell/alap.h"
#include "shell/hatter.h"
#include "shell/sobre.h"
#include "ui/pictures.h"

namespace shell {

void registerWindows() {
  registerSobre();
  registerHatter();
  registerAlap();
}

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("zumbo"));
  QApplication::setWindowIcon(ui::programIcon());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  QApplication::setFont(font);
}

}  // namespace shell
