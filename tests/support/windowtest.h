#pragma once

#include <QLabel>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace testsupport {

// The keys that type a text on an English keyboard: the answer box's key map gives the accented
// letters.
QString keysFor(const QString& text);

// Where controls stand in their window, by object name; "window" is the window's own size.
using Places = QMap<QString, QRect>;

// The base of the tests that drive one of the program's windows as the learner does: the window
// under test is opened, its controls are clicked, answers are typed and sent with Enter, and its
// what-went-wrong line and progress line are read. The input helpers are static and public, so
// that the tests' free functions use them too.
class WindowTest : public QObject {
  Q_OBJECT

 public:
  // A left click on the control.
  static void click(QWidget* control);
  // Types the text on an English keyboard into the box that has the focus, key by key.
  static void type(QWidget* box, const QString& text);
  // Types the letters as a keyboard with Hungarian letters sends them.
  static void typeLetters(QWidget* box, const QString& text);
  // Selects all that the box holds, so that what is typed next replaces it.
  static void selectAll(QWidget* box);
  // Presses Enter in the box and lets the routines that the press queued run.
  static void pressEnter(QWidget* box);
  // Lets the routines that the input so far has queued run (focus arrivals, layout).
  static void letQueuedRoutinesRun();
  // Runs the box's focus arrival, which the box queues when the focus comes, if it is pending.
  static void letFocusArrive(QWidget* box);

 protected:
  // Takes the window just shown, whether a launch of the chooser or the test itself showed it, as
  // the window under test, and waits until it is active; false when it did not come up.
  bool take(QWidget* shown);

  // The window's control of that object name, or null.
  template <typename Control = QWidget>
  Control* child(const QString& name) const {
    return window ? window->findChild<Control*>(name) : nullptr;
  }
  QPushButton* button(const QString& name) const { return child<QPushButton>(name); }

  // A left click on the window's button of that name.
  void click(const QString& name) { click(button(name)); }

  // The what-went-wrong line and the progress line, as they read now.
  QString mistakeText() const { return textOf("mistakeLine"); }
  QString progressText() const { return textOf("progressLine"); }
  QString textOf(const QString& label) const;

  // Where the controls stand in the window, with the window's size.
  Places placesOf(const QList<QWidget*>& controls) const;
  Places placesOf(const QStringList& names) const;
  // Fails the test, naming the control and the moment, when a control stands elsewhere than it
  // stood before or overlaps another one. Callers check QTest::currentTestFailed() afterwards.
  static void verifyUnmoved(const Places& before, const Places& now, const QString& when);
  // A sentence of repeated words that just needs a second row of the label.
  static QString sentenceOfTwoRows(const QLabel* line);

  QPointer<QWidget> window;
};

}  // namespace testsupport
