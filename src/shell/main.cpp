#include <QApplication>

#include "shell/app.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::setUpApplication();
  shell::registerWindows();
  // The About window opens first, in its start-up mode, and gives way to the chooser.
  ui::Windows::show(QStringLiteral("sobre"));
  return QApplication::exec();
}
