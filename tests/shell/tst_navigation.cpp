#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "framework/shared.h"
#include "gaptext/d5window.h"
#include "phrases/d4window.h"
#include "possessive/d1window.h"
#include "shell/aboutwindow.h"
#include "shell/app.h"
#include "shell/programstate.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/clickguard.h"
#include "ui/windows.h"

namespace {

const QStringList mainWindows{"chooser", "d1", "d4", "d5"};

QStringList openMainWindows() {
  QStringList open;
  for (const QString& name : mainWindows)
    if (ui::Windows::isLoaded(name)) open << name;
  return open;
}

QAbstractButton* button(const QString& window, const QString& name) {
  QWidget* w = ui::Windows::find(window);
  return w ? w->findChild<QAbstractButton*>(name) : nullptr;
}

QString caption(const QString& window, const char* label) {
  QWidget* w = ui::Windows::find(window);
  auto* l = w ? w->findChild<QLabel*>(QLatin1String(label)) : nullptr;
  return l ? l->text() : QStringLiteral("<no label>");
}

// The go-to buttons of each exercise window, in the order of its row.
const QHash<QString, QStringList> goToRows{
    {"d1", {"Command6", "Command16", "Command7", "Command15", "Command8"}},
    {"d4", {"Command10", "Command14", "Command11", "Command12", "Command13"}},
    {"d5", {"Command8", "Command14", "Command11", "Command12", "Command13"}},
};

QStringList disabledGoToButtons(const QString& window) {
  QStringList disabled;
  for (const QString& name : goToRows.value(window)) {
    QAbstractButton* b = button(window, name);
    if (b && !b->isEnabled()) disabled << name;
  }
  return disabled;
}

void press(const QString& window, const QString& name) {
  QAbstractButton* b = button(window, name);
  QVERIFY2(b, qPrintable(window + "." + name));
  QVERIFY2(b->isEnabled(), qPrintable(window + "." + name));
  QTest::mouseClick(b, Qt::LeftButton);
}

// A left click in the middle of the widget whose press bears the given event time, the clock by
// which the toolkit tells a double-click.
void clickAt(QWidget* widget, quint64 time) {
  const QPointF inside = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(inside);
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  press.setTimestamp(time);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  release.setTimestamp(time + 50);
  QApplication::sendEvent(widget, &release);
}

}  // namespace

// Every launch and go-to button that leaves its window, and the journeys between them.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    shell::registerWindows();
    ui::watchMousePresses();
    shell::aboutMode = shell::AboutMode::Information;
  }

  void init() {
    testsupport::resetProgramState();
    ui::Windows::show(QStringLiteral("chooser"));
  }

  void cleanup() { testsupport::unloadAllWindows(); }

  void everyButtonLeadsWhereItsRowSays_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("fromButton");
    QTest::addColumn<int>("code");  // -1: the code stays as it was
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label2");

    const QString mixed = "Put in the correct plural possessive suffixes. (Singluar and plural)";
    const QString plus =
        "Put in the correct (singular) possessive suffixes. (Possessor: singluar and plural)";
    const QString gaps = "2. Put in the missing suffixes";
    const QString verbs = "3. Select the right verb and complete the phrase.";
    const QString words = "4. Put in the right word.";
    auto row = [&](const char* from, const char* fromButton, int code, const char* target,
                   const char* disabled, const QString& label7, const QString& label2) {
      QTest::addRow("%s %s", from, fromButton)
          << QString(from) << QString(fromButton) << code << QString(target) << QString(disabled)
          << label7 << label2;
    };
    row("chooser", "exercise1MixedButton", 8, "d1", "Command6", "1a-f.", mixed);
    row("chooser", "exercise1PlusButton", 7, "d1", "Command16", "1+.", plus);
    row("chooser", "exercise2Button", -1, "d5", "Command11", {}, gaps);
    row("chooser", "exercise3Button", 3, "d4", "Command12", {}, verbs);
    row("chooser", "exercise4Button", 4, "d4", "Command13", {}, words);
    row("d1", "Command7", -1, "d5", "Command11", {}, gaps);
    row("d1", "Command15", 3, "d4", "Command12", {}, verbs);
    row("d1", "Command8", 4, "d4", "Command13", {}, words);
    row("d4", "Command10", 8, "d1", "Command6", "1a-f.", mixed);
    row("d4", "Command14", 7, "d1", "Command16", "1+.", plus);
    row("d4", "Command11", -1, "d5", "Command11", {}, gaps);
    row("d5", "Command8", 8, "d1", "Command6", "1a-f.", mixed);
    row("d5", "Command14", 7, "d1", "Command16", "1+.", plus);
    row("d5", "Command12", 3, "d4", "Command12", {}, verbs);
    row("d5", "Command13", 4, "d4", "Command13", {}, words);
  }

  void everyButtonLeadsWhereItsRowSays() {
    QFETCH(QString, from);
    QFETCH(QString, fromButton);
    QFETCH(int, code);
    QFETCH(QString, target);
    QFETCH(QString, disabled);
    QFETCH(QString, label7);
    QFETCH(QString, label2);

    // Reach the window that holds the button: d1 through "1 &+", d4 through "&3", d5 through "&2".
    const QHash<QString, QString> wayIn{
        {"d1", "exercise1PlusButton"}, {"d4", "exercise3Button"}, {"d5", "exercise2Button"}};
    if (from != "chooser") press("chooser", wayIn.value(from));
    QCOMPARE(openMainWindows(), QStringList{from});
    // A code no button sets, so that a row without a code shows it unchanged.
    framework::currentExercise = 22;

    press(from, fromButton);
    QCOMPARE(openMainWindows(), QStringList{target});
    QCOMPARE(framework::currentExercise.value_or(-99), code == -1 ? 22 : code);
    QCOMPARE(disabledGoToButtons(target), QStringList{disabled});
    QCOMPARE(caption(target, "Label2"), label2);
    if (target == "d1") {
      QCOMPARE(caption(target, "Label7"), label7);
      QWidget* d1 = ui::Windows::find("d1");
      QVERIFY(!d1->findChild<QWidget*>("Label3")->isVisible());
      QVERIFY(d1->findChild<QWidget*>("Picture1")->isVisible());
    }
  }

  void exerciseCodeFollowsTheJourney_data() {
    QTest::addColumn<QStringList>("presses");  // window.button, in order
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("titleEnd");
    QTest::newRow("4, then 2, then 3 opens d4 as exercise 3")
        << QStringList{"chooser.exercise4Button", "d4.Command11", "d5.Command12"} << "d4" << 3
        << ": 3. ";
    QTest::newRow("1+, then 2, then 1a-f opens d1 with code 8")
        << QStringList{"chooser.exercise1PlusButton", "d1.Command7", "d5.Command8"} << "d1" << 8
        << ": 1. ";
    QTest::newRow("1c in d1, then 4 opens d4 as exercise 4")
        << QStringList{"chooser.exercise1MixedButton", "d1.Command13", "d1.Command8"} << "d4" << 4
        << ": 4. ";
    QTest::newRow("exit and exercise 2 keep the code")
        << QStringList{"chooser.exercise3Button", "d4.Command3", "chooser.exercise2Button"} << "d5"
        << 3 << ": 2. ";
  }

  void exerciseCodeFollowsTheJourney() {
    QFETCH(QStringList, presses);
    QFETCH(QString, window);
    QFETCH(int, code);
    QFETCH(QString, titleEnd);
    for (const QString& step : presses) {
      const QStringList parts = step.split('.');
      press(parts.at(0), parts.at(1));
      QCOMPARE(openMainWindows().size(), 1);
    }
    QCOMPARE(openMainWindows(), QStringList{window});
    QCOMPARE(framework::currentExercise.value_or(-1), code);
    QVERIFY2(ui::Windows::find(window)->windowTitle().endsWith(titleEnd),
             qPrintable(ui::Windows::find(window)->windowTitle()));
    if (window == "d1") QCOMPARE(caption("d1", "Label7"), QStringLiteral("1a-f."));
  }

  void twoQuickMnemonicsOpenOneWindow() {
    // A mnemonic presses its button a moment later; the second press lands on a chooser that the
    // first one has already closed.
    QWidget* chooser = ui::Windows::find("chooser");
    QApplication::setActiveWindow(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QTest::keyClick(chooser, Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(chooser, Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(!ui::Windows::isLoaded("chooser"));
    QTest::qWait(300);
    QCOMPARE(openMainWindows().size(), 1);

    // The same in an exercise window: a go-to and Exit pressed in quick succession.
    QWidget* window = ui::Windows::find(openMainWindows().value(0));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(300);
    QCOMPARE(openMainWindows().size(), 1);
  }

  // A double-click on a launch button opens the exercise; its second click, landing on the new
  // window's Start, does nothing. A later click and the keyboard work at once.
  void secondClickOfTheOpeningDoubleClickIsIgnored_data() {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("started");
    QTest::newRow("second click 150 ms after the first") << 150 << false << false;
    QTest::newRow("second click at the end of the interval") << interval - 1 << false << false;
    QTest::newRow("a click after the interval") << interval << false << true;
    QTest::newRow("Space at once") << 0 << true << true;
  }

  void secondClickOfTheOpeningDoubleClickIsIgnored() {
    QFETCH(int, delay);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, started);
    const quint64 firstClick = 1000000;
    clickAt(button("chooser", "exercise3Button"), firstClick);
    QWidget* d4 = ui::Windows::find("d4");
    QVERIFY(d4);
    QVERIFY(QTest::qWaitForWindowActive(d4));
    auto* start = d4->findChild<QPushButton*>("Command1");
    if (byKeyboard)
      QTest::keyClick(start, Qt::Key_Space);
    else
      clickAt(start, firstClick + static_cast<quint64>(delay));
    QCOMPARE(!start->isEnabled(), started);
    if (started) return;
    // The window answers the mouse again once the double-click is over.
    clickAt(start, firstClick + 2000);
    QVERIFY(!start->isEnabled());
  }

  void exitReturnsToTheChooserFromEveryWindow_data() {
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("window");
    QTest::newRow("d1") << "exercise1MixedButton"
                        << "d1";
    QTest::newRow("d4") << "exercise4Button"
                        << "d4";
    QTest::newRow("d5") << "exercise2Button"
                        << "d5";
  }

  void exitReturnsToTheChooserFromEveryWindow() {
    QFETCH(QString, launch);
    QFETCH(QString, window);
    press("chooser", launch);
    press(window, "Command3");
    QCOMPARE(openMainWindows(), QStringList{"chooser"});
    QCOMPARE(ui::Windows::find("chooser")->windowTitle(),
             QStringLiteral("  Zumbó! ---  12. lecke"));
    QVERIFY(ui::Windows::isLoaded("background"));
  }

  void closingD4OrD5ByTheFrameLeavesOnlyTheBackground_data() {
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("window");
    QTest::newRow("d4") << "exercise3Button"
                        << "d4";
    QTest::newRow("d5") << "exercise2Button"
                        << "d5";
  }

  void closingD4OrD5ByTheFrameLeavesOnlyTheBackground() {
    QFETCH(QString, launch);
    QFETCH(QString, window);
    press("chooser", launch);
    QVERIFY(ui::Windows::find(window)->close());
    QCOMPARE(openMainWindows(), QStringList{});
    QVERIFY(ui::Windows::isLoaded("background"));
  }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
