#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "framework/exercise.h"
#include "framework/services.h"
#include "ui/messageboxes.h"
#include "ui/windows.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace framework {

// What the three exercise windows share: a modeless dialog with the "&Options" menu and
// its items "On&Top" and "&Speak Hungarian", the opening steps and the Char, Help and Exit
// commands. Escape closes nothing; only a window built as closable can be closed by its frame.
// Closing the window silences the voice.
class ExerciseWindow : public QDialog, public ui::Form {
  Q_OBJECT

 public:
  // The window speaks, shows its messages and draws its questions through what the program lends
  // it; its "&Speak Hungarian" item shows and sets the switch of the voice lent.
  ExerciseWindow(bool closableByFrame, const Services& services);

  // The menu item "On&Top"; checked while the window stays above all others.
  QAction* onTopItem() const { return onTopAction; }
  // The menu item "&Speak Hungarian"; checked while right answers and solutions are spoken.
  QAction* speakItem() const { return speakAction; }

  // Centre the window (its content scrolls where the screen is too small for it), run On Top once
  // and set the title to the program's title + suffix. The second click of a double-click that
  // opened the window does nothing in it.
  void openingSteps(const QString& titleSuffix);

  // On Top: keep the window above all others or release it, and flip the check mark.
  void onTop();

  // Char: show the key hint if hidden, hide it if shown. When it is shown and focusBox is given
  // and visible, the focus goes to focusBox.
  void charCommand(QLabel* hint, QWidget* focusBox = nullptr);

  // Help: the window's own first paragraph, an empty line and the common second paragraph.
  void helpCommand(const QString& firstParagraph);

  // Exit: asks the program to show the chooser in place of this window.
  void exitCommand();

  // The three commands that every exercise window has, for the window to place where it shows
  // them.
  struct CommonCommands {
    QPushButton* help;
    QPushButton* charKey;
    QPushButton* exit;
  };
  // What the common commands work on: Help shows helpParagraph first and then gives the focus to
  // focusAfterHelp (when given); Char shows and hides keyHint and gives the focus to charFocusBox
  // (when given).
  struct CommonCommandTargets {
    QString helpParagraph;
    QWidget* focusAfterHelp = nullptr;
    QLabel* keyHint = nullptr;
    QWidget* charFocusBox = nullptr;
  };
  // Makes "&Help", "&Char" and "&Exit" as children of parent (object names "helpButton",
  // "charButton", "exitButton") and connects them to helpCommand, charCommand and exitCommand.
  CommonCommands buildCommonCommands(QWidget* parent, const CommonCommandTargets& targets);

  // Solution: speaks the solution and shows it in a message box with the icon of the window's
  // style, with a line that names the other accepted answers when there are any; then focusAfter
  // gets the focus.
  void solutionCommand(const QString& solution, ui::MessageIcon icon, QWidget* focusAfter,
                       const QStringList& alsoRight = {});

  // The message of a wrong answer, after a beep.
  void wrongAnswerMessage();

  // The command shares its Alt key with "&Options": while it is enabled, one press of that key
  // clicks it; while it is disabled the key opens the menu. F10 always opens the menu.
  void preferToOptionsMenu(QPushButton* command);

  // Ties the what-went-wrong line and the progress line to every answer box of the window: a
  // screen reader reads them with the box that the focus comes to, after a message box for one.
  // The progress line is announced when it changes (the what-went-wrong line announces itself).
  // For the end of the window's construction, when its answer boxes are there.
  void tieLinesToAnswerBoxes(QLabel* mistakeLine, QLabel* progressLine);

  // The window's Start button. While the default button is disabled (before Start, after a
  // completed run) Enter presses Start when it has the focus, and its focus is always drawn.
  void setStartButton(QPushButton* start);

 signals:
  // A go-to button asks for an exercise that another window serves.
  void goToRequested(framework::Exercise exercise);
  // A rule command of the list of mistakes asks exercise 1 to practise the rule (its number) in
  // the sub-exercise given.
  void rulePracticeRequested(framework::Exercise exercise, int rule);
  // Exit asks for the chooser in place of this window.
  void exitRequested();

 protected:
  // The layout under the menu bar; the window's own controls go here.
  QVBoxLayout* body() const { return bodyLayout; }
  // What the program lends the window.
  const Services& services() const { return lent; }
  // Speaks the Hungarian text while the learner has speech on.
  void speak(const QString& text);
  // A modal message box with one OK button; returns when the learner has closed it.
  void messageBox(const QString& prompt, ui::MessageIcon icon, const QString& title) const;
  void beep() const;

  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void unloading() override;

 private:
  bool defaultButtonEnabled() const;
  void connectSpeakItem();

  bool closable;
  Services lent;
  QMenuBar* menuBar;
  QMenu* optionsMenu;
  QAction* onTopAction;
  QAction* speakAction;
  QVBoxLayout* bodyLayout;
  QPointer<QPushButton> menuRival;
  QPointer<QPushButton> startCommand;
};

// The first paragraph of Help in the windows with one answer box.
extern const QLatin1StringView oneGapHelp;

// Makes a push button as the exercise windows use them: a name, a caption with its mnemonic, and
// no auto-default, so that Enter anywhere presses the window's default button.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

// Makes the progress line of an exercise window: right-aligned, as wide as its widest text, and
// hidden until a run starts without giving up its place, so that nothing beside it moves.
QLabel* makeProgressLine(QWidget* parent, const QString& widestText);

}  // namespace framework
