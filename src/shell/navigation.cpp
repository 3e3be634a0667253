#include <QApplication>

#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/backgroundwindow.h"
#include "shell/chooser.h"
#include "shell/program.h"
#include "ui/guard.h"
#include "ui/windows.h"

namespace shell {

void Program::connectRequests(framework::ExerciseWindow* window) {
  using framework::ExerciseWindow;
  ui::connectGuarded(
      window, &ExerciseWindow::goToRequested, this,
      [this, window](framework::Exercise exercise) { goTo(window, exercise); }, "navigation goTo");
  ui::connectGuarded(
      window, &ExerciseWindow::rulePracticeRequested, this,
      [this, window](framework::Exercise exercise, int rule) {
        practiseRule(window, exercise, rule);
      },
      "navigation rule practice");
  ui::connectGuarded(
      window, &ExerciseWindow::exitRequested, this, [this, window] { exit(window); },
      "navigation exit");
}

void Program::goTo(QWidget* from, framework::Exercise exercise) {
  if (!ui::Windows::isLoaded(from)) return;
  if (!openExercise(exercise)) return;
  ui::Windows::unload(from);
}

void Program::practiseRule(QWidget* from, framework::Exercise exercise, int rule) {
  if (!ui::Windows::isLoaded(from) || !possessive::subExerciseFor(exercise)) return;
  openPossessive(exercise)->startRulePractice(rule);
  ui::Windows::unload(from);
}

void Program::exit(QWidget* from) {
  if (!ui::Windows::isLoaded(from)) return;
  showChooser();
  ui::Windows::unload(from);
}

void Program::end() {
  ui::Windows::unload(background());
  ui::endProgram();
}

// Whether the learner has a window to work in: the chooser, an exercise window, or the About window
// of the start-up, which gives way to the chooser by itself.
bool Program::showsAWindowToWorkIn() const {
  if (chooser() || possessiveWindow() || gapTextWindow() || phraseWindow()) return true;
  return about() && windowStates.aboutMode == AboutMode::StartUp;
}

void Program::bringCurrentWindowToFront() {
  // Only the background is left (an exercise window closed by its frame, say): the chooser comes
  // back, so that the learner is not stranded.
  if (!showsAWindowToWorkIn()) showChooser();
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = ui::Windows::current();
  if (!window) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

}  // namespace shell
