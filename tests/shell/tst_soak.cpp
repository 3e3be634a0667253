/*
 * Plays a learner who clicks, types, answers and closes windows at random, and checks the
 * program's state against its windows after each step. SoakTest keeps one program for its rows and
 * makes a Soak per seed. Soak::run repeats a cycle: act performs one drawn action, the pending
 * events are handled, the time is checked, then brokenPromise compares windows and state. The
 * first non-empty description stops the run and becomes the failure message, with the step number
 * and the action in it.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>

#include "framework/gotorow.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/program.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/answerbox.h"
#include "ui/windows.h"

namespace {

// At most one of these may be loaded at a time. currentWindow relies on that and brokenPromise
// checks it.
const QStringList mainWindows{"chooser", "possessiveWindow", "phraseWindow", "gapTextWindow"};

// What a learner may type: letters, accented letters, the keys of the key map, digits, spaces.
const QString typingPool =
    QStringLiteral("abcdefghijklmnoprstuvzyAKTőűáéö';`=0[]-\\\":~+){}_|19  ");

// Types the text key by key; letters beyond ASCII arrive as a Hungarian keyboard gives them.
void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // QTest::keyClick with a char handles ASCII alone, so the other letters are sent as events
    // that carry their text and no known key code.
    if (c.unicode() < 128)
      QTest::keyClick(widget, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

template <typename T>
QList<T*> visibleEnabled(QWidget* window) {
  QList<T*> found;
  if (!window) return found;
  // isVisibleTo asks whether the child would be seen if the window were shown, so the result does
  // not depend on the window's own visibility.
  for (T* child : window->findChildren<T*>())
    if (child->isVisibleTo(window) && child->isEnabled()) found << child;
  return found;
}

// A long random sequence of what a learner can do, checking after each step what the program
// promises.
class Soak {
 public:
  Soak(quint32 seed, shell::Program& running) : program(running), random(seed) {
    // The program's generator and the test's own get the same seed, so a row that failed starts
    // again with the same draws on both sides.
    program.random().seed(seed);
  }

  QString run(int steps) {
    for (int step = 0; step < steps; ++step) {
      QElapsedTimer clock;
      clock.start();
      const QString action = act();
      QCoreApplication::processEvents();
      // The measured time covers the action and the events it posted, but not the check of the
      // promises that follows.
      if (clock.elapsed() > 1000)
        return QStringLiteral("step %1 (%2) took %3 ms").arg(step).arg(action).arg(clock.elapsed());
      const QString broken = brokenPromise();
      if (!broken.isEmpty())
        return QStringLiteral("step %1 (%2): %3").arg(step).arg(action, broken);
    }
    return {};
  }

 private:
  // Gives null when none of the main windows is loaded, which act takes as the sign to reopen the
  // chooser.
  QWidget* currentWindow() const {
    for (const QString& name : mainWindows)
      if (QWidget* window = testsupport::loadedWindow(program.windows(), name)) return window;
    return nullptr;
  }

  template <typename T>
  T* any(const QList<T*>& list) {
    // An empty list gives null without using up a draw; callers report that as a step in which
    // nothing could be done.
    return list.isEmpty() ? nullptr : list.at(random.bounded(int(list.size())));
  }

  QString act() {
    QWidget* window = currentWindow();
    if (!window) {
      // Only the background is left; the learner starts the chooser again.
      program.showChooser();
      return QStringLiteral("reopen chooser");
    }
    // Activating the window comes before asking for the focus widget, since that is looked up in
    // the active window.
    QApplication::setActiveWindow(window);
    QWidget* focus = QApplication::focusWidget();
    auto* box = qobject_cast<QLineEdit*>(focus);
    // The draw runs from 0 to 16 and the case labels are the weights: right answers get 6 of 17,
    // buttons 3, typing and Enter 2 each. Tab, the menu and clicks in a box get 1 each, and the
    // default branch gets just 11.
    switch (random.bounded(17)) {
      case 0:
      case 1:
      case 2: {
        QList<QAbstractButton*> buttons = visibleEnabled<QAbstractButton>(window);
        // "&End" would end the program.
        buttons.removeIf([](QAbstractButton* b) { return b->text() == QStringLiteral("&End"); });
        // Buttons that leave the window are pressed less often, so that runs get somewhere.
        QAbstractButton* button = any(buttons);
        // One second draw lowers the chance of leaving. With 2 leaving buttons among 10 it falls
        // from 20 in 100 to 4 in 100, because both draws must hit one of them.
        for (int reroll = 0; reroll < 1 && button && leavesWindow(window, button); ++reroll)
          button = any(buttons);
        if (!button) return QStringLiteral("no button");
        const QString name = button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click ") + window->objectName() + '.' + name;
      }
      case 3: {
        QList<QAction*> actions;
        // Entries that open a submenu do nothing by themselves, and an action without an object
        // name could not be told apart in a report.
        for (QAction* a : window->findChildren<QAction*>())
          if (a->isVisible() && a->isEnabled() && !a->menu() && !a->objectName().isEmpty())
            actions << a;
        QAction* item = any(actions);
        if (!item) return QStringLiteral("no menu item");
        item->trigger();
        return QStringLiteral("menu ") + item->objectName();
      }
      case 4:
      case 5: {
        if (!box) return QStringLiteral("no box to type in");
        QString text;
        // Draws 1 to 11 characters, as the upper bound is excluded. They are added to what the box
        // holds, so half-edited answers arise too.
        for (int i = random.bounded(1, 12); i > 0; --i)
          text += typingPool.at(random.bounded(int(typingPool.size())));
        typeText(box, text);
        return QStringLiteral("type ") + text;
      }
      case 6:
      case 12:
      case 13:
      case 14:
      case 15:
      case 16: {
        // A learner who knows the answer.
        if (!box) {
          // With no box in focus one is clicked first, and its events are handled before
          // expectedAnswer is asked, because in the gap text the answer depends on the current
          // gap.
          box = any(visibleEnabled<ui::AnswerBox>(window));
          if (!box) return QStringLiteral("no box to answer in");
          QTest::mouseClick(box, Qt::LeftButton);
          QCoreApplication::processEvents();
        }
        const QString answer = expectedAnswer(window);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        typeText(box, answer);
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("answer ") + answer;
      }
      case 7:
      case 8:
        QTest::keyClick(focus ? focus : window, Qt::Key_Return);
        return QStringLiteral("Enter");
      case 9:
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        return QStringLiteral("Tab");
      case 10: {
        ui::AnswerBox* target = any(visibleEnabled<ui::AnswerBox>(window));
        if (!target) return QStringLiteral("no box to click");
        // The click falls at a random column inside the box: a width of 100 gives 1 to 98. qMax
        // keeps the range from being empty for a very narrow box.
        QTest::mouseClick(
            target, Qt::LeftButton, {},
            QPoint(random.bounded(1, qMax(2, target->width() - 1)), target->height() / 2));
        return QStringLiteral("click box ") + target->objectName();
      }
      default: {
        // An open About window is dealt with first. Otherwise one draw in eight closes the
        // background and the others go to the current window; the chooser and possessiveWindow are
        // left alone.
        if (auto* about = testsupport::loadedWindow(program.windows(), QStringLiteral("about"))) {
          if (auto* ok = any(visibleEnabled<QAbstractButton>(about)))
            QTest::mouseClick(ok, Qt::LeftButton);
          return QStringLiteral("OK in About");
        }
        const int which = random.bounded(8);
        const QString name = which == 0 ? QStringLiteral("background") : window->objectName();
        if (name != "phraseWindow" && name != "gapTextWindow" && name != "background")
          return QStringLiteral("nothing to close");
        if (QWidget* closing = testsupport::loadedWindow(program.windows(), name)) closing->close();
        return QStringLiteral("close ") + name + QStringLiteral(" by its frame");
      }
    }
  }

  // Exit, and the go-to buttons of the exercises that other windows serve.
  static bool leavesWindow(QWidget* window, QAbstractButton* button) {
    // The texts listed per window are those that lead away. In phraseWindow "&3" is not listed, so
    // pressing it does not count as leaving.
    static const QHash<QString, QStringList> leavingGoTo{
        {"possessiveWindow", {"&2", "&3", "&4"}},
        {"phraseWindow", {"&1a-f", "1&+", "&2"}},
        {"gapTextWindow", {"&1a-f", "1&+", "&3", "&4"}},
    };
    if (button->objectName() == QStringLiteral("exitButton")) return true;
    // The parent is checked too, so that a button with the same text outside the go-to row is not
    // mistaken for one in it.
    return qobject_cast<framework::GoToRow*>(button->parentWidget()) &&
           leavingGoTo.value(window->objectName()).contains(button->text());
  }

  // Reads the answer from the program's own state, so it must be called before the keys that
  // change that state. A window without questions gives an empty text.
  QString expectedAnswer(QWidget* window) const {
    const QString name = window->objectName();
    if (name == "possessiveWindow") return program.states().possessive.solution;
    if (name == "phraseWindow") return program.states().phrases.expectedAnswer();
    if (name == "gapTextWindow") {
      const gaptext::GapTextState& s = program.states().gapText;
      return s.run.solutions.value(s.currentGap);
    }
    return {};
  }

  QString brokenPromise() const {
    QStringList open;
    for (const QString& name : mainWindows)
      if (testsupport::isLoaded(program.windows(), name)) open << name;
    if (open.size() > 1) return QStringLiteral("open together: ") + open.join(' ');

    if (QWidget* possessiveWindow =
            testsupport::loadedWindow(program.windows(), QStringLiteral("possessiveWindow"))) {
      const auto* start =
          possessiveWindow->findChild<QAbstractButton*>(QStringLiteral("startButton"));
      const auto* next =
          possessiveWindow->findChild<QAbstractButton*>(QStringLiteral("nextButton"));
      const possessive::PossessiveState& s = program.states().possessive;
      // The sum below is checked just while a run is going on, which shows as Start disabled and
      // Next enabled.
      if (start && next && !start->isEnabled() && next->isEnabled()) {
        const int last = s.extended ? grammar::extendedLast : grammar::standardLast;
        // A noun answered right at the first try leaves play. With a target of 10 and 3 such
        // answers, 7 nouns must still be in play within the standard or extended range.
        const int inPlay = grammar::countInPlay(s.nouns, 0, last);
        if (inPlay != s.run.target - s.run.rightFirstTry)
          return QStringLiteral(
                     "exercise 1: %1 nouns in play, target %2, right at the first try %3")
              .arg(inPlay)
              .arg(s.run.target)
              .arg(s.run.rightFirstTry);
      }
    }
    if (QWidget* gapTextWindow =
            testsupport::loadedWindow(program.windows(), QStringLiteral("gapTextWindow"))) {
      // A closed gap shows as a disabled box, so the count on screen must equal the count kept by
      // the run.
      int closed = 0;
      for (QLineEdit* box : gapTextWindow->findChildren<ui::AnswerBox*>())
        if (!box->isEnabled()) ++closed;
      if (program.states().gapText.run.gapsClosed() != closed)
        return QStringLiteral("gap text: %1 gaps counted closed, %2 disabled")
            .arg(program.states().gapText.run.gapsClosed())
            .arg(closed);
    }
    if (testsupport::isLoaded(program.windows(), QStringLiteral("phraseWindow"))) {
      const phrases::PhraseState& s = program.states().phrases;
      // There may be no run yet, hence the first test. In a run of 10 the tenth question passes
      // and an eleventh breaks the promise.
      if (s.run && s.run->questionsShown > s.run->length)
        return QStringLiteral("phrases: %1 questions shown in a run of %2")
            .arg(s.run->questionsShown)
            .arg(s.run->length);
    }
    return {};
  }

  shell::Program& program;
  QRandomGenerator random;
};

}  // namespace

// Long random use of the real windows, with the program's promises checked after every step.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  // In Information mode the About window stays until OK is pressed, which the default branch of
  // act does.
  void initTestCase() { program.states().aboutMode = shell::AboutMode::Information; }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void randomUseKeepsEveryPromise_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2024u, 777u}) QTest::addRow("seed %u", seed) << seed;
  }

  void randomUseKeepsEveryPromise() {
    QFETCH(quint32, seed);
    testsupport::Recorder recorder(program.messageBoxes());
    int ends = 0;
    // Serves as context for the connection. It is destroyed before the counter, which ends the
    // connection while the counter still exists.
    const QObject counting;
    connect(&program, &shell::Program::ended, &counting, [&ends] { ++ends; });
    program.showChooser();
    const QString failure = Soak(seed, program).run(3000);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // "&End" is left out of the clicks, and a run without a main window reopens the chooser, so
    // nothing in the run may end the program.
    QCOMPARE(ends, 0);
  }

 private:
  shell::Program program;
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
