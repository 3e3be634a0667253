/*
 * Checks which first click a newly opened window takes, by the time between two stamped clicks.
 * Each row opens a second window from a button in the first, by mouse or by Space, hands it to the
 * shared guard, then clicks its target button and counts what arrives.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include "support/timedclick.h"
#include "ui/clickguard.h"

namespace {

using testsupport::clickAt;

}  // namespace

// The second click of a double-click that opened a window does nothing in it; a window opened
// otherwise takes its first click.
class ClickGuardTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the rows, so the guard is already watching when the opening
  // click comes.
  void initTestCase() { guard.watch(); }

  void firstClickInTheOpenedWindow_data() {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addColumn<bool>("openedByKey");
    QTest::addColumn<int>("delay");  // from the press that came before the opening
    QTest::addColumn<bool>("taken");
    QTest::newRow("opened by a click; a click 150 ms later") << false << 150 << false;
    // The limit is exclusive: with an interval of 400 ms, a click 399 ms later is ignored and one
    // at 400 ms counts.
    QTest::newRow("opened by a click; a click at the end of the interval")
        << false << interval - 1 << false;
    QTest::newRow("opened by a click; a click after the interval") << false << interval << true;
    QTest::newRow("opened by a key 150 ms after a click elsewhere") << true << 150 << true;
  }

  void firstClickInTheOpenedWindow() {
    QFETCH(bool, openedByKey);
    QFETCH(int, delay);
    QFETCH(bool, taken);
    QWidget first;
    auto* opener = new QPushButton(QStringLiteral("Open"), &first);
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &first);
    auto* column = new QVBoxLayout(&first);
    column->addWidget(opener);
    column->addWidget(elsewhere);
    QWidget second;
    auto* target = new QPushButton(QStringLiteral("Target"), &second);
    int clicks = 0;
    connect(target, &QPushButton::clicked, &second, [&clicks] { ++clicks; });
    connect(opener, &QPushButton::clicked, &second, [this, &second] {
      second.show();
      guard.ignoreSecondClickOfOpening(&second);
    });
    first.show();
    QVERIFY(QTest::qWaitForWindowActive(&first));

    // Times are counted from this stamp, not waited for: a delay of 150 puts the second click at
    // 1000150.
    const quint64 earlierClick = 1000000;
    if (openedByKey) {
      // A recent click that did not open the window must not cost it its first click.
      clickAt(elsewhere, earlierClick);
      opener->setFocus();
      QTest::keyClick(opener, Qt::Key_Space);
    } else {
      clickAt(opener, earlierClick);
    }
    QVERIFY(second.isVisible());
    clickAt(target, earlierClick + static_cast<quint64>(delay));
    QCOMPARE(clicks, taken ? 1 : 0);
  }

 private:
  ui::ClickGuard guard;
};

QTEST_MAIN(ClickGuardTest)
#include "tst_clickguard.moc"
