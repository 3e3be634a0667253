#pragma once

#include <QObject>
#include <QPointer>

#include "framework/exercise.h"
#include "framework/services.h"
#include "shell/windowstates.h"
#include "speech/speech.h"
#include "ui/clickguard.h"
#include "ui/messageboxes.h"
#include "ui/random.h"
#include "ui/windows.h"

class QWidget;

namespace framework {
class ExerciseWindow;
}  // namespace framework

namespace gaptext {
class GapTextWindow;
}  // namespace gaptext

namespace phrases {
class PhraseWindow;
}  // namespace phrases

namespace possessive {
class PossessiveWindow;
}  // namespace possessive

namespace shell {

class AboutWindow;
class BackgroundWindow;
class Chooser;

// The running program: it owns the variables of its windows, the registry of the windows loaded,
// and what it lends to the windows (the voice, the message boxes, the generator that questions
// are drawn from, the click guard); it
// opens each kind of window and carries out the requests of the windows' commands (launch, go to,
// rule practice, Exit, About, End).
class Program : public QObject {
  Q_OBJECT

 public:
  Program();

  WindowStates& states() { return windowStates; }
  // The windows that the program has loaded.
  ui::Windows& windows() { return registry; }
  const ui::Windows& windows() const { return registry; }
  // The generator that the exercise windows draw their questions from.
  ui::Random& random() { return draws; }
  // The voice and the learner's switch for it, which every exercise window shares.
  speech::Speech& speech() { return voice; }
  // The message boxes and the beep of every window.
  ui::MessageBoxes& messageBoxes() { return boxes; }
  // The guard against the second click of a double-click that opened a window.
  ui::ClickGuard& clickGuard() { return clicks; }

  // Each opens its window, or brings it up when it is loaded, and gives it.
  AboutWindow* showAbout();
  // The background comes first, behind the chooser.
  Chooser* showChooser();
  BackgroundWindow* showBackground();
  // Opens the window that serves the exercise, showing the exercise as chosen; nullptr when none
  // serves it.
  framework::ExerciseWindow* openExercise(framework::Exercise exercise);

  // The loaded window of each kind, or nullptr.
  AboutWindow* about() const;
  BackgroundWindow* background() const;
  Chooser* chooser() const;
  possessive::PossessiveWindow* possessiveWindow() const;
  gaptext::GapTextWindow* gapTextWindow() const;
  phrases::PhraseWindow* phraseWindow() const;

  // The navigation step of a launch or go-to button of window from: opens the window that serves
  // the exercise, then unloads from. Nothing happens when from is no longer loaded (a second
  // quick press) or the target cannot open.
  void goTo(QWidget* from, framework::Exercise exercise);
  // The step of a rule command in the list of mistakes of window from: opens exercise 1 in the
  // sub-exercise, starts there a rule practice run of the rule (exercise 1's number), then
  // unloads from. Nothing happens when from is no longer loaded or the exercise is no
  // sub-exercise of exercise 1.
  void practiseRule(QWidget* from, framework::Exercise exercise, int rule);
  // Exit of window from: the chooser takes its place.
  void exit(QWidget* from);
  // "&End" of the chooser: the background goes and the program ends.
  void end();

  // Brings the learner's window to the front and activates it: an open message box, else the
  // window shown last (the chooser or an exercise), restored when it was minimised. When the
  // program shows neither the chooser nor an exercise window, the chooser opens again first.
  void bringCurrentWindowToFront();

 signals:
  // End has unloaded the program's windows: the program is to end at once.
  void ended();

 private:
  possessive::PossessiveWindow* openPossessive(framework::Exercise exercise);
  gaptext::GapTextWindow* openGapText();
  phrases::PhraseWindow* openPhrases(framework::Exercise exercise);
  // The loaded window of the slot, brought up; else a new one that make builds, with its requests
  // connected, opened.
  template <typename Window, typename Make>
  Window* loadExerciseWindow(QPointer<Window>& slot, const Make& make);
  // Connects the requests of a new exercise window to the navigation.
  void connectRequests(framework::ExerciseWindow* window);
  bool showsAWindowToWorkIn() const;

  WindowStates windowStates;
  ui::Windows registry;
  ui::Random draws;
  speech::Speech voice;
  ui::MessageBoxes boxes;
  ui::ClickGuard clicks;
  // What the exercise windows are lent.
  framework::Services lent{voice, boxes, draws, clicks};
  QPointer<AboutWindow> aboutWindow;
  QPointer<BackgroundWindow> backgroundWindow;
  QPointer<Chooser> chooserWindow;
  QPointer<possessive::PossessiveWindow> possessive;
  QPointer<gaptext::GapTextWindow> gapText;
  QPointer<phrases::PhraseWindow> phrases;
};

}  // namespace shell
