#include <QApplication>
#include <cstdlib>

#include "shell/app.h"
#include "shell/program.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
  if (const auto status = shell::answerInfoOption(argc, argv, ZUMBO_VERSION)) return *status;
  shell::SingleInstance instance(argc, argv);
  shell::preferX11(argc, argv);
  shell::watchDisplayOpening();
  QApplication app(argc, argv);
  shell::displayOpened();
  shell::Program program;
  QObject::connect(&program, &shell::Program::ended, &app, [] { QCoreApplication::exit(0); });
  // A second start on the same display brings the running program's window forward instead.
  if (instance.handOver([&program] { program.bringCurrentWindowToFront(); })) return EXIT_SUCCESS;
  shell::setUpApplication(program);
  // The About window opens first, in its start-up mode, and gives way to the chooser.
  program.showAbout();
  return QApplication::exec();
}
