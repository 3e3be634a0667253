/*
 * Drives a minimal exercise window through the commands its base class supplies: staying on top,
 * the key hint, help, Enter, Escape, shared Alt keys, closing and leaving. Each test opens the
 * window in one shared ui::Windows, sends keys or clicks or calls a command directly, then reads
 * click counters, focus, visibility and what is still loaded. Tests that send keys or set the
 * focus first wait until the window is active, since focus means little before that. After each
 * test or table row all windows are unloaded, so the next one starts with none.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "framework/exercisewindow.h"
#include "framework/programtexts.h"
#include "keymap/keymap.h"
#include "speech/speech.h"
#include "support/exercisewindows.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/clickguard.h"
#include "ui/messageboxes.h"
#include "ui/random.h"
#include "ui/topmost.h"

namespace {

// The smallest exercise window: a key hint, an answer box, the common buttons and a command that
// shares its Alt key with "&Options", and Start.
class FixtureWindow : public framework::ExerciseWindow {
 public:
  // The constructor only builds and wires the buttons; the title text comes later, from load().
  // Next, Start and Solution merely count their clicks, so a test can tell exactly which button a
  // key reached, while Exit runs the real command of the base class.
  FixtureWindow(bool frameCloses, const framework::Services& services)
      : ExerciseWindow(frameCloses, services) {
    hint = new QLabel(keymap::hint(), this);
    hint->hide();
    box = new QLineEdit(this);
    next = framework::makeButton(this, "Command2", QStringLiteral("&Next"));
    // Being the default button is what lets Enter in the answer box press Next.
    next->setDefault(true);
    exit = framework::makeButton(this, "Command3", QStringLiteral("&Exit"));
    solution = framework::makeButton(this, "Command4", QStringLiteral("S&olution"));
    start = framework::makeButton(this, "Command1", QStringLiteral("&Start"));
    body()->addWidget(start);
    body()->addWidget(hint);
    body()->addWidget(box);
    body()->addWidget(next);
    body()->addWidget(exit);
    body()->addWidget(solution);
    // Without this call nothing would tell the window which side should win Alt+O, the button or
    // the "&Options" menu.
    preferToOptionsMenu(solution);
    // Names the button that Enter may press when it has the focus and Next is out of use.
    setStartButton(start);
    connect(start, &QPushButton::clicked, this, [this] { ++startClicks; });
    connect(next, &QPushButton::clicked, this, [this] { ++nextClicks; });
    connect(solution, &QPushButton::clicked, this, [this] { ++solutionClicks; });
    connect(exit, &QPushButton::clicked, this, [this] { exitCommand(); });
  }
  // The text passed here becomes the end of the window title: the title test expects "12. lecke"
  // followed by ": 9. ".
  void load() override { openingSteps(QStringLiteral(": 9. ")); }

  QLabel* hint;
  QLineEdit* box;
  QPushButton* next;
  QPushButton* exit;
  QPushButton* solution;
  QPushButton* start;
  int nextClicks = 0;
  int startClicks = 0;
  int solutionClicks = 0;
};

// Returns a window that is already open and loaded. The object name is set before opening, and it
// is the name by which the tests ask isLoaded() about the window. No test deletes the pointer;
// unloading through windows ends its life, so it must not be used after that.
FixtureWindow* openFixture(ui::Windows& windows, const framework::Services& services,
                           bool closable) {
  auto* window = new FixtureWindow(closable, services);
  window->setObjectName(QStringLiteral("fixture"));
  testsupport::openExerciseWindow(windows, window);
  return window;
}

}  // namespace

// The commands that every exercise window shares.
class ExerciseWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test function and each table row, even a failed one, so a window
  // left open by a failure does not reach the next row under the same name "fixture".
  void cleanup() { windows.unloadAll(); }

  void opensOnTopWithTitleAndOnTopToggles() {
    FixtureWindow* window = openFixture(windows, services, true);
    QCOMPARE(window->windowTitle(), QStringLiteral("  Zumbó! ---  12. lecke: 9. "));
    QVERIFY(ui::isTopmost(window));
    QVERIFY(window->onTopItem()->isChecked());
    window->onTopItem()->trigger();
    QVERIFY(!ui::isTopmost(window));
    QVERIFY(!window->onTopItem()->isChecked());
    // Changing the flags of a Qt window can hide it, so leaving the top position must not make the
    // window vanish.
    QVERIFY(window->isVisible());
    window->onTopItem()->trigger();
    QVERIFY(ui::isTopmost(window));
    QVERIFY(window->onTopItem()->isChecked());
  }

  void charShowsAndHidesTheKeyHint() {
    FixtureWindow* window = openFixture(windows, services, true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The focus is put elsewhere first; otherwise the check that the command moves it to the box
    // would prove nothing.
    window->next->setFocus();
    window->charCommand(window->hint, window->box);
    QVERIFY(window->hint->isVisible());
    QVERIFY(window->box->hasFocus());
    window->charCommand(window->hint, window->box);
    QVERIFY(!window->hint->isVisible());
    // A hidden box does not take the focus.
    window->next->setFocus();
    window->box->hide();
    window->charCommand(window->hint, window->box);
    QVERIFY(window->hint->isVisible());
    QVERIFY(window->next->hasFocus());
  }

  void helpJoinsTwoParagraphsWithAnEmptyLine() {
    // The recorder has to be in place before the help command, so that the message is stored for
    // the checks below instead of waiting on the screen for an answer.
    testsupport::Recorder recorder(messageBoxes);
    FixtureWindow* window = openFixture(windows, services, true);
    window->helpCommand(QStringLiteral("First."));
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.last().icon, ui::MessageIcon::information);
    QCOMPARE(recorder.last().title, framework::programTitle);
    // The caller gives only the first paragraph; helpCommand() adds the empty line and the
    // paragraph about the "Char" button.
    QCOMPARE(recorder.last().prompt,
             QStringLiteral("First.\r\n\r\nIf you want to see how to type the special Hungarian "
                            "characters (á, é etc.) on an English keyboard, click the \"Char\" "
                            "button. If you want that information to disappear, click again."));
  }

  void enterPressesTheDefaultButtonAndEscapeClosesNothing() {
    FixtureWindow* window = openFixture(windows, services, true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->box->setFocus();
    QTest::keyClick(window->box, Qt::Key_Return);
    QCOMPARE(window->nextClicks, 1);
    // Focus on another button does not make that button the default: Enter on Exit still counts as
    // a second click on Next, and the window stays open.
    window->exit->setFocus();
    QTest::keyClick(window->exit, Qt::Key_Return);
    QCOMPARE(window->nextClicks, 2);
    // A window can be hidden and still be loaded, so after Escape both states are checked.
    QTest::keyClick(window->box, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(testsupport::isLoaded(windows, QStringLiteral("fixture")));
  }

  // "&Options" and "S&olution" share Alt+O: each press clicks Solution while it is enabled and
  // opens the menu while it is not; F10 opens the menu either way.
  void sharedAltKeyAndF10_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("solutionEnabled");
    QTest::addColumn<int>("solutionClicks");
    QTest::addColumn<bool>("menuOpen");
    // Key and modifiers are packed into one int to fit a table column; the test unpacks them with
    // fromCombined().
    const int altO = (Qt::AltModifier | Qt::Key_O).toCombined();
    const int f10 = QKeyCombination(Qt::Key_F10).toCombined();
    QTest::newRow("Alt+O, Solution enabled") << altO << 1 << true << 1 << false;
    // Two presses must give two clicks: a shortcut with two owners could otherwise pass from one
    // to the other on the second press.
    QTest::newRow("Alt+O twice, Solution enabled") << altO << 2 << true << 2 << false;
    QTest::newRow("Alt+O, Solution disabled") << altO << 1 << false << 0 << true;
    QTest::newRow("F10, Solution enabled") << f10 << 1 << true << 0 << true;
    QTest::newRow("F10, Solution disabled") << f10 << 1 << false << 0 << true;
  }

  void sharedAltKeyAndF10() {
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(bool, solutionEnabled);
    QFETCH(int, solutionClicks);
    QFETCH(bool, menuOpen);
    FixtureWindow* window = openFixture(windows, services, true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->solution->setEnabled(solutionEnabled);
    window->box->setFocus();
    const auto combination = QKeyCombination::fromCombined(key);
    // Each press is waited out before the next, so the second one does not meet a button that is
    // still down and lose its click.
    for (int press = 0; press < presses; ++press) {
      QTest::keyClick(window->box, combination.key(), combination.keyboardModifiers());
      // A button's mnemonic shows it pressed for a moment, and clicks it when it comes up.
      QTRY_VERIFY(!window->solution->isDown());
    }
    auto* options = window->findChild<QMenu*>("optionsMenu");
    QCOMPARE(window->solutionClicks, solutionClicks);
    QCOMPARE(options->isVisible(), menuOpen);
    // An open menu takes the keyboard, so this case closes it and ends here; the Enter sent below
    // is meant for the answer box.
    if (menuOpen) {
      QCOMPARE(QApplication::activePopupWidget(), options);
      QTest::keyClick(options, Qt::Key_Escape);
      return;
    }
    // The focus stays in the answer box, so Enter still means Next.
    QCOMPARE(QApplication::focusWidget(), window->box);
    QTest::keyClick(window->box, Qt::Key_Return);
    QCOMPARE(window->nextClicks, 1);
    // Compared again after Enter, to show that Enter did not press Solution as well.
    QCOMPARE(window->solutionClicks, solutionClicks);
  }

  // Enter presses the default button; only while that is out of use does it press a focused Start.
  void enterPressesStartOnlyWhileNextIsOutOfUse_data() {
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<bool>("nextDefault");
    QTest::addColumn<bool>("focusOnStart");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("nextClicks");
    const int enter = Qt::Key_Return;
    // The keypad sends Key_Enter with a modifier of its own, not Key_Return, so it needs a row
    // beside the main key.
    const int keypadEnter = (Qt::KeypadModifier | Qt::Key_Enter).toCombined();
    const int shiftEnter = (Qt::ShiftModifier | Qt::Key_Return).toCombined();
    QTest::newRow("Next disabled, focus on Start") << false << true << true << enter << 1 << 0;
    QTest::newRow("Next disabled, keypad Enter") << false << true << true << keypadEnter << 1 << 0;
    QTest::newRow("Next disabled and not default") << false << false << true << enter << 1 << 0;
    // Shift+Enter is not taken for Enter: with Next disabled and the focus on Start, neither
    // counter moves.
    QTest::newRow("Next disabled, Shift+Enter") << false << true << true << shiftEnter << 0 << 0;
    QTest::newRow("Next disabled, focus in the box") << false << true << false << enter << 0 << 0;
    // An enabled default button wins over the focus: Enter on Start gives 0 clicks there and 1 on
    // Next.
    QTest::newRow("Next enabled, focus on Start") << true << true << true << enter << 0 << 1;
    QTest::newRow("Next enabled, focus in the box") << true << true << false << enter << 0 << 1;
  }

  void enterPressesStartOnlyWhileNextIsOutOfUse() {
    QFETCH(bool, nextEnabled);
    QFETCH(bool, nextDefault);
    QFETCH(bool, focusOnStart);
    QFETCH(int, key);
    QFETCH(int, startClicks);
    QFETCH(int, nextClicks);
    FixtureWindow* window = openFixture(windows, services, true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->next->setEnabled(nextEnabled);
    window->next->setDefault(nextDefault);
    // The two pointer types have no common type for the conditional operator, so one is cast to
    // QWidget*.
    QWidget* focus = focusOnStart ? static_cast<QWidget*>(window->start) : window->box;
    // The focus is set after Next has been switched, because disabling a widget that has the focus
    // moves the focus away.
    focus->setFocus();
    const auto combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
    QCOMPARE(window->startClicks, startClicks);
    QCOMPARE(window->nextClicks, nextClicks);
  }

  // The focus that the program gives to Start is drawn, though no key has moved it yet.
  void focusGivenToStartIsDrawn() {
    FixtureWindow* window = openFixture(windows, services, true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->box->setFocus();
    // The two pictures may differ only by the focus. No key may be sent between them, since many
    // styles draw a focus frame only once the keyboard has moved it.
    const QImage unfocused = window->start->grab().toImage();
    window->start->setFocus();
    QVERIFY(window->start->hasFocus());
    QVERIFY(window->start->grab().toImage() != unfocused);
  }

  void onlyAClosableWindowClosesByItsFrame() {
    FixtureWindow* fixed = openFixture(windows, services, false);
    // close() returns false when the window refuses the request, and the refusal must also leave
    // it loaded.
    QVERIFY(!fixed->close());
    QVERIFY(testsupport::isLoaded(windows, QStringLiteral("fixture")));
    // Both windows bear the name "fixture", so the first has to go before the second is looked up.
    windows.unloadAll();
    FixtureWindow* closable = openFixture(windows, services, true);
    QVERIFY(closable->close());
    QVERIFY(!testsupport::isLoaded(windows, QStringLiteral("fixture")));
    // Closing by the frame does not bring the chooser; only the Exit command, tested next, does.
    QVERIFY(!testsupport::isLoaded(windows, QStringLiteral("chooser")));
  }

  void exitShowsTheChooserAndUnloadsTheWindow() {
    // This window refuses to close by its frame, yet Exit unloads it, so the refusal must not
    // block the command.
    FixtureWindow* window = openFixture(windows, services, false);
    QTest::mouseClick(window->exit, Qt::LeftButton);
    QVERIFY(testsupport::isLoaded(windows, QStringLiteral("chooser")));
    QVERIFY(!testsupport::isLoaded(windows, QStringLiteral("fixture")));
  }

 private:
  // Declared first and so destroyed last, after the objects its windows were lent; cleanup() has
  // unloaded those windows by then.
  ui::Windows windows;
  // What the windows that the test opens are lent, as the program lends it: a voice whose switch
  // stays off, message boxes that the test's recorder takes over, draws that the test seeds, and
  // a click guard that watches nothing.
  speech::Speech speech;
  ui::MessageBoxes messageBoxes;
  ui::Random random;
  ui::ClickGuard clickGuard;
  // Members are built in the order of declaration, so this one has to stay below the four it is
  // made from.
  framework::Services services{speech, messageBoxes, random, clickGuard};
};

QTEST_MAIN(ExerciseWindowTest)
#include "tst_exercisewindow.moc"
