#include <QTest>

#include "shell/singleinstance.h"

// The name under which the programs of one display meet: every spelling of one X display gives the
// same name, and different displays give different ones.
class DisplayNameTest : public QObject {
  Q_OBJECT

 private slots:
  void oneNamePerDisplay_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("canonical");
    QTest::newRow("local") << QByteArray(":81") << QByteArray(":81");
    QTest::newRow("local with the screen") << QByteArray(":81.0") << QByteArray(":81");
    QTest::newRow("local, another screen") << QByteArray(":81.1") << QByteArray(":81");
    QTest::newRow("unix host") << QByteArray("unix:81") << QByteArray(":81");
    QTest::newRow("unix host with the screen") << QByteArray("unix:81.0") << QByteArray(":81");
    QTest::newRow("unix protocol") << QByteArray("unix/:81") << QByteArray(":81");
    QTest::newRow("local protocol") << QByteArray("local/:81.0") << QByteArray(":81");
    QTest::newRow("leading zero") << QByteArray(":081") << QByteArray(":81");
    QTest::newRow("another display") << QByteArray(":8") << QByteArray(":8");
    // Over the network: another server than the local one of that number, whatever it is.
    QTest::newRow("a host") << QByteArray("Schoolhost:10.0") << QByteArray("schoolhost:10");
    QTest::newRow("localhost, as remote shells set it")
        << QByteArray("localhost:10.0") << QByteArray("localhost:10");
    QTest::newRow("tcp protocol") << QByteArray("tcp/schoolhost:10") << QByteArray("schoolhost:10");
    QTest::newRow("DECnet") << QByteArray("node::3.0") << QByteArray("node::3");
    // What is no display name of that form stays as it is.
    QTest::newRow("no number") << QByteArray(":") << QByteArray(":");
    QTest::newRow("letters for a number") << QByteArray(":x1") << QByteArray(":x1");
    QTest::newRow("no colon") << QByteArray("wayland-0") << QByteArray("wayland-0");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }

  void oneNamePerDisplay() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, canonical);
    QCOMPARE(shell::canonicalDisplay(display), canonical);
  }
};

QTEST_APPLESS_MAIN(DisplayNameTest)
#include "tst_displayname.moc"
