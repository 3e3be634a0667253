/*
 * Opens, reuses and closes the program's windows and answers their requests. Each kind of window
 * has one slot: when the registry finds its window loaded, that one is brought up, otherwise a new
 * one is built, stored, connected where it sends requests, and opened. Navigation checks that the
 * sender is still loaded, opens the target, and unloads the sender last.
 */
#include "shell/program.h"

#include <QApplication>

#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/backgroundwindow.h"
#include "shell/chooser.h"
#include "ui/guard.h"
#include "ui/windows.h"

namespace shell {

// The members are built in the order of the header, where lent comes after the voice, boxes, draws
// and clicks it is made from; keep it behind them.
Program::Program() = default;

AboutWindow* Program::showAbout() {
  if (AboutWindow* window = about()) {
    registry.bringUp(window);
    return window;
  }
  auto* window = new AboutWindow(windowStates.aboutMode, boxes);
  // The slot is a QPointer, which turns null by itself when the window is destroyed, so it never
  // holds a dangling address.
  aboutWindow = window;
  ui::connectGuarded(
      window, &AboutWindow::startupEnded, this,
      [this, window] {
        // The chooser opens before the About window goes, so that the program is not without a
        // window in between.
        showChooser();
        registry.unload(window);
      },
      "Program about startup end");
  ui::connectGuarded(
      window, &AboutWindow::closeRequested, this, [this, window] { registry.unload(window); },
      "Program about OK");
  // Opened only after the connections are made, so that a request sent during the opening is not
  // lost.
  registry.open(window);
  return window;
}

Chooser* Program::showChooser() {
  if (Chooser* window = chooser()) {
    registry.bringUp(window);
    return window;
  }
  auto* window = new Chooser;
  chooserWindow = window;
  ui::connectGuarded(
      window, &Chooser::exerciseRequested, this,
      [this, window](framework::Exercise exercise) { goTo(window, exercise); },
      "Program chooser launch");
  // showAbout() returns a window on both of its paths, so its result needs no test here.
  ui::connectGuarded(
      window, &Chooser::aboutRequested, this, [this] { showAbout()->informationMode(); },
      "Program chooser about");
  ui::connectGuarded(window, &Chooser::endRequested, this, &Program::end, "Program chooser end");
  // Opened before the chooser so that it lies behind it. A chooser that is already loaded returns
  // above and leaves the background alone.
  showBackground();
  registry.open(window);
  return window;
}

BackgroundWindow* Program::showBackground() {
  if (BackgroundWindow* window = background()) {
    registry.bringUp(window);
    return window;
  }
  auto* window = new BackgroundWindow;
  backgroundWindow = window;
  registry.open(window);
  return window;
}

framework::ExerciseWindow* Program::openExercise(framework::Exercise exercise) {
  using framework::Exercise;
  switch (exercise) {
    case Exercise::exercise2:
      return openGapText();
    // One window class serves both exercises; the argument tells it which to show.
    case Exercise::exercise3:
    case Exercise::exercise4:
      return openPhrases(exercise);
    default:
      return possessive::subExerciseFor(exercise) ? openPossessive(exercise) : nullptr;
  }
}

// make runs only when the slot has no loaded window. A reused window keeps its connections, and
// connecting it again would carry out each request twice.
template <typename Window, typename Make>
Window* Program::loadExerciseWindow(QPointer<Window>& slot, const Make& make) {
  if (Window* window = registry.ifLoaded(slot)) {
    registry.bringUp(window);
    return window;
  }
  Window* window = make();
  slot = window;
  connectRequests(window);
  registry.open(window);
  return window;
}

possessive::PossessiveWindow* Program::openPossessive(framework::Exercise exercise) {
  auto* window = loadExerciseWindow(possessive, [this, exercise] {
    return new possessive::PossessiveWindow(windowStates.possessive, lent, exercise);
  });
  // Needed for a reused window, which may have been built for another sub-exercise; the
  // constructor's argument reaches only a new one.
  window->showExercise(exercise);
  return window;
}

gaptext::GapTextWindow* Program::openGapText() {
  auto* window = loadExerciseWindow(
      gapText, [this] { return new gaptext::GapTextWindow(windowStates.gapText, lent); });
  window->showExercise();
  return window;
}

phrases::PhraseWindow* Program::openPhrases(framework::Exercise exercise) {
  auto* window = loadExerciseWindow(phrases, [this, exercise] {
    return new phrases::PhraseWindow(windowStates.phrases, lent, exercise);
  });
  // With the window of exercise 3 still loaded, a call for exercise 4 builds nothing, and this
  // line alone makes the switch.
  window->showExercise(exercise);
  return window;
}

// Navigation: the typed requests of the exercise windows and of the chooser.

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
  if (!registry.isLoaded(from)) return;
  // When nothing serves the exercise, the sender stays open.
  if (!openExercise(exercise)) return;
  registry.unload(from);
}

void Program::practiseRule(QWidget* from, framework::Exercise exercise, int rule) {
  // The exercise is tested before anything opens, because openPossessive() does not test it and
  // its result is used at once.
  if (!registry.isLoaded(from) || !possessive::subExerciseFor(exercise)) return;
  openPossessive(exercise)->startRulePractice(rule);
  registry.unload(from);
}

void Program::exit(QWidget* from) {
  if (!registry.isLoaded(from)) return;
  showChooser();
  registry.unload(from);
}

// Unloads the background only; main() answers ended() by leaving the event loop.
void Program::end() {
  registry.unload(background());
  emit ended();
}

// Whether the learner has a window to work in: the chooser, an exercise window, or the About window
// of the start-up, which gives way to the chooser by itself.
bool Program::showsAWindowToWorkIn() const {
  if (chooser() || possessiveWindow() || gapTextWindow() || phraseWindow()) return true;
  // An About window in information mode does not count: its OK just unloads it and brings no
  // chooser.
  return about() && windowStates.aboutMode == AboutMode::StartUp;
}

void Program::bringCurrentWindowToFront() {
  // Only the background is left (an exercise window closed by its frame, say): the chooser comes
  // back, so that the learner is not stranded.
  if (!showsAWindowToWorkIn()) showChooser();
  // An open modal box blocks input to the windows behind it, so it comes before the registry's
  // current window.
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = registry.current();
  if (!window) return;
  // Clears the minimised bit alone, so a window that was maximised before comes back maximised.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

// This and the getters below ask the registry instead of testing the slot, since a slot is filled
// before its window is opened.
AboutWindow* Program::about() const {
  return registry.ifLoaded(aboutWindow);
}

BackgroundWindow* Program::background() const {
  return registry.ifLoaded(backgroundWindow);
}

Chooser* Program::chooser() const {
  return registry.ifLoaded(chooserWindow);
}

possessive::PossessiveWindow* Program::possessiveWindow() const {
  return registry.ifLoaded(possessive);
}

gaptext::GapTextWindow* Program::gapTextWindow() const {
  return registry.ifLoaded(gapText);
}

// Exercises 3 and 4 share this window, so a result does not tell which of them is shown.
phrases::PhraseWindow* Program::phraseWindow() const {
  return registry.ifLoaded(phrases);
}

}  // namespace shell
