/*
 * Drives animated buttons in pairs inside a shown, active window, because both keys and animation
 * depend on which button has the focus. The second button takes the focus away or receives the
 * key, and shows that the press reaches only the intended one.
 */
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/anibutton.h"

// Our own launch button: its caption's mnemonic, the keys that press it, its animation.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void launchButtonIsPressedByItsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("mnemonic") << int(Qt::Key_F) << int(Qt::AltModifier);
  }

  void launchButtonIsPressedByItsKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new ui::AnimatedButton(QStringLiteral("&2"), &window);
    auto* button = new ui::AnimatedButton(QStringLiteral("1a-&f"), &window);
    layout->addWidget(other);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QSignalSpy otherClicks(other, &QAbstractButton::clicked);
    // The mnemonic is sent while the other button has the focus, since Alt+F must work from
    // elsewhere in the window; Enter and Space go to the focused button itself.
    QWidget* target = modifiers == Qt::AltModifier ? static_cast<QWidget*>(other) : button;
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(otherClicks.count(), 0);
  }

  void animationPlaysOnlyWhileFocused() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new ui::AnimatedButton(QStringLiteral("&3"), &window);
    auto* other = new ui::AnimatedButton(QStringLiteral("&4"), &window);
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts on the other button, so that the next line is a real focus change.
    other->setFocus();
    button->setFocus();
    QTRY_VERIFY(button->frame() != 0);
    other->setFocus();
    // Compared at once, without retrying: losing the focus must reset the frame to 0 immediately.
    QCOMPARE(button->frame(), 0);
    // That no frame comes has no moment to wait for: the button is watched for longer than one
    // frame of its animation.
    QTest::qWait(400);
    QCOMPARE(button->frame(), 0);
  }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
