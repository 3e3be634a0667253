/*
 * Compares what goes to the voice with what the exercise windows accept, using recorders for
 * speech and messages. The main test opens a window through the program, starts a run, sets the
 * speech switch, answers or asks for the solution, and then reads the recorders. Two further tests
 * follow the switch from window to window and check that leaving a window stops the voice. One
 * program serves the whole class, so init resets its state and cleanup unloads the windows before
 * the recorders go.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "framework/programtexts.h"
#include "possessive/possessivewindow.h"
#include "shell/program.h"
#include "shell/programstate.h"
#include "speech/speech.h"
#include "support/recorder.h"
#include "support/speechrecorder.h"
#include "support/windows.h"
#include "ui/windows.h"

namespace {

// Decides both what the test does and what it expects besides speech: no message for a right
// answer, a message and a beep for a wrong one, a message without a beep for the solution.
enum class Action { RightAnswer, WrongAnswer, Solution };

// Stands for the form that exercise 1 expects for the question on screen, which the draw decides.
const QString expectedForm = QStringLiteral("{form}");

using framework::Exercise;

struct WindowControls {
  Exercise exercise;               // the exercise the window is opened with
  std::optional<Exercise> choice;  // the go-to button that chooses the exercise before Start
  const char* solution;            // the Solution button
  const char* answerBox;           // the answer box the learner types into
};

// The keys are the object names of the windows and match the first column of the data tables.
// Exercise 1 is opened in its mixed form and then switched to 1a, so its row alone has a go-to
// choice.
const QHash<QString, WindowControls> controlsOf{
    {"possessiveWindow",
     {Exercise::exercise1Mixed, Exercise::exercise1a, "solutionButton", "answerBox"}},
    {"phraseWindow", {Exercise::exercise4, std::nullopt, "solutionButton", "answerBox"}},
    {"gapTextWindow", {Exercise::exercise2, std::nullopt, "solutionButton", "gap_0"}},
};

// Replaces the box's text key by key, as a keyboard with Hungarian letters would type it.
void typeInto(QLineEdit* box, const QString& text) {
  // Selecting everything and deleting it clears an earlier text, so the typed text does not end up
  // beside it.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  // Qt's key codes for Latin-1 letters equal the capital's code point: "á" is sent with the code
  // of "Á", while the event's text keeps the small letter.
  for (QChar letter : text)
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::NoModifier);
}

}  // namespace

// Lets Action travel in a QVariant, which the test table and QFETCH need. The macro specialises a
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

// What the learner hears: right answers and solutions while "&Speak Hungarian" is on, nothing
// else, and nothing at all while it is off.
class SpeakingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program keeps no settings: it starts silent.
    QVERIFY(!program.speech().isOn());
  }

  // State and seed come first, so that the windows opened later draw from the same starting point
  // in each row. The new recorders start with nothing recorded.
  void init() {
    testsupport::resetProgramState(program);
    program.random().seed(1212);
    messages = std::make_unique<testsupport::Recorder>(program.messageBoxes());
    speech = std::make_unique<testsupport::SpeechRecorder>(program.speech());
  }

  void cleanup() {
    // The windows are unloaded while the recorders are still in place, so whatever closing them
    // triggers still reaches a recorder.
    testsupport::unloadAllWindows(program.windows());
    speech.reset();
    messages.reset();
  }

  void speaksWhatTheWindowAccepts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("speechOn");
    QTest::addColumn<QStringList>("heard");

    struct Row {
      const char* name;
      const char* window;
      Action action;
      QString typed;
      QStringList heard;
    };
    // Accepted text is spoken in its clean form: "  családom  " is heard as "családom". In
    // exercise 4 the typed "fia" is heard as the complete phrase, while the solution is heard as
    // "fia" alone.
    const QList<Row> rows{
        {"exercise 1 right form",
         "possessiveWindow",
         Action::RightAnswer,
         expectedForm,
         {expectedForm}},
        {"exercise 1 wrong form",
         "possessiveWindow",
         Action::WrongAnswer,
         QStringLiteral("xyz"),
         {}},
        {"exercise 1 solution", "possessiveWindow", Action::Solution, {}, {expectedForm}},
        {"exercise 2 closed gap",
         "gapTextWindow",
         Action::RightAnswer,
         QStringLiteral("családom"),
         {QStringLiteral("családom")}},
        {"exercise 2 gap with extra spaces",
         "gapTextWindow",
         Action::RightAnswer,
         QStringLiteral("  családom  "),
         {QStringLiteral("családom")}},
        {"exercise 2 wrong gap",
         "gapTextWindow",
         Action::WrongAnswer,
         QStringLiteral("csalad"),
         {}},
        {"exercise 2 solution",
         "gapTextWindow",
         Action::Solution,
         {},
         {QStringLiteral("családom")}},
        {"exercise 4 phrase as recorded",
         "phraseWindow",
         Action::RightAnswer,
         QStringLiteral("fia"),
         {QStringLiteral("Te az unokatestvérem vagy. Az apád a nagyszüleim fia.")}},
        {"exercise 4 wrong phrase", "phraseWindow", Action::WrongAnswer, QStringLiteral("fiú"), {}},
        {"exercise 4 solution", "phraseWindow", Action::Solution, {}, {QStringLiteral("fia")}},
    };
    // Ten rows become twenty tests. The second half repeats the same actions with speech off and
    // expects an empty list, whatever the row names.
    for (const Row& row : rows) {
      QTest::addRow("%s, speech on", row.name)
          << row.window << row.action << row.typed << true << row.heard;
      QTest::addRow("%s, speech off", row.name)
          << row.window << row.action << row.typed << false << QStringList{};
    }
  }

  void speaksWhatTheWindowAccepts() {
    QFETCH(QString, window);
    QFETCH(Action, action);
    QFETCH(QString, typed);
    QFETCH(bool, speechOn);
    QFETCH(QStringList, heard);
    const WindowControls controls = controlsOf.value(window);

    QWidget* shown = program.openExercise(controls.exercise);
    // The keys typed below need a window with the focus, so the test waits until it is active.
    QVERIFY(shown && QTest::qWaitForWindowActive(shown));
    // The choice must be made before Start, since the run is drawn for the exercise chosen at that
    // moment.
    if (controls.choice) QTest::mouseClick(goToButton(window, *controls.choice), Qt::LeftButton);
    QTest::mouseClick(button(window, "startButton"), Qt::LeftButton);
    // setChecked gives the wanted state whatever the switch showed before, where trigger would
    // flip it.
    exerciseWindow(window)->speakItem()->setChecked(speechOn);

    // The form is known once Start has drawn a question, so the placeholder is filled in here.
    // Texts of the other exercises do not contain the placeholder and stay as they are.
    const QString form = program.states().possessive.solution;
    typed.replace(expectedForm, form);
    heard.replaceInStrings(expectedForm, form);
    // Messages that came with opening or starting are dropped, so the counts below belong to the
    // action alone.
    messages->clear();
    if (action == Action::Solution) {
      QTest::mouseClick(button(window, controls.solution), Qt::LeftButton);
    } else {
      auto* box = shown->findChild<QLineEdit*>(QLatin1String(controls.answerBox));
      QVERIFY(box);
      typeInto(box, typed);
      QTest::keyClick(box, Qt::Key_Return);
    }
    // Comparing whole lists also catches a text spoken twice or an additional one.
    QCOMPARE(speech->spoken, heard);
    // A wrong answer still brings its message; speaking takes nothing away.
    QCOMPARE(messages->beeps, action == Action::WrongAnswer ? 1 : 0);
    // The subtraction gives 0 for a right answer and 1 for a wrong answer or a solution.
    QCOMPARE(messages->messages.size(), 1 - int(action == Action::RightAnswer));
  }

  void theSwitchStartsOffAndServesEveryWindow() {
    program.openExercise(Exercise::exercise1a);
    framework::ExerciseWindow* possessiveWindow =
        exerciseWindow(QStringLiteral("possessiveWindow"));
    QVERIFY(possessiveWindow);
    const QList<QAction*> items =
        possessiveWindow->findChild<QMenu*>(QStringLiteral("optionsMenu"))->actions();
    // The switch must stand directly below the on-top item: if that has index 2, this one has
    // index 3.
    QCOMPARE(items.indexOf(possessiveWindow->speakItem()),
             items.indexOf(possessiveWindow->onTopItem()) + 1);
    QCOMPARE(possessiveWindow->speakItem()->text(), QStringLiteral("&Speak Hungarian"));
    QVERIFY(possessiveWindow->speakItem()->isCheckable());
    QVERIFY(!possessiveWindow->speakItem()->isChecked());

    possessiveWindow->speakItem()->trigger();
    QVERIFY(program.speech().isOn());
    QTest::mouseClick(goToButton(QStringLiteral("possessiveWindow"), Exercise::exercise2),
                      Qt::LeftButton);
    // The test runs outside an event loop, so deletions put off with deleteLater are carried out
    // here by hand before the next window is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::ExerciseWindow* gapTextWindow = exerciseWindow(QStringLiteral("gapTextWindow"));
    QVERIFY(gapTextWindow);
    // The new window was not touched, so its tick can come just from the program's shared switch.
    QVERIFY(gapTextWindow->speakItem()->isChecked());

    gapTextWindow->speakItem()->trigger();
    QVERIFY(!program.speech().isOn());
    // Exercise 3 opens phraseWindow, the same window that controlsOf opens with exercise 4.
    QTest::mouseClick(goToButton(QStringLiteral("gapTextWindow"), Exercise::exercise3),
                      Qt::LeftButton);
    framework::ExerciseWindow* phraseWindow = exerciseWindow(QStringLiteral("phraseWindow"));
    QVERIFY(phraseWindow);
    QVERIFY(!phraseWindow->speakItem()->isChecked());
  }

  void leavingAWindowSilencesTheVoice_data() {
    QTest::addColumn<QString>("window");
    // "frame", "switch" and "go to 2" are handled by name in the test; another value is taken as
    // the object name of the button to click.
    QTest::addColumn<QString>("how");
    QTest::newRow("exercise 1 exit") << "possessiveWindow"
                                     << "exitButton";
    QTest::newRow("exercise 1 go to 2") << "possessiveWindow"
                                        << "go to 2";
    QTest::newRow("exercise 2 exit") << "gapTextWindow"
                                     << "exitButton";
    QTest::newRow("exercise 2 frame") << "gapTextWindow"
                                      << "frame";
    QTest::newRow("exercise 4 exit") << "phraseWindow"
                                     << "exitButton";
    QTest::newRow("exercise 4 frame") << "phraseWindow"
                                      << "frame";
    QTest::newRow("switch turned off") << "phraseWindow"
                                       << "switch";
  }

  void leavingAWindowSilencesTheVoice() {
    QFETCH(QString, window);
    QFETCH(QString, how);
    QWidget* shown = program.openExercise(controlsOf.value(window).exercise);
    QVERIFY(shown && QTest::qWaitForWindowActive(shown));
    exerciseWindow(window)->speakItem()->trigger();
    // Turning the switch on must not count as a stop, otherwise the last check would pass without
    // the window being left.
    QCOMPARE(speech->stops, 0);
    if (how == QLatin1String("frame"))
      QVERIFY(shown->close());
    else if (how == QLatin1String("switch"))
      exerciseWindow(window)->speakItem()->trigger();
    else if (how == QLatin1String("go to 2"))
      QTest::mouseClick(goToButton(window, Exercise::exercise2), Qt::LeftButton);
    else
      QTest::mouseClick(button(window, how.toLatin1().constData()), Qt::LeftButton);
    // One stop is enough; the test leaves open whether a way of leaving stops the voice more than
    // once.
    QVERIFY(speech->stops >= 1);
  }

 private:
  // Gives null if the window is not loaded or is not an exercise window.
  framework::ExerciseWindow* exerciseWindow(const QString& name) const {
    return qobject_cast<framework::ExerciseWindow*>(
        testsupport::loadedWindow(program.windows(), name));
  }

  QAbstractButton* button(const QString& window, const char* name) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    return w ? w->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
  }

  // Finds the button by the exercise it leads to, so the test does not depend on the button's
  // text.
  QAbstractButton* goToButton(const QString& window, Exercise destination) const {
    QWidget* w = testsupport::loadedWindow(program.windows(), window);
    auto* row = w ? w->findChild<framework::GoToRow*>() : nullptr;
    return row ? row->button(destination) : nullptr;
  }

  // Made in init and dropped in cleanup, so both are gone before the program is destroyed,
  // although they are declared ahead of it.
  std::unique_ptr<testsupport::Recorder> messages;
  std::unique_ptr<testsupport::SpeechRecorder> speech;
  shell::Program program;
};

QTEST_MAIN(SpeakingTest)
#include "tst_speaking.moc"
