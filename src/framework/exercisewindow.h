#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/windows.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace framework {

// What the exercise windows d1, d4 and d5 share: a modeless dialog with the "&Options" menu and
// its items "On&Top" and "&Speak Hungarian", the opening steps and the Char, Help and Exit
// commands. Escape closes nothing; only a window built as closable can be closed by its frame.
// Closing the window silences the voice.
class ExerciseWindow : public QDialog, public ui::Form {
  Q_OBJECT

 public:
  explicit ExerciseWindow(bool closableByFrame);

  // The menu item "On&Top"; checked while the window stays above all others.
  QAction* onTopItem() const { return mnuOntop; }
  // The menu item "&Speak Hungarian"; checked while right answers and solutions are spoken.
  QAction* speakItem() const { return mnuSpeak; }

  // Centre the window, run On Top once and set the title to appTitle + suffix. The second click of
  // a double-click that opened the window does nothing in it.
  void openingSteps(const QString& titleSuffix);

  // On Top: keep the window above all others or release it, and flip the check mark.
  void onTop();

  // Char: show the key hint if hidden, hide it if shown. When it is shown and focusBox is given
  // and visible, the focus goes to focusBox.
  void charCommand(QLabel* hint, QWidget* focusBox = nullptr);

  // Help: the window's own first paragraph, an empty line and the common second paragraph.
  void helpCommand(const QString& firstParagraph);

  // Exit: show the chooser and unload this window.
  void exitCommand();

  // The command shares its Alt key with "&Options": while it is enabled, one press of that key
  // clicks it; while it is disabled the key opens the menu. F10 always opens the menu.
  void preferToOptionsMenu(QPushButton* command);

  // The window's Start button. While the default button is disabled (before Start, after a
  // completed run) Enter presses Start when it has the focus, and its focus is always drawn.
  void setStartButton(QPushButton* start);

 protected:
  // The layout under the menu bar; the window's own controls go here.
  QVBoxLayout* body() const { return bodyLayout; }

  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void unloading() override;

 private:
  bool defaultButtonEnabled() const;
  void connectSpeakItem();

  bool closable;
  QMenuBar* menuBar;
  QMenu* mnuOptions;
  QAction* mnuOntop;
  QAction* mnuSpeak;
  QVBoxLayout* bodyLayout;
  QPointer<QPushButton> menuRival;
  QPointer<QPushButton> startButton;
};

// Makes a push button as the exercise windows use them: a name, a caption with its mnemonic, and
// no auto-default, so that Enter anywhere presses the window's default button.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace framework
