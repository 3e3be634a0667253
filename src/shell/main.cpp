#include <QApplication>

#include "shell/app.h"
#include "shell/startup.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  if (const auto status = shell::answerInfoOption(argc, argv, ZUMBO_VERSION)) return *status;
  shell::watchDisplayOpening();
  QApplication app(argc, argv);
  shell::displayOpened();
  shell::setUpApplication();
  shell::registerWindows();
  // The About window opens first, in its start-up mode, and gives way to the chooser.
  ui::Windows::show(QStringLiteral("about"));
  return QApplication::exec();
}
