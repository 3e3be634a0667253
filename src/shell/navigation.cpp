/*
 * Carries the learner from one window to another. Registration gives connectRequests to each
 * exercise module, and the requests of a window connected by it lead to goTo() or practiseRule()
 * with that window as from. Both open the target first and unload from last, so a failed opening
 * leaves the learner where he was.
 */
#include "shell/navigation.h"

#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "ui/guard.h"
#include "ui/windows.h"

namespace shell {

namespace {

// Opens the window that serves the destination; nullptr when it cannot open.
QWidget* open(framework::Destination destination) {
  using framework::Destination;
  switch (destination) {
    case Destination::exercise2:
      return gaptext::GapTextWindow::openExercise();
    case Destination::exercise3:
      return phrases::PhraseWindow::openFor(3);
    case Destination::exercise4:
      return phrases::PhraseWindow::openFor(4);
    // Any other destination is looked up among the sub-exercises of exercise 1; one that is not
    // found there opens nothing.
    default:
      const possessive::SubExercise* sub = possessive::subExerciseFor(destination);
      return sub ? possessive::PossessiveWindow::openFor(*sub) : nullptr;
  }
}

// The lambdas hold the window by reference, so it must live as long as the connections, of which
// it is both sender and receiver.
void connectRequests(framework::ExerciseWindow& window) {
  ui::connectGuarded(
      &window, &framework::ExerciseWindow::goToRequested, &window,
      [&window](framework::Destination destination) { goTo(&window, destination); },
      "navigation goTo");
  ui::connectGuarded(
      &window, &framework::ExerciseWindow::rulePracticeRequested, &window,
      [&window](int exerciseCode, int rule) { practiseRule(&window, exerciseCode, rule); },
      "navigation rule practice");
}

}  // namespace

void registerExerciseWindows() {
  possessive::registerWindow(connectRequests);
  gaptext::registerWindow(connectRequests);
  phrases::registerWindow(connectRequests);
}

void goTo(QWidget* from, framework::Destination destination) {
  if (!ui::Windows::isLoaded(from)) return;
  if (!open(destination)) return;
  ui::Windows::unload(from);
}

void practiseRule(QWidget* from, int exerciseCode, int rule) {
  if (!ui::Windows::isLoaded(from)) return;
  const possessive::SubExercise* sub = possessive::subExerciseOf(exerciseCode);
  possessive::PossessiveWindow* window =
      sub ? possessive::PossessiveWindow::openFor(*sub) : nullptr;
  // Covers both an unknown exercise code and a window that did not open.
  if (!window) return;
  window->startRulePractice(rule);
  ui::Windows::unload(from);
}

}  // namespace shell
