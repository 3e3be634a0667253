/*
 * Follows the program's windows from start-up to the last one closed: the About window, the
 * chooser, the background and the exercises reached from them. The tests look windows up by name
 * among the loaded ones, so a null result is the proof that a window is gone. Mode matters
 * throughout: init sets start-up mode, and tests that want an About window with an OK button
 * switch to Information first. Closing the last window is tested in a real event loop, whose exit
 * code tells whether the program ended by itself.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "framework/programtexts.h"
#include "shell/aboutsettings.h"
#include "shell/aboutwindow.h"
#include "shell/chooser.h"
#include "shell/program.h"
#include "support/recorder.h"
#include "support/speechrecorder.h"
#include "support/windows.h"
#include "ui/image.h"
#include "ui/topmost.h"
#include "ui/windows.h"

namespace {

// A null parent gives null, so a lookup in a window that is not loaded can be passed on without a
// check of its own.
template <typename T>
T* child(QWidget* parent, const char* name) {
  return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Centred on the screen; the window is placed before its frame is known, so the frame's own
// thickness is the tolerance.
bool isCentred(QWidget* w) {
  const QPoint centre = w->frameGeometry().center();
  const QPoint screen = w->screen()->geometry().center();
  // The difference between frame and content height is the room for error. A frame of 630 around a
  // content of 600 allows 31 pixels, and the same value serves for both directions.
  const int tolerance = 1 + w->frameGeometry().height() - w->geometry().height();
  return qAbs(centre.x() - screen.x()) <= tolerance && qAbs(centre.y() - screen.y()) <= tolerance;
}

}  // namespace

// Start-up, the chooser, the background window and the About window.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:

  // The program is shared and its mode outlasts a test, so the mode is set anew here.
  void init() { program.states().aboutMode = shell::AboutMode::StartUp; }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void startupShowsAboutThenTheChooser() {
    program.showAbout();
    QWidget* about = window("about");
    QVERIFY(about);
    QVERIFY(!child<QPushButton>(about, "okButton")->isVisible());
    QCOMPARE(about->cursor().shape(), Qt::WaitCursor);
    QVERIFY(ui::isTopmost(about));
    QVERIFY(isCentred(about));
    // The chooser must wait for About to go; finding it here would mean that both came up
    // together.
    QVERIFY(!window("chooser"));

    // Both conditions must hold at the same moment: the chooser is loaded and About is gone,
    // without a click from the test.
    QTRY_VERIFY_WITH_TIMEOUT(window("chooser") && !window("about"), 3000);
    // Start-up is over once About has closed by itself, so a later call from the menu gets the
    // version that stays.
    QCOMPARE(program.states().aboutMode, shell::AboutMode::Information);
    QVERIFY(window("background"));
    // The state is a set of flags, so the maximised flag is tested alone and others may be set
    // beside it.
    QVERIFY(window("background")->windowState() & Qt::WindowMaximized);
    QCOMPARE(window("chooser")->windowTitle(), QStringLiteral("  Zumbó! ---  12. lecke"));
    QVERIFY(ui::isTopmost(window("chooser")));
  }

  void aboutFromTheMenuStaysWithOkAndAnimates() {
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    chooseAbout();
    auto* about = qobject_cast<shell::AboutWindow*>(window("about"));
    QVERIFY(about);
    QVERIFY(child<QPushButton>(about, "okButton")->isVisible());
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);

    // The animation steps every 700 ms through its three frames; Timer1 no longer closes it.
    QTRY_COMPARE_WITH_TIMEOUT(about->animationFrame(), 1, 2000);
    // Waiting for 1, 2 and 0 in turn proves the order and the return to the start. The limit of
    // 2000 ms leaves room for more than two steps of 700 ms.
    QTRY_COMPARE_WITH_TIMEOUT(about->animationFrame(), 2, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(about->animationFrame(), 0, 2000);
    QCOMPARE(window("about"), about);

    // A second "&About..." opens no second window and keeps the frame.
    QTRY_COMPARE_WITH_TIMEOUT(about->animationFrame(), 1, 2000);
    // The wait just above ends soon after frame 1 appears, which leaves time to compare the frame
    // before the next step changes it.
    chooseAbout();
    QCOMPARE(window("about"), about);
    QCOMPARE(about->animationFrame(), 1);
    // The lookup by name returns one window, so a second About window would go unnoticed there.
    // Counting the visible top-level windows finds it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(
                 windows.begin(), windows.end(),
                 [](QWidget* w) { return qobject_cast<shell::AboutWindow*>(w) && w->isVisible(); }),
             1);

    QTest::mouseClick(child<QPushButton>(about, "okButton"), Qt::LeftButton);
    QVERIFY(!window("about"));
    QCOMPARE(program.states().aboutMode, shell::AboutMode::Information);
  }

  void informationTextHasThreeParagraphsAndTheAddressLast() {
    // The recorder is in place before the click, so the message ends up in its list and can be
    // read from there.
    testsupport::Recorder recorder(program.messageBoxes());
    program.states().aboutMode = shell::AboutMode::Information;
    program.showAbout();
    auto* book = child<ui::Image>(window("about"), "book");
    QVERIFY(book);
    QTest::mouseClick(book, Qt::LeftButton);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.last().icon, ui::MessageIcon::information);
    QCOMPARE(recorder.last().title, QStringLiteral("About Zumbó!"));
    const QString text = recorder.last().prompt;
    // Paragraphs are parted by an empty line, that is two line ends in a row. A single line end
    // stays inside its paragraph and is used below to split the last one.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 3);
    // The two tests together demand an indent of exactly five spaces.
    for (const QString& paragraph : paragraphs)
      QVERIFY(paragraph.startsWith(QStringLiteral("     ")) && !paragraph.startsWith("      "));
    QVERIFY(paragraphs.at(0).contains(QStringLiteral("'s book: ") + about::textbookTitle));
    QVERIFY(paragraphs.at(0).endsWith(QStringLiteral(").")));
    const QStringList lastLines = paragraphs.at(2).split(QStringLiteral("\r\n"));
    QCOMPARE(lastLines.size(), 2);
    QVERIFY(lastLines.at(0).endsWith(QStringLiteral("please contact me:  ")));
    // The address is set off by 49 spaces on a line of its own, so a change in the indent fails
    // the test as well.
    QCOMPARE(lastLines.at(1), QString(49, QLatin1Char(' ')) + about::contactAddress);
  }

  void chooserTitleAndPlaceAreRebuiltAtEveryShowing() {
    program.states().aboutMode = shell::AboutMode::Information;
    for (int showing = 0; showing < 3; ++showing) {
      QWidget* chooser = program.showChooser();
      // The frame has its real size once the window is exposed, and isCentred needs that size.
      QVERIFY(QTest::qWaitForWindowExposed(chooser));
      QCOMPARE(chooser->windowTitle(), QStringLiteral("  Zumbó! ---  12. lecke"));
      QCOMPARE(framework::programTitle, QStringLiteral("  Zumbó! ---  12. lecke"));
      QCOMPARE(framework::wrongAnswerText,
               QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
      QVERIFY(isCentred(chooser));
      QVERIFY(ui::isTopmost(chooser));
      // Moving the window to the corner before unloading it makes the next round fail if the old
      // place were kept.
      chooser->move(3, 3);
      program.windows().unload(chooser);
    }
  }

  void backgroundClosedByTheLearnerComesBack() {
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    QWidget* background = window("background");
    QVERIFY(background);
    QCOMPARE(background->windowTitle(), QStringLiteral("   Z U M B Ó  !"));
    background->close();
    QVERIFY(!window("background"));
    // The chooser is unloaded first, so that the next call has to build it anew and bring the
    // background with it.
    program.windows().unload(program.chooser());
    program.showChooser();
    QVERIFY(window("background"));
    QVERIFY(window("background")->windowState() & Qt::WindowMaximized);
  }

  // A program's windows and its voice are its own: a second program in the same process neither
  // sees nor changes them.
  void programsKeepTheirWindowsAndVoiceApart() {
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    shell::Program other;
    other.states().aboutMode = shell::AboutMode::Information;
    QWidget* otherChooser = other.showChooser();
    QVERIFY(other.windows().isLoaded(otherChooser));
    QVERIFY(!program.windows().isLoaded(otherChooser));
    // The other program's chooser was shown later, yet this program's current window must still be
    // its own.
    QCOMPARE(program.windows().current(), program.chooser());
    // Declared after the second program, so it is destroyed first and does not outlive the speech
    // it records.
    const testsupport::SpeechRecorder heard(other.speech());
    other.speech().setOn(true);
    QVERIFY(!program.speech().isOn());
    // Unloading the second program's windows must leave the first chooser loaded, which the next
    // two checks confirm from both sides.
    other.windows().unloadAll();
    QVERIFY(program.chooser());
    QVERIFY(!other.chooser());
  }

  void closingTheChooserLeavesTheBackground() {
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    QVERIFY(window("chooser")->close());
    QVERIFY(!window("chooser"));
    QVERIFY(window("background"));
  }

  void endWorksWhileAboutIsOpen() {
    int ends = 0;
    // The connection lasts as long as this object, which is destroyed before the counter that the
    // lambda changes.
    const QObject counting;
    connect(&program, &shell::Program::ended, &counting, [&ends] { ++ends; });
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    chooseAbout();
    QVERIFY(window("about"));
    QTest::mouseClick(child<QPushButton>(window("chooser"), "endButton"), Qt::LeftButton);
    // Exactly one signal is expected, though several windows go at once.
    QCOMPARE(ends, 1);
    QVERIFY(!window("background"));
  }

  // Whatever the order in which the windows go, the program's event loop ends with the last one.
  void programEndsWithItsLastWindow_data() {
    // A step is a verb, followed where needed by an object name: "close chooser" closes the window
    // of that name, "ok" needs none. The second column tells whether the loop must end without the
    // watchdog.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ends");
    QTest::newRow("About; chooser, background by frame; OK in About")
        << QStringList{"about", "close chooser", "close background", "ok"} << true;
    QTest::newRow("About; background, chooser by frame; OK in About")
        << QStringList{"about", "close background", "close chooser", "ok"} << true;
    QTest::newRow("About; chooser by frame; OK in About; background by frame")
        << QStringList{"about", "close chooser", "ok", "close background"} << true;
    QTest::newRow("background, then chooser by frame")
        << QStringList{"close background", "close chooser"} << true;
    QTest::newRow("exercise 2; background, exercise by frame")
        << QStringList{"launch exercise2Button", "close background", "close gapTextWindow"} << true;
    // The background window is still there: the learner may go on.
    QTest::newRow("About; chooser by frame; OK in About")
        << QStringList{"about", "close chooser", "ok"} << false;
    QTest::newRow("exercise 1; background by frame; Exit")
        << QStringList{"launch exercise1MixedButton", "close background", "exit possessiveWindow"}
        << false;
  }

  void programEndsWithItsLastWindow() {
    QFETCH(QStringList, steps);
    QFETCH(bool, ends);
    program.states().aboutMode = shell::AboutMode::Information;
    program.showChooser();
    // The steps are taken by reference, which holds because the lambda runs inside exec() below,
    // while this function is still active.
    const auto run = [this, &steps] {
      for (const QString& step : steps) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        // For a step of one word this part is empty and is not used.
        const QByteArray name = step.section(QLatin1Char(' '), 1).toLatin1();
        if (what == QLatin1String("about")) chooseAbout();
        if (what == QLatin1String("close")) window(name.constData())->close();
        if (what == QLatin1String("ok"))
          QTest::mouseClick(child<QPushButton>(window("about"), "okButton"), Qt::LeftButton);
        if (what == QLatin1String("launch"))
          QTest::mouseClick(child<QWidget>(window("chooser"), name.constData()), Qt::LeftButton);
        if (what == QLatin1String("exit"))
          QTest::mouseClick(child<QPushButton>(window(name.constData()), "exitButton"),
                            Qt::LeftButton);
      }
    };
    // The steps are queued and start once the loop runs. A quit that came before exec() would have
    // no effect, and the loop would then wait for the watchdog.
    QTimer::singleShot(0, run);
    // A program that stays alive without a window is stopped here with another exit code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(1500);
    // The loop returns 0 when the program ends with its last window and 2 when the watchdog has to
    // stop it after 1500 ms.
    QCOMPARE(QApplication::exec(), ends ? 0 : 2);
    const auto windows = QApplication::topLevelWidgets();
    const bool shown = std::any_of(windows.begin(), windows.end(),
                                   [](const QWidget* w) { return w->isVisible(); });
    // The exit code alone is not enough: a program that ended must show no window, and one that
    // went on must still show one.
    QCOMPARE(shown, !ends);
  }

  void aboutCannotBeClosedByItsFrame() {
    program.showAbout();
    QWidget* about = window("about");
    // init left the start-up mode on, so this is the version without an OK button. close() gives
    // false when the window refuses, and the window must still be loaded afterwards.
    QVERIFY(!about->close());
    QVERIFY(window("about"));
  }

 private:
  QWidget* window(const char* name) const {
    return testsupport::loadedWindow(program.windows(), QLatin1String(name));
  }

  // The item is looked up inside the chooser, so the chooser must be loaded before this is called.
  void chooseAbout() const {
    QAction* about = child<QAction>(window("chooser"), "aboutItem");
    QVERIFY(about);
    about->trigger();
  }

  shell::Program program;
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
