#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "keymap/keymap.h"
#include "ui/answerbox.h"

// The answer box: the key map applied to typed keys only, the command keys, the held selection
// and the focus arrival.
class AnswerBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void typedKeysAreMappedPastedTextIsNot() {
    ui::AnswerBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, QStringLiteral("h'z;0[\\"));
    QCOMPARE(box.text(), QStringLiteral("házéöőű"));

    box.clear();
    QTest::keyClicks(&box, QStringLiteral("\"}:)"));
    QCOMPARE(box.text(), QStringLiteral("ÁÚÉÖ"));

    // Backspace and digits other than zero work as usual.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("26"));
    QCOMPARE(box.text(), QStringLiteral("ÁÚÉ26"));

    // An accented letter typed directly stays itself.
    box.clear();
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ő"));
    QApplication::sendEvent(&box, &accented);
    QCOMPARE(box.text(), QStringLiteral("ő"));

    // Pasted text is inserted as it is.
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("a;b'0"));
    box.paste();
    QCOMPARE(box.text(), QStringLiteral("a;b'0"));
  }

  // Alt, Ctrl and Meta make a key a command: it types nothing, mapped or not, whatever the box
  // does with it otherwise.
  void commandKeysTypeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    const int alt = Qt::AltModifier;
    const int ctrl = Qt::ControlModifier;
    const int meta = Qt::MetaModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << "s"
                           << "ab";
    QTest::newRow("Alt+R") << int(Qt::Key_R) << alt << "r"
                           << "ab";
    QTest::newRow("Alt+3") << int(Qt::Key_3) << alt << "3"
                           << "ab";
    QTest::newRow("Alt+' (mapped)") << int(Qt::Key_Apostrophe) << alt << "'"
                                    << "ab";
    QTest::newRow("Alt+Shift+' (mapped)") << int(Qt::Key_QuoteDbl) << (alt | shift) << "\""
                                          << "ab";
    QTest::newRow("Ctrl+' (mapped)") << int(Qt::Key_Apostrophe) << ctrl << "'"
                                     << "ab";
    QTest::newRow("Ctrl+Alt+e") << int(Qt::Key_E) << (ctrl | alt) << "e"
                                << "ab";
    QTest::newRow("Meta+s") << int(Qt::Key_S) << meta << "s"
                            << "ab";
    QTest::newRow("Meta+0 (mapped)") << int(Qt::Key_0) << meta << "0"
                                     << "ab";
    // Without them the key types, mapped where the map says so.
    QTest::newRow("s") << int(Qt::Key_S) << 0 << "s"
                       << "abs";
    QTest::newRow("'") << int(Qt::Key_Apostrophe) << 0 << "'"
                       << "abá";
    QTest::newRow("Shift+'") << int(Qt::Key_QuoteDbl) << shift << "\""
                             << "abÁ";
  }

  void commandKeysTypeNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    ui::AnswerBox box;
    box.setText(QStringLiteral("ab"));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box.text(), result);
    // The same key as a bare event with its text, as a window system may deliver it.
    box.setText(QStringLiteral("ab"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), result);
  }

  // The editing shortcuts of a line edit keep working in the answer box.
  void editingShortcutsStillWork() {
    ui::AnswerBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClicks(&box, QStringLiteral("egy h'z"));
    QCOMPARE(box.text(), QStringLiteral("egy ház"));

    QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(box.cursorPosition(), 4);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QStringLiteral("egy ház"));
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("egy ház"));
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("egy házegy ház"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("egy ház"));
  }

  // The key chart at hand wherever an answer is typed.
  void boxShowsTheWholeMap() {
    ui::AnswerBox box;
    QCOMPARE(box.toolTip(), keymap::chart());
    QCOMPARE(box.accessibleDescription(), keymap::chart());
  }

  // A held selection outlives the focus arrivals that a message box brings, and ends with the
  // learner's next step.
  void heldSelection_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("kept");
    QTest::newRow("another window active for a while") << "window" << true;
    QTest::newRow("a key") << "key" << false;
    QTest::newRow("a click") << "click" << false;
    QTest::newRow("a change of the text") << "text" << false;
    QTest::newRow("the focus in another box and back") << "focus" << false;
  }

  void heldSelection() {
    QFETCH(QString, step);
    QFETCH(bool, kept);
    QWidget window;
    auto* box = new ui::AnswerBox(&window);
    auto* other = new ui::AnswerBox(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->setText(QStringLiteral("testvérek"));
    box->holdSelection(8, 1);
    QCOMPARE(box->selectedText(), QStringLiteral("k"));
    if (step == "window") {
      QWidget message;
      message.show();
      QApplication::setActiveWindow(&message);
      QVERIFY(QTest::qWaitForWindowActive(&message));
      message.hide();
      QApplication::setActiveWindow(&window);
      QVERIFY(QTest::qWaitForWindowActive(&window));
    } else if (step == "key") {
      QTest::keyClick(box, Qt::Key_Shift);
    } else if (step == "click") {
      QTest::mouseClick(box, Qt::LeftButton);
    } else if (step == "text") {
      box->setText(QStringLiteral("testvérem"));
    } else {
      other->setFocus();
      box->setFocus();
    }
    box->caretToEndUnlessHeld();
    QCOMPARE(box->selectedText(), kept ? QStringLiteral("k") : QString());
    QCOMPARE(box->cursorPosition(), 9);
  }

  void enterIsNotSwallowed() {
    ui::AnswerBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy returns(&box, &QLineEdit::returnPressed);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(box.text(), QString());
  }

  void focusArrivalRunsAfterTheMovingRoutine() {
    QWidget window;
    auto* first = new ui::AnswerBox(&window);
    auto* second = new ui::AnswerBox(&window);
    second->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QCoreApplication::processEvents();

    QStringList order;
    connect(second, &ui::AnswerBox::focusArrived, &window, [&] { order << "arrived"; });
    // A routine that moves the focus and then goes on: the arrival must wait for its end.
    second->setFocus();
    order << "routine ended";
    QTRY_COMPARE(order, (QStringList{"routine ended", "arrived"}));
  }
};

QTEST_MAIN(AnswerBoxTest)
#include "tst_answerbox.moc"
