// One program per display, whatever name the display goes by: a later start on the display hands
// over to the running program, which brings the learner's window forward (the chooser, when only
// the background was left), and ends without a window. A program that died or hangs does not stop a
// start, one that resumes does not act on the starts it missed, and programs on other displays
// never meet.

#include <signal.h>

#include <QDir>
#include <QTest>
#include <QThread>
#include <memory>

#include "desktop/program.h"
#include "desktop/xsession.h"

using namespace desktop;

namespace {

// What is wrong with a later start that should have handed over, or empty.
QString handOverFault(const LaterStart& run) {
  if (run.showedWindow) return QStringLiteral("the later start showed a window of its own");
  if (!run.ended) return QStringLiteral("the later start kept running");
  if (run.exitCode != 0) return QStringLiteral("the later start did not end with status 0");
  if (!run.standardError.isEmpty())
    return QStringLiteral("the later start said: ") + run.standardError;
  return {};
}

}  // namespace

class SingleInstance : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;

  // Makes the other client active by a click on it, as the learner does on the way to the
  // launcher.
  static void turnToAnotherProgram(XSession& on) {
    const XWindow other = on.otherClient();
    on.activate(other);
    QVERIFY(on.waitUntil([&] { return on.focusedWindow() == other; }));
    on.click(other, 20, 20);
    QVERIFY(on.waitUntil([&] { return on.focusedWindow() == other; }));
  }

 private slots:
  void initTestCase() {
    if (const QString missing = XSession::missingTools(); !missing.isEmpty())
      QSKIP(qPrintable(missing));
    session = std::make_unique<XSession>();
  }

  void aLaterStartBringsTheLearnersWindowForward_data() {
    QTest::addColumn<QString>("open");
    QTest::newRow("chooser") << "";
    QTest::newRow("exercise window") << "exercise";
    QTest::newRow("minimised exercise window") << "minimised";
    QTest::newRow("message box over an exercise") << "message box";
    QTest::newRow("About over the chooser") << "About";
  }
  void aLaterStartBringsTheLearnersWindowForward() {
    QFETCH(QString, open);
    Program program(*session);
    QString title = titles::chooser;
    if (open == u"About") {
      session->key(QStringLiteral("alt+h"));
      QVERIFY(session->waitUntil([&] { return program.menuCount() > 0; }));
      session->key(QStringLiteral("a"));
      title = titles::about;
    } else if (!open.isEmpty()) {
      session->key(QStringLiteral("alt+2"));
      title = titles::exercise(2);
    }
    std::optional<WindowInfo> learners = program.waitForWindow(title);
    QVERIFY(learners);
    QVERIFY(program.focus(*learners));
    if (open == u"minimised") {
      session->minimize(learners->id);
      QVERIFY(program.waitUntilGone(title));
    } else if (open == u"message box") {
      session->key(QStringLiteral("alt+h"));
      QVERIFY(program.waitForMessageBox());
      learners = program.messageBox();
    }
    turnToAnotherProgram(*session);

    const LaterStart run = startAgain(*session, session->programEnvironment());
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(session->waitUntil([&] { return session->focusedWindow() == learners->id; }),
             "the learner's window did not become active");
    QVERIFY(program.window(title));
    QCOMPARE(program.sanitizerReport(), QString());
  }

  // The first program was killed and left its socket behind, or it hangs and answers nothing: the
  // next start comes up, and the start after it hands over again.
  void aStartComesUpWhenTheRunningProgramDiedOrHangs_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << SIGKILL;
    QTest::newRow("hanging") << SIGSTOP;
  }
  void aStartComesUpWhenTheRunningProgramDiedOrHangs() {
    QFETCH(int, signal);
    Program first(*session);
    QVERIFY(::kill(static_cast<pid_t>(first.pid()), signal) == 0);
    if (signal == SIGKILL) {
      first.waitForExit();
      QVERIFY2(!QDir(session->runtimeFolder()).entryList(QDir::System).isEmpty(),
               "the killed program left no socket behind");
    }
    Program next(*session);  // throws unless its chooser comes up with the focus
    if (signal == SIGSTOP) {
      const std::optional<WindowInfo> newer = next.window(titles::chooser);
      QVERIFY(newer);
      QVERIFY(::kill(static_cast<pid_t>(first.pid()), SIGCONT) == 0);
      first.settle();
      QThread::msleep(300);
      first.settle();
      QVERIFY2(first.running(), "the program ended on a start that had stopped waiting for it");
      // That start opened a window of its own long ago: the resumed program raises nothing over it.
      QVERIFY2(session->focusedWindow() == newer->id,
               "the resumed program took the focus from the newer one");
    }
    const LaterStart run = startAgain(*session, session->programEnvironment());
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(first.sanitizerReport(), QString());
    QCOMPARE(next.sanitizerReport(), QString());
  }

  // The display named with its screen, or as the local socket by name, is the same display.
  void aLaterStartHandsOverWhateverTheDisplayIsCalled_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("with the screen number") << "%1.0";
    QTest::newRow("unix, then the number") << "unix%1";
    QTest::newRow("unix, the number and the screen") << "unix%1.0";
    QTest::newRow("the unix protocol") << "unix/%1";
  }
  void aLaterStartHandsOverWhateverTheDisplayIsCalled() {
    QFETCH(QString, name);
    Program program(*session);
    const std::optional<WindowInfo> chooser = program.window(titles::chooser);
    QVERIFY(chooser);
    turnToAnotherProgram(*session);
    QProcessEnvironment environment = session->programEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name.arg(session->displayName()));
    const LaterStart run = startAgain(*session, environment);
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(session->waitUntil([&] { return session->focusedWindow() == chooser->id; }));
    QCOMPARE(program.sanitizerReport(), QString());
  }

  // The learner closed the exercise window by its frame, which leaves the background alone: a
  // start brings the chooser back, in front.
  void aStartBringsTheChooserBackToTheLoneBackground_data() {
    QTest::addColumn<QString>("altKey");
    QTest::addColumn<int>("exercise");
    QTest::newRow("gap text") << "alt+2" << 2;
    QTest::newRow("phrases") << "alt+4" << 4;
  }
  void aStartBringsTheChooserBackToTheLoneBackground() {
    QFETCH(QString, altKey);
    QFETCH(int, exercise);
    Program program(*session);
    session->key(altKey);
    const std::optional<WindowInfo> opened = program.waitForWindow(titles::exercise(exercise));
    QVERIFY(opened);
    QVERIFY(program.focus(*opened));
    session->closeByFrame(opened->id);
    QVERIFY(program.waitUntilGone(titles::exercise(exercise)));
    program.settle();
    QVERIFY(program.window(titles::background));
    QVERIFY(!program.window(titles::chooser));
    turnToAnotherProgram(*session);

    const LaterStart run = startAgain(*session, session->programEnvironment());
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const std::optional<WindowInfo> chooser = program.waitForWindow(titles::chooser);
    QVERIFY2(chooser, "the chooser did not come back");
    QVERIFY(session->waitUntil([&] { return session->focusedWindow() == chooser->id; }));
    QCOMPARE(program.sanitizerReport(), QString());
  }

  // A program on another display, and one offscreen as the tests run it, start as programs of
  // their own; each display's program takes the later starts on its display.
  void programsOnOtherDisplaysStartOnTheirOwn() {
    Program first(*session);
    XSession otherDisplay;
    Program second(otherDisplay);  // throws unless its chooser comes up with the focus

    QProcessEnvironment offscreen = session->programEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QVERIFY2(!startAgain(*session, offscreen, 3s).ended, "an offscreen start handed over");

    turnToAnotherProgram(otherDisplay);
    const LaterStart run = startAgain(otherDisplay, otherDisplay.programEnvironment());
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const std::optional<WindowInfo> chooser = second.window(titles::chooser);
    QVERIFY(chooser);
    QVERIFY(otherDisplay.waitUntil([&] { return otherDisplay.focusedWindow() == chooser->id; }));
    QVERIFY(first.running());
    QCOMPARE(first.sanitizerReport(), QString());
    QCOMPARE(second.sanitizerReport(), QString());
  }

  void cleanupTestCase() { session.reset(); }
};

QTEST_GUILESS_MAIN(SingleInstance)
#include "tst_singleinstance.moc"
