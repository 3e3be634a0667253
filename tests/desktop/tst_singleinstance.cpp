// One program per display: a later start on the display hands over to the running program, which
// brings the learner's window forward, and ends without a window. A program that died or hangs
// does not stop a start, and programs on other displays never meet.

#include <signal.h>

#include <QDir>
#include <QTest>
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
      QVERIFY(::kill(static_cast<pid_t>(first.pid()), SIGCONT) == 0);
      first.settle();
      QVERIFY2(first.running(), "the program ended on a start that had stopped waiting for it");
    }
    const LaterStart run = startAgain(*session, session->programEnvironment());
    const QString fault = handOverFault(run);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(first.sanitizerReport(), QString());
    QCOMPARE(next.sanitizerReport(), QString());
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
