// The program on a real X server with a window manager, driven by real key presses and clicks:
// what only a desktop shows (activation, focus coming back, mnemonics, frames, double-clicks).

#include <QTest>
#include <QThread>
#include <memory>

#include "desktop/accessibility.h"
#include "desktop/program.h"
#include "desktop/xsession.h"

using namespace desktop;

namespace {

// Whether a line of text has come up on empty ground between the two pictures: in some row of
// pixels the changes spread wider than any button (whose own look changes when it is pressed)
// over a stretch that was one colour before.
bool showsANewLine(const QImage& before, const QImage& after) {
  constexpr int widerThanAButton = 300;
  if (before.isNull() || before.size() != after.size()) return false;
  for (int row = 0; row < before.height(); ++row) {
    int first = -1;
    int last = -1;
    for (int column = 0; column < before.width(); ++column) {
      if (before.pixel(column, row) == after.pixel(column, row)) continue;
      if (first < 0) first = column;
      last = column;
    }
    if (first < 0 || last - first <= widerThanAButton) continue;
    bool empty = true;
    for (int column = first; column <= last && empty; ++column)
      empty = before.pixel(column, row) == before.pixel(first, row);
    if (empty) return true;
  }
  return false;
}

// The roles of the controls as the program reports them: its buttons, and the boxes of the gap
// text (its gaps and its fixed words alike).
const QString button = QStringLiteral("push button");
const QString textBox = QStringLiteral("text");

// A gap of the gap text, counted from 1 as the program names it.
Control gap(int number) {
  return {titles::exercise(2), textBox, QStringLiteral("Gap %1").arg(number)};
}

}  // namespace

class RealDesktop : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;
  std::unique_ptr<Accessibility> accessibility;
  std::unique_ptr<Program> current;

  // A fresh program for each test, which reports its controls; cleanup() checks what its
  // sanitizers said.
  Program& start() {
    current = std::make_unique<Program>(
        *session, accessibility->programEnvironment(session->programEnvironment()));
    return *current;
  }

  // The control's place on the screen as the program reports it; throws when it reports none.
  QRect placeOf(const Control& control) {
    const std::optional<QRect> place = accessibility->place(current->pid(), control);
    if (!place)
      throw std::runtime_error(QStringLiteral("the program reports no %1 \"%2\"")
                                   .arg(control.role, control.name)
                                   .toStdString());
    return *place;
  }

  // Clicks (count times, with that mouse button) in the middle of the control.
  void clickOn(const Control& control, int count = 1,
               XSession::Button mouseButton = XSession::left) {
    const QPoint middle = placeOf(control).center();
    session->clickAt(middle.x(), middle.y(), count, mouseButton);
  }

  // Launches an exercise from the chooser by its Alt key and waits for its window's focus.
  WindowInfo openExercise(Program& program, const QString& altKey, int number) {
    session->key(altKey);
    const std::optional<WindowInfo> window = program.waitForWindow(titles::exercise(number));
    if (!window) throw std::runtime_error("the exercise window did not open");
    program.focus(*window);
    return *window;
  }

 private slots:
  void initTestCase() {
    for (const QString& missing : {XSession::missingTools(), Accessibility::missingTools()})
      if (!missing.isEmpty()) QSKIP(qPrintable(missing));
    session = std::make_unique<XSession>();
    accessibility = std::make_unique<Accessibility>();
  }

  // In the gap text, half a word stays unjudged when the focus comes back to its gap; a move into
  // another gap after typing judges it.
  void returningToTheSameGapJudgesNothing_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("messagesAfter");
    QTest::newRow("Char, then a click into the gap") << "Char" << 0;
    QTest::newRow("Help, then OK") << "Help" << 0;
    QTest::newRow("another program, then back") << "switch" << 0;
    QTest::newRow("Solution, then OK") << "Solution" << 0;
    QTest::newRow("Tab into the next gap") << "Tab" << 1;
  }
  void returningToTheSameGapJudgesNothing() {
    QFETCH(QString, action);
    QFETCH(int, messagesAfter);
    Program& program = start();
    const WindowInfo gapText = openExercise(program, QStringLiteral("alt+2"), 2);
    program.pressByKey(QStringLiteral("alt+s"));
    session->type(QStringLiteral("x"));
    program.settle();
    if (action == u"Char") {
      const QImage before = session->grab(gapText.id);
      clickOn({titles::exercise(2), button, QStringLiteral("Char")});
      QVERIFY2(session->waitUntil([&] { return showsANewLine(before, session->grab(gapText.id)); }),
               "Char showed no key hint");
      clickOn(gap(1));
    } else if (action == u"Help" || action == u"Solution") {
      session->key(action == u"Help" ? QStringLiteral("alt+h") : QStringLiteral("alt+o"));
      QVERIFY2(program.waitForMessageBox(), "the command showed no message box");
      program.settle();
      QCOMPARE(program.messageBoxCount(), 1);
      QVERIFY(program.answerMessageBox());
    } else if (action == u"switch") {
      session->activate(session->otherClient());
      QVERIFY(
          session->waitUntil([&] { return session->focusedWindow() == session->otherClient(); }));
      // Qt on X tells a window that it has lost the activation 100 ms after its focus went, in
      // case the focus comes straight back; nothing outside shows that moment, so the learner
      // stays in the other program well beyond it.
      program.settle();
      QThread::msleep(300);
      QVERIFY(program.focus(gapText));
    } else {
      session->key(QStringLiteral("Tab"));
    }
    program.settle();
    if (messagesAfter > 0) QVERIFY(program.waitForMessageBox());
    QCOMPARE(program.messageBoxCount(), messagesAfter);
  }

  // However the learner leaves a gap after typing in it, the gap is judged once: one message,
  // and no edit menu over it or after it.
  void leavingAGapJudgesItOnce_data() {
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"left button on another gap", "middle button on another gap",
          "right button on another gap", "Tab", "Shift+Tab", "left button on a word of the text"})
      QTest::newRow(way) << QString::fromLatin1(way);
  }
  void leavingAGapJudgesItOnce() {
    QFETCH(QString, way);
    Program& program = start();
    openExercise(program, QStringLiteral("alt+2"), 2);
    program.pressByKey(QStringLiteral("alt+s"));
    // Shift+Tab leaves gap 2 for gap 1; every other way leaves gap 1.
    if (way == u"Shift+Tab") session->key(QStringLiteral("Tab"));
    session->type(QStringLiteral("x"));
    program.settle();
    // On the first line of the text, gap 1 ("család"), the fixed words "Szegeden él." and gap 2
    // ("Az apa").
    if (way.startsWith(u"left button on another"))
      clickOn(gap(2));
    else if (way.startsWith(u"middle"))
      clickOn(gap(2), 1, XSession::middle);
    else if (way.startsWith(u"right"))
      clickOn(gap(2), 1, XSession::right);
    else if (way == u"Tab")
      session->key(QStringLiteral("Tab"));
    else if (way == u"Shift+Tab")
      session->key(QStringLiteral("shift+Tab"));
    else
      clickOn({titles::exercise(2), textBox, QStringLiteral("Szegeden él.")});
    QVERIFY2(program.waitForMessageBox(), "leaving the gap judged nothing");
    program.settle();
    QCOMPARE(program.messageBoxCount(), 1);
    QCOMPARE(program.menuCount(), 0);
    QVERIFY(program.answerMessageBox());
    program.settle();
    QCOMPARE(program.messageBoxCount(), 0);
    QCOMPARE(program.menuCount(), 0);
  }

  // Keys that change no text (Shift, arrows, End, Tab and Shift+Tab) leave a gap untouched, so
  // the learner can move backwards through the gaps.
  void movingThroughUntouchedGapsJudgesNothing() {
    Program& program = start();
    openExercise(program, QStringLiteral("alt+2"), 2);
    program.pressByKey(QStringLiteral("alt+s"));
    // Gap 2, gap 1, keys that type nothing, gap 2 and back, out of the gaps and back to gap 1.
    for (const char* key :
         {"Tab", "shift+Tab", "Shift_L", "End", "Left", "Tab", "shift+Tab", "shift+Tab", "Tab"})
      session->key(QString::fromLatin1(key));
    program.settle();
    QCOMPARE(program.messageBoxCount(), 0);
    // Typing does count: the gap typed in is judged on the way into the next one.
    session->type(QStringLiteral("x"));
    session->key(QStringLiteral("Tab"));
    QVERIFY(program.waitForMessageBox());
  }

  // A key held with Alt or Ctrl is a command or nothing, never text: the right answer typed after
  // such keys stays right.
  void altAndCtrlKeysNeverType() {
    Program& program = start();
    openExercise(program, QStringLiteral("alt+4"), 4);
    program.pressByKey(QStringLiteral("alt+s"));
    for (const char* key : {"alt+s", "alt+r", "alt+4", "alt+apostrophe", "alt+semicolon",
                            "ctrl+apostrophe", "ctrl+bracketleft"})
      session->key(QString::fromLatin1(key));
    session->type(QStringLiteral("fia"));
    session->key(QStringLiteral("Return"));
    program.settle();
    QCOMPARE(program.messageBoxCount(), 0);
    // A wrong answer still brings its message, so the silence above means "right".
    session->type(QStringLiteral("x"));
    session->key(QStringLiteral("Return"));
    QVERIFY(program.waitForMessageBox());
  }

  // "&Options" and "S&olution" share Alt+O: one press shows the solution, and Enter then closes
  // it without submitting the answer; F10 opens the menu.
  void altOShowsTheSolutionInOnePress_data() {
    QTest::addColumn<QString>("launchKey");
    QTest::addColumn<int>("exercise");
    QTest::newRow("exercise 1") << "alt+1" << 1;
    QTest::newRow("gap text") << "alt+2" << 2;
  }
  void altOShowsTheSolutionInOnePress() {
    QFETCH(QString, launchKey);
    QFETCH(int, exercise);
    Program& program = start();
    openExercise(program, launchKey, exercise);
    program.pressByKey(QStringLiteral("alt+s"));
    session->key(QStringLiteral("alt+o"));
    QVERIFY2(program.waitForMessageBox(), "one Alt+O did not show the solution");
    QVERIFY(program.answerMessageBox());
    program.settle();
    QCOMPARE(program.messageBoxCount(), 0);

    session->key(QStringLiteral("F10"));
    QVERIFY2(session->waitUntil([&] { return program.menuCount() > 0; }),
             "F10 did not open the Options menu");
    session->key(QStringLiteral("Escape"));
    QVERIFY(session->waitUntil([&] { return program.menuCount() == 0; }));
  }

  // After Solution clicked with the mouse, the keys go to the answer box again: a space typed
  // there is text, not a second press of the button that kept the focus.
  void solutionByMouseGivesTheAnswerBoxItsKeysBack() {
    Program& program = start();
    openExercise(program, QStringLiteral("alt+1"), 1);
    program.pressByKey(QStringLiteral("alt+s"));
    clickOn({titles::exercise(1), button, QStringLiteral("Solution")});
    QVERIFY2(program.waitForMessageBox(), "a click on Solution showed no solution");
    QVERIFY(program.answerMessageBox());
    program.settle();
    session->key(QStringLiteral("space"));
    program.settle();
    QCOMPARE(program.messageBoxCount(), 0);
    // The noun with a space after it is no possessive form: Enter judges it wrong.
    session->key(QStringLiteral("Return"));
    QVERIFY2(program.waitForMessageBox(), "Enter did not judge the answer");
  }

  // While Next is disabled and the focus is on Start (a new phrase window, exercise 1 after
  // Plus), Enter presses Start: the answer box then takes the keys, and Enter judges them.
  void enterOnStartStartsTheRun_data() {
    QTest::addColumn<QString>("launchKey");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("focusOnStart");
    QTest::newRow("exercise 1, Plus") << "alt+1" << 1 << "alt+p";
    QTest::newRow("exercise 3") << "alt+3" << 3 << "";
    QTest::newRow("exercise 4") << "alt+4" << 4 << "";
  }
  void enterOnStartStartsTheRun() {
    QFETCH(QString, launchKey);
    QFETCH(int, exercise);
    QFETCH(QString, focusOnStart);
    Program& program = start();
    openExercise(program, launchKey, exercise);
    if (!focusOnStart.isEmpty()) program.pressByKey(focusOnStart);
    program.pressByKey(QStringLiteral("Return"));
    session->type(QStringLiteral("x"));
    session->key(QStringLiteral("Return"));
    QVERIFY2(program.waitForMessageBox(), "Enter on Start did not start the run");
  }

  // The program ends when its last window goes, whatever the order the windows went in.
  void theProgramEndsWithItsLastWindow_data() {
    QTest::addColumn<QStringList>("order");
    QTest::newRow("About last") << QStringList{titles::chooser, titles::background, titles::about};
    QTest::newRow("chooser last") << QStringList{titles::about, titles::background,
                                                 titles::chooser};
  }
  void theProgramEndsWithItsLastWindow() {
    QFETCH(QStringList, order);
    Program& program = start();
    session->key(QStringLiteral("alt+h"));
    QVERIFY(session->waitUntil([&] { return program.menuCount() > 0; }));
    session->key(QStringLiteral("a"));
    QVERIFY(program.waitForWindow(titles::about));
    for (const QString& title : order) {
      QVERIFY2(program.running(), "the program ended while a window was left");
      const std::optional<WindowInfo> window = program.waitForWindow(title);
      QVERIFY(window);
      if (title == titles::about) {
        // About closes by its OK button.
        QVERIFY(program.focus(*window));
        session->key(QStringLiteral("Return"));
      } else {
        session->closeByFrame(window->id);
      }
      QVERIFY(program.waitUntilGone(title));
      program.settle();
    }
    const std::optional<int> exitCode = program.waitForExit();
    QVERIFY2(exitCode, "the program kept running with no window");
    QCOMPARE(*exitCode, 0);
  }

  // The second click of a double-click on a launch icon reaches the new window, over its Start
  // button, and does nothing there; a later click on the same spot presses Start.
  void doubleClickOnALaunchIconOnlyOpens() {
    Program& program = start();
    // The exercise window opens centred on the screen, over the chooser: a first visit shows
    // where its Start stands, and the spot is a place of the "&3" icon under it.
    openExercise(program, QStringLiteral("alt+3"), 3);
    const QRect startButton = placeOf({titles::exercise(3), button, QStringLiteral("Start")});
    program.pressByKey(QStringLiteral("alt+e"));
    const std::optional<WindowInfo> chooser = program.waitForWindow(titles::chooser);
    QVERIFY(chooser);
    QVERIFY(program.focus(*chooser));
    const QRect overlap =
        placeOf({titles::chooser, button, QStringLiteral("3")}).intersected(startButton);
    QVERIFY2(!overlap.isEmpty(), "the launch icon lies nowhere under the Start of its window");
    const int spotX = overlap.center().x();
    const int spotY = overlap.center().y();
    session->clickAt(spotX, spotY, 2);
    const std::optional<WindowInfo> phrases = program.waitForWindow(titles::exercise(3));
    QVERIFY(phrases);
    // A pressed Start would have started the run once the double-click interval has passed;
    // Alt+L then goes to the new window, wherever the focus went meanwhile.
    QThread::msleep(500);
    QVERIFY(program.focus(*phrases));
    program.pressByKey(QStringLiteral("alt+l"));
    QCOMPARE(program.messageBoxCount(), 0);

    // Past the double-click interval, a click on that spot is the learner's own.
    session->clickAt(spotX, spotY);
    program.settle();
    session->key(QStringLiteral("alt+l"));
    QVERIFY2(program.waitForMessageBox(), "a click on Start did not start the run");
  }

  // A desktop that offers Wayland and X11 both: the program runs on X11, where it can centre its
  // windows and keep them on top, unless the user chose a platform. The Wayland display here serves
  // nobody, so a program that took it would not come up.
  void onADesktopWithWaylandAndX11TheProgramTakesX11() {
    QProcessEnvironment environment = session->programEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
      environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-nobody-serves"));
    // Throws unless the chooser comes up on this X display with the focus.
    current = std::make_unique<Program>(*session, environment);
    QVERIFY(current->window(titles::chooser));

    // The user's own choice stands, even when it cannot be served.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const LaterStart chosen = startAgain(*session, environment);
    QVERIFY(chosen.ended && !chosen.showedWindow);
    QCOMPARE(chosen.exitCode, std::optional<int>(1));
  }

  void cleanup() {
    if (current) QCOMPARE(current->sanitizerReport(), QString());
    current.reset();
  }

  void cleanupTestCase() { session.reset(); }
};

QTEST_GUILESS_MAIN(RealDesktop)
#include "tst_realdesktop.moc"
