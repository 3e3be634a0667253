/*
 * Checks message boxes, window placement, topmost state, random draws and the registry of open
 * windows against real Qt widgets. Qt Test runs each private slot on one shared object, so the
 * registry and the message box object outlive a single test, and cleanup empties the registry in
 * between. Tests of the registry hand it heap windows, while the placement tests keep theirs on
 * the stack and never register them.
 */
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>

#include "support/recorder.h"
#include "ui/messageboxes.h"
#include "ui/placement.h"
#include "ui/random.h"
#include "ui/topmost.h"
#include "ui/windows.h"

namespace {

// A window that counts its load routine and its unloads.
struct CountingForm : QWidget, ui::Form {
  // Static, so the counts can still be read after the window itself has been destroyed.
  static inline int loads = 0;
  static inline int unloads = 0;
  void load() override { ++loads; }
  void unloading() override { ++unloads; }
};

}  // namespace

// The window operations that every window relies on.
class WindowOpsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every test function and data row;
  // currentWindowIsTheOneShownLastThatIsStillOpen needs the empty registry at its start.
  void cleanup() { windows.unloadAll(); }

  void realMessageBoxShowsPromptIconTitleAndOk_data() {
    QTest::addColumn<ui::MessageIcon>("icon");
    QTest::addColumn<int>("shown");
    QTest::newRow("critical") << ui::MessageIcon::critical << int(QMessageBox::Critical);
    QTest::newRow("exclamation") << ui::MessageIcon::warning << int(QMessageBox::Warning);
    QTest::newRow("information") << ui::MessageIcon::information << int(QMessageBox::Information);
  }

  void realMessageBoxShowsPromptIconTitleAndOk() {
    QFETCH(ui::MessageIcon, icon);
    QFETCH(int, shown);
    QString seenText, seenTitle;
    int seenIcon = -1, buttons = -1;
    // Must be queued before show(), which holds this function until the box is closed; the lambda
    // runs inside the box's own event loop. If it never ran, the -1 values would fail the
    // comparisons below.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seenText = box->text();
      seenTitle = box->windowTitle();
      seenIcon = box->icon();
      buttons = int(box->standardButtons());
      QTest::keyClick(box, Qt::Key_Return);
    });
    messageBoxes.show(QStringLiteral("Sorry, ő is wrong."), icon, QStringLiteral("  Zumbó!"));
    QCOMPARE(seenText, QStringLiteral("Sorry, ő is wrong."));
    QCOMPARE(seenTitle, QStringLiteral("  Zumbó!"));
    QCOMPARE(seenIcon, shown);
    QCOMPARE(buttons, int(QMessageBox::Ok));
  }

  void recorderSeesBoxesAndBeepsWithoutBlocking() {
    testsupport::Recorder recorder(messageBoxes);
    messageBoxes.beep();
    messageBoxes.show(QStringLiteral("text"), ui::MessageIcon::warning, QStringLiteral("title"));
    QCOMPARE(recorder.beeps, 1);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.last().prompt, QStringLiteral("text"));
    QCOMPARE(recorder.last().icon, ui::MessageIcon::warning);
    QCOMPARE(recorder.last().title, QStringLiteral("title"));
  }

  void topmostCanBeSetReleasedAndRead() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(123, 77);
    // Read back instead of assuming (123, 77), since the window system may adjust a requested
    // position. Visibility is checked after both switches because changing a widget's window flags
    // in Qt hides it.
    const QPoint where = window.pos();
    ui::setTopmost(&window, true);
    QVERIFY(ui::isTopmost(&window));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), where);
    ui::setTopmost(&window, false);
    QVERIFY(!ui::isTopmost(&window));
    QVERIFY(window.isVisible());
  }

  void centerOnScreenPutsTheWindowInTheMiddle() {
    QWidget window;
    window.resize(300, 200);
    window.move(5, 5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui::centerOnScreen(&window);
    const QRect screen = window.screen()->geometry();
    // Integer halving absorbs a rounding pixel: centres 960 and 961 both give 480, whereas 960 and
    // 962 differ.
    QCOMPARE(window.frameGeometry().center().x() / 2, screen.center().x() / 2);
    QCOMPARE(window.frameGeometry().center().y() / 2, screen.center().y() / 2);
    QCOMPARE(window.size(), QSize(300, 200));
  }

  void pickCoversTheRangeEvenly() {
    ui::Random random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i) ++counts[random.pick(1, 6)];
    QCOMPARE(counts.size(), std::size_t(6));
    QCOMPARE(counts.begin()->first, 1);
    QCOMPARE(counts.rbegin()->first, 6);
    // 60000 draws over six values average 10000 each, so the band is ten percent either way. The
    // fixed seed makes the outcome repeatable.
    for (const auto& [value, count] : counts)
      QVERIFY2(count > 9000 && count < 11000, qPrintable(QString::number(value)));
    for (int i = 0; i < 1000; ++i) {
      const int index = random.pick(0, 218);
      QVERIFY(index >= 0 && index <= 218);
    }
  }

  void seedingRepeatsTheDraws() {
    ui::Random random(42);
    const int a = random.pick(0, 1000), b = random.pick(0, 1000);
    random.seed(42);
    QCOMPARE(random.pick(0, 1000), a);
    QCOMPARE(random.pick(0, 1000), b);
    // A generator made with the seed draws the same as one seeded later.
    ui::Random another(42);
    QCOMPARE(another.pick(0, 1000), a);
  }

  void registryLoadsOncePerShowingAndForgetsUnloaded() {
    CountingForm::loads = CountingForm::unloads = 0;
    QWidget* first = new CountingForm;
    windows.open(first);
    QVERIFY(windows.isLoaded(first));
    windows.bringUp(first);
    QVERIFY(first->isVisible());
    QCOMPARE(CountingForm::loads, 1);
    // The QPointer turns null when the widget is destroyed. QTRY_VERIFY keeps processing events
    // while it waits, so deletion may come later than unload(), but isLoaded() must be false at
    // once.
    QPointer<QWidget> gone = first;
    windows.unload(first);
    QCOMPARE(CountingForm::unloads, 1);
    QVERIFY(!windows.isLoaded(first));
    QTRY_VERIFY(gone.isNull());
    QWidget* again = new CountingForm;
    windows.open(again);
    QVERIFY(windows.isLoaded(again));
    QCOMPARE(CountingForm::loads, 2);
  }

  // The learner's window is the one shown last of those still on the screen; showing a loaded
  // window again makes it the last.
  void currentWindowIsTheOneShownLastThatIsStillOpen() {
    QCOMPARE(windows.current(), nullptr);
    auto* first = new QWidget;
    windows.open(first);
    auto* second = new QWidget;
    windows.open(second);
    QCOMPARE(windows.current(), second);
    // Showing order becomes second, first; unloading first therefore falls back to second, and
    // closing that leaves none.
    windows.bringUp(first);
    QCOMPARE(windows.current(), first);
    windows.unload(first);
    QCOMPARE(windows.current(), second);
    second->close();
    QCOMPARE(windows.current(), nullptr);
  }

  void windowClosedByItsFrameCountsAsGone() {
    auto* window = new QWidget;
    windows.open(window);
    QVERIFY(windows.isLoaded(window));
    // No events are processed before the next check, so the registry must notice the closing
    // immediately.
    window->close();
    QVERIFY(!windows.isLoaded(window));
  }

 private:
  ui::Windows windows;
  ui::MessageBoxes messageBoxes;
};

QTEST_MAIN(WindowOpsTest)
#include "tst_windowops.moc"
