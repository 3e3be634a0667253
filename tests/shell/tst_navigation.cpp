#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "framework/gotorow.h"
#include "framework/programtexts.h"
#include "gaptext/gapcontent.h"
#include "gaptext/gaptextwindow.h"
#include "grammar/rulepractice.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/program.h"
#include "shell/programstate.h"
#include "support/recorder.h"
#include "support/timedclick.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "ui/answerbox.h"
#include "ui/clickguard.h"
#include "ui/windows.h"

namespace {

const QStringList mainWindows{"chooser", "possessiveWindow", "phraseWindow", "gapTextWindow"};

using framework::Exercise;

// The destinations by the captions that the learner sees, "exit" for Exit.
const QHash<QString, Exercise> destinations{
    {"1c", Exercise::exercise1c},    {"1a-f", Exercise::exercise1Mixed},
    {"1+", Exercise::exercise1Plus}, {"2", Exercise::exercise2},
    {"3", Exercise::exercise3},      {"4", Exercise::exercise4},
};

// The chooser's launch button of each exercise.
const QHash<QString, QString> launchButtons{
    {"1a-f", "exercise1MixedButton"}, {"1+", "exercise1PlusButton"}, {"2", "exercise2Button"},
    {"3", "exercise3Button"},         {"4", "exercise4Button"},
};

using testsupport::clickAt;
using Input = testsupport::WindowTest;

// Types the answer into the gap of the gap text and presses Enter.
void answerGap(QWidget* window, int gap, const QString& text) {
  auto* box = window->findChild<ui::AnswerBox*>(QStringLiteral("gap_%1").arg(gap));
  QVERIFY(box);
  Input::click(box);
  Input::letQueuedRoutinesRun();
  Input::selectAll(box);
  Input::type(box, text);
  Input::pressEnter(box);
}

// The captions of the rule commands that the list of mistakes of the window offers.
QStringList offeredRules(QWidget* window) {
  QStringList captions;
  for (int i = 0;; ++i) {
    auto* slot = window->findChild<QPushButton*>(QStringLiteral("ruleButton%1").arg(i));
    if (!slot) return captions;
    if (slot->isVisible()) captions << slot->text();
  }
}

}  // namespace

// Every launch and go-to button that leaves its window, and the journeys between them.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { program.clickGuard().watch(); }

  void init() {
    testsupport::resetProgramState(program);
    program.showChooser();
  }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void everyButtonLeadsWhereItsRowSays_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("pressed");    // the caption of the exercise the button leads to
    QTest::addColumn<Exercise>("exercise");  // the exercise that the target runs
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label2");

    const QString mixed = "Put in the correct plural possessive suffixes. (Singular and plural)";
    const QString plus =
        "Put in the correct (singular) possessive suffixes. (Possessor: singular and plural)";
    const QString gaps = "2. Put in the missing suffixes";
    const QString verbs = "3. Select the right verb and complete the phrase.";
    const QString words = "4. Put in the right word.";
    auto row = [&](const char* from, const char* pressed, Exercise exercise, const char* target,
                   const char* disabled, const QString& label7, const QString& label2) {
      QTest::addRow("%s %s", from, pressed)
          << QString(from) << QString(pressed) << exercise << QString(target) << QString(disabled)
          << label7 << label2;
    };
    row("chooser", "1a-f", Exercise::exercise1Mixed, "possessiveWindow", "&1a-f", "1a-f.", mixed);
    row("chooser", "1+", Exercise::exercise1Plus, "possessiveWindow", "1 &+", "1+.", plus);
    row("chooser", "2", Exercise::exercise2, "gapTextWindow", "&2", {}, gaps);
    row("chooser", "3", Exercise::exercise3, "phraseWindow", "&3", {}, verbs);
    row("chooser", "4", Exercise::exercise4, "phraseWindow", "&4", {}, words);
    row("possessiveWindow", "2", Exercise::exercise2, "gapTextWindow", "&2", {}, gaps);
    row("possessiveWindow", "3", Exercise::exercise3, "phraseWindow", "&3", {}, verbs);
    row("possessiveWindow", "4", Exercise::exercise4, "phraseWindow", "&4", {}, words);
    row("phraseWindow", "1a-f", Exercise::exercise1Mixed, "possessiveWindow", "&1a-f", "1a-f.",
        mixed);
    row("phraseWindow", "1+", Exercise::exercise1Plus, "possessiveWindow", "1 &+", "1+.", plus);
    row("phraseWindow", "2", Exercise::exercise2, "gapTextWindow", "&2", {}, gaps);
    row("gapTextWindow", "1a-f", Exercise::exercise1Mixed, "possessiveWindow", "&1a-f", "1a-f.",
        mixed);
    row("gapTextWindow", "1+", Exercise::exercise1Plus, "possessiveWindow", "1 &+", "1+.", plus);
    row("gapTextWindow", "3", Exercise::exercise3, "phraseWindow", "&3", {}, verbs);
    row("gapTextWindow", "4", Exercise::exercise4, "phraseWindow", "&4", {}, words);
  }

  void everyButtonLeadsWhereItsRowSays() {
    QFETCH(QString, from);
    QFETCH(QString, pressed);
    QFETCH(Exercise, exercise);
    QFETCH(QString, target);
    QFETCH(QString, disabled);
    QFETCH(QString, label7);
    QFETCH(QString, label2);

    // Reach the window that holds the button: exercise 1 through "1 &+", the phrase window through
    // "&3", the gap text through "&2".
    const QHash<QString, QString> wayIn{
        {"possessiveWindow", "1+"}, {"phraseWindow", "3"}, {"gapTextWindow", "2"}};
    if (from != "chooser") press("chooser", wayIn.value(from));
    QCOMPARE(openMainWindows(), QStringList{from});

    press(from, pressed);
    QCOMPARE(openMainWindows(), QStringList{target});
    QCOMPARE(exerciseOf(target), std::optional(exercise));
    QCOMPARE(disabledGoToButtons(target), QStringList{disabled});
    QCOMPARE(caption(target, "instruction"), label2);
    if (target == "possessiveWindow") {
      QCOMPARE(caption(target, "subExerciseLabel"), label7);
      QWidget* possessiveWindow = testsupport::loadedWindow(program.windows(), "possessiveWindow");
      QVERIFY(!possessiveWindow->findChild<QWidget*>("blankPicture")->isVisible());
      QVERIFY(possessiveWindow->findChild<QWidget*>("pictureFrame")->isVisible());
    }
  }

  void exerciseFollowsTheJourney_data() {
    QTest::addColumn<QStringList>("presses");  // window.exercise or window.exit, in order
    QTest::addColumn<QString>("window");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("titleEnd");
    QTest::newRow("4, then 2, then 3 opens the phrase window as exercise 3")
        << QStringList{"chooser.4", "phraseWindow.2", "gapTextWindow.3"} << "phraseWindow"
        << Exercise::exercise3 << ": 3. ";
    QTest::newRow("1+, then 2, then 1a-f opens exercise 1 as 1a-f")
        << QStringList{"chooser.1+", "possessiveWindow.2", "gapTextWindow.1a-f"}
        << "possessiveWindow" << Exercise::exercise1Mixed << ": 1. ";
    QTest::newRow("1c in exercise 1, then 4 opens the phrase window as exercise 4")
        << QStringList{"chooser.1a-f", "possessiveWindow.1c", "possessiveWindow.4"}
        << "phraseWindow" << Exercise::exercise4 << ": 4. ";
    QTest::newRow("exit, then 2 opens the gap text as exercise 2")
        << QStringList{"chooser.3", "phraseWindow.exit", "chooser.2"} << "gapTextWindow"
        << Exercise::exercise2 << ": 2. ";
  }

  void exerciseFollowsTheJourney() {
    QFETCH(QStringList, presses);
    QFETCH(QString, window);
    QFETCH(Exercise, exercise);
    QFETCH(QString, titleEnd);
    for (const QString& step : presses) {
      const QStringList parts = step.split('.');
      press(parts.at(0), parts.at(1));
      QCOMPARE(openMainWindows().size(), 1);
    }
    QCOMPARE(openMainWindows(), QStringList{window});
    QCOMPARE(exerciseOf(window), std::optional(exercise));
    QVERIFY2(testsupport::loadedWindow(program.windows(), window)->windowTitle().endsWith(titleEnd),
             qPrintable(testsupport::loadedWindow(program.windows(), window)->windowTitle()));
    if (window == "possessiveWindow")
      QCOMPARE(caption("possessiveWindow", "subExerciseLabel"), QStringLiteral("1a-f."));
  }

  void twoQuickMnemonicsOpenOneWindow() {
    // A mnemonic presses its button a moment later; the second press lands on a chooser that the
    // first one has already closed.
    QWidget* chooser = testsupport::loadedWindow(program.windows(), "chooser");
    QApplication::setActiveWindow(chooser);
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    const QPointer<QWidget> closing(chooser);
    QTest::keyClick(chooser, Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(chooser, Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(!testsupport::isLoaded(program.windows(), "chooser"));
    // The press that the second mnemonic began goes with its window.
    QTRY_VERIFY(!closing);
    QCOMPARE(openMainWindows().size(), 1);

    // The same in an exercise window: a go-to and Exit pressed in quick succession.
    QWidget* window = testsupport::loadedWindow(program.windows(), openMainWindows().value(0));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QPointer<QWidget> left(window);
    QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!left);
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
    QWidget* phraseWindow = testsupport::loadedWindow(program.windows(), "phraseWindow");
    QVERIFY(phraseWindow);
    QVERIFY(QTest::qWaitForWindowActive(phraseWindow));
    auto* start = phraseWindow->findChild<QPushButton*>("startButton");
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
    QTest::newRow("possessiveWindow") << "1a-f"
                                      << "possessiveWindow";
    QTest::newRow("phraseWindow") << "4"
                                  << "phraseWindow";
    QTest::newRow("gapTextWindow") << "2"
                                   << "gapTextWindow";
  }

  void exitReturnsToTheChooserFromEveryWindow() {
    QFETCH(QString, launch);
    QFETCH(QString, window);
    press("chooser", launch);
    press(window, "exit");
    QCOMPARE(openMainWindows(), QStringList{"chooser"});
    QCOMPARE(testsupport::loadedWindow(program.windows(), "chooser")->windowTitle(),
             QStringLiteral("  Zumbó! ---  12. lecke"));
    QVERIFY(testsupport::isLoaded(program.windows(), "background"));
  }

  // Wrong answers in the gap text, gap by gap, then every gap right.
  void ruleMissedInTheGapTextIsOffered_data() {
    QTest::addColumn<QList<int>>("gaps");  // the gaps answered wrong, in order
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QStringList>("offered");
    // dolog loses its last vowel (dolgom): the stem; the final a of apa not lengthened, too.
    QTest::newRow("one stem") << QList<int>{13} << QStringList{"dologom"} << QStringList{"Stem: 1"};
    QTest::newRow("two stems") << QList<int>{13, 1} << QStringList{"dologom", "Az apam"}
                               << QStringList{"Stem: 2"};
    // A capital letter is no rule of the forms.
    QTest::newRow("capital") << QList<int>{1} << QStringList{"az apám"} << QStringList{};
  }

  void ruleMissedInTheGapTextIsOffered() {
    QFETCH(QList<int>, gaps);
    QFETCH(QStringList, wrong);
    QFETCH(QStringList, offered);
    const testsupport::Recorder recorder(program.messageBoxes());
    QWidget* window = startGapText();
    QVERIFY(window);
    for (qsizetype i = 0; i < gaps.size(); ++i) answerGap(window, gaps.at(i), wrong.at(i));
    const QStringList solutions = gaptext::solutionList();
    for (int gap = 0; gap < gaptext::gapCount; ++gap) answerGap(window, gap, solutions.at(gap));
    QVERIFY(window->findChild<QWidget*>("mistakePanel")->isVisible());
    QCOMPARE(offeredRules(window), offered);
  }

  // The rule command opens exercise 1 in its place, in a rule practice run of that rule on the
  // kind of possession of the word missed (dolgom: one thing owned, 1+).
  void ruleCommandOpensExercise1InARulePracticeRun() {
    const testsupport::Recorder recorder(program.messageBoxes());
    QWidget* gaps = startGapText();
    QVERIFY(gaps);
    answerGap(gaps, 13, "dologom");
    const QStringList solutions = gaptext::solutionList();
    for (int gap = 0; gap < gaptext::gapCount; ++gap) answerGap(gaps, gap, solutions.at(gap));
    auto* stem = gaps->findChild<QPushButton*>("ruleButton0");
    QVERIFY(stem && stem->isVisible());
    QCOMPARE(stem->text(), QStringLiteral("Stem: 1"));
    QTest::mouseClick(stem, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(openMainWindows(), QStringList{"possessiveWindow"});
    QCOMPARE(exerciseOf("possessiveWindow"), std::optional(Exercise::exercise1Plus));
    QCOMPARE(caption("possessiveWindow", "subExerciseLabel"), QStringLiteral("1+."));
    QCOMPARE(caption("possessiveWindow", "ruleLine"),
             grammar::ruleSentence(grammar::MistakeKind::stem, grammar::Possession::singular));
    QVERIFY(testsupport::loadedWindow(program.windows(), "possessiveWindow")
                ->findChild<QLabel*>("ruleLine")
                ->isVisible());
    QVERIFY(caption("possessiveWindow", "instruction").startsWith("Rule practice on new nouns."));
    QVERIFY(!caption("possessiveWindow", "progressLine").isEmpty());
  }

  void closingD4OrD5ByTheFrameLeavesOnlyTheBackground_data() {
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("window");
    QTest::newRow("phraseWindow") << "3"
                                  << "phraseWindow";
    QTest::newRow("gapTextWindow") << "2"
                                   << "gapTextWindow";
  }

  void closingD4OrD5ByTheFrameLeavesOnlyTheBackground() {
    QFETCH(QString, launch);
    QFETCH(QString, window);
    press("chooser", launch);
    QVERIFY(testsupport::loadedWindow(program.windows(), window)->close());
    QCOMPARE(openMainWindows(), QStringList{});
    QVERIFY(testsupport::isLoaded(program.windows(), "background"));
  }

 private:
  QStringList openMainWindows() const {
    QStringList open;
    for (const QString& name : mainWindows)
      if (testsupport::isLoaded(program.windows(), name)) open << name;
    return open;
  }

  // The exercise that the loaded window runs; none when no such window is loaded.
  std::optional<Exercise> exerciseOf(const QString& window) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    if (auto* possessiveWindow = qobject_cast<possessive::PossessiveWindow*>(w))
      return possessiveWindow->exercise();
    if (auto* phraseWindow = qobject_cast<phrases::PhraseWindow*>(w))
      return phraseWindow->exercise();
    if (qobject_cast<gaptext::GapTextWindow*>(w)) return Exercise::exercise2;
    return std::nullopt;
  }

  QAbstractButton* button(const QString& window, const QString& name) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    return w ? w->findChild<QAbstractButton*>(name) : nullptr;
  }

  // The button of the chooser or of an exercise window that leads to the exercise of the caption,
  // or the window's Exit for "exit".
  QAbstractButton* buttonFor(const QString& window, const QString& caption) const {
    if (window == "chooser") return button(window, launchButtons.value(caption));
    if (caption == "exit") return button(window, "exitButton");
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    auto* row = w ? w->findChild<framework::GoToRow*>() : nullptr;
    return row ? row->button(destinations.value(caption)) : nullptr;
  }

  QString caption(const QString& window, const char* label) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    auto* l = w ? w->findChild<QLabel*>(QLatin1String(label)) : nullptr;
    return l ? l->text() : QStringLiteral("<no label>");
  }

  // The captions of the disabled go-to buttons of the window.
  QStringList disabledGoToButtons(const QString& window) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    QStringList disabled;
    for (const QPushButton* b : w->findChild<framework::GoToRow*>()->findChildren<QPushButton*>())
      if (!b->isEnabled()) disabled << b->text();
    return disabled;
  }

  void press(const QString& window, const QString& caption) const {
    QAbstractButton* b = buttonFor(window, caption);
    QVERIFY2(b, qPrintable(window + "." + caption));
    QVERIFY2(b->isEnabled(), qPrintable(window + "." + caption));
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Opens the gap text from the chooser and starts a run once the click that opened it is spent.
  // The program tells that click by the events' own clock, and Qt Test stamps each click it makes a
  // double-click interval of its own after the one before, so the click on Start is the learner's.
  QWidget* startGapText() const {
    press("chooser", "2");
    QWidget* window = testsupport::loadedWindow(program.windows(), "gapTextWindow");
    if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
    Input::click(window->findChild<QPushButton*>("startButton"));
    Input::letQueuedRoutinesRun();
    return window;
  }

  shell::Program program;
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
