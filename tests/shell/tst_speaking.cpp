#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "framework/exercisewindow.h"
#include "framework/shared.h"
#include "possessive/d1window.h"
#include "shell/app.h"
#include "shell/programstate.h"
#include "speech/speech.h"
#include "support/recorder.h"
#include "support/speechrecorder.h"
#include "support/windows.h"
#include "ui/random.h"
#include "ui/windows.h"

namespace {

enum class Action { RightAnswer, WrongAnswer, Solution };

// Stands for the form that d1 expects for the question on screen, which the draw decides.
const QString expectedForm = QStringLiteral("{form}");

struct WindowControls {
  int code;               // the exercise code the window is opened with; d5 needs none
  const char* choice;     // the button that chooses the exercise before Start, if any
  const char* solution;   // the Solution button
  const char* answerBox;  // the answer box the learner types into
};

const QHash<QString, WindowControls> controlsOf{
    {"d1", {1, "Command10", "Command4", "Text1"}},
    {"d4", {4, nullptr, "Command8", "Text1"}},
    {"d5", {0, nullptr, "Command4", "Text1_0"}},
};

framework::ExerciseWindow* exerciseWindow(const QString& name) {
  return qobject_cast<framework::ExerciseWindow*>(ui::Windows::find(name));
}

QAbstractButton* button(const QString& window, const char* name) {
  QWidget* w = ui::Windows::find(window);
  return w ? w->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

// Replaces the box's text key by key, as a keyboard with Hungarian letters would type it.
void typeInto(QLineEdit* box, const QString& text) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (QChar letter : text)
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::NoModifier);
}

}  // namespace

Q_DECLARE_METATYPE(Action)

// What the learner hears: right answers and solutions while "&Speak Hungarian" is on, nothing
// else, and nothing at all while it is off.
class SpeakingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program keeps no settings: it starts silent.
    QVERIFY(!speech::SpeechSwitch::instance().isOn());
    shell::registerWindows();
    framework::loadMessages();
  }

  void init() {
    testsupport::resetProgramState();
    ui::seedRandom(1212);
    messages = std::make_unique<testsupport::Recorder>();
    speech = std::make_unique<testsupport::SpeechRecorder>();
  }

  void cleanup() {
    testsupport::unloadAllWindows();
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
    const QList<Row> rows{
        {"d1 right form", "d1", Action::RightAnswer, expectedForm, {expectedForm}},
        {"d1 wrong form", "d1", Action::WrongAnswer, QStringLiteral("xyz"), {}},
        {"d1 solution", "d1", Action::Solution, {}, {expectedForm}},
        {"d5 closed gap",
         "d5",
         Action::RightAnswer,
         QStringLiteral("családom"),
         {QStringLiteral("családom")}},
        {"d5 gap with extra spaces",
         "d5",
         Action::RightAnswer,
         QStringLiteral("  családom  "),
         {QStringLiteral("családom")}},
        {"d5 wrong gap", "d5", Action::WrongAnswer, QStringLiteral("csalad"), {}},
        {"d5 solution", "d5", Action::Solution, {}, {QStringLiteral("családom")}},
        {"d4 phrase as recorded",
         "d4",
         Action::RightAnswer,
         QStringLiteral("fia"),
         {QStringLiteral("Te az unokatestvérem vagy. Az apád a nagyszüleim fia.")}},
        {"d4 wrong phrase", "d4", Action::WrongAnswer, QStringLiteral("fiú"), {}},
        {"d4 solution", "d4", Action::Solution, {}, {QStringLiteral("fia")}},
    };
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

    if (controls.code != 0) framework::currentExercise = controls.code;
    QWidget* shown = ui::Windows::show(window);
    QVERIFY(shown && QTest::qWaitForWindowActive(shown));
    if (controls.choice) QTest::mouseClick(button(window, controls.choice), Qt::LeftButton);
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    exerciseWindow(window)->speakItem()->setChecked(speechOn);

    const QString form = possessive::d1State().solution;
    typed.replace(expectedForm, form);
    heard.replaceInStrings(expectedForm, form);
    messages->clear();
    if (action == Action::Solution) {
      QTest::mouseClick(button(window, controls.solution), Qt::LeftButton);
    } else {
      auto* box = shown->findChild<QLineEdit*>(QLatin1String(controls.answerBox));
      QVERIFY(box);
      typeInto(box, typed);
      QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(speech->spoken, heard);
    // A wrong answer still brings its message; speaking takes nothing away.
    QCOMPARE(messages->beeps, action == Action::WrongAnswer ? 1 : 0);
    QCOMPARE(messages->messages.size(), 1 - int(action == Action::RightAnswer));
  }

  void theSwitchStartsOffAndServesEveryWindow() {
    framework::currentExercise = 1;
    ui::Windows::show(QStringLiteral("d1"));
    framework::ExerciseWindow* d1 = exerciseWindow(QStringLiteral("d1"));
    QVERIFY(d1);
    const QList<QAction*> items = d1->findChild<QMenu*>(QStringLiteral("mnuOptions"))->actions();
    QCOMPARE(items.indexOf(d1->speakItem()), items.indexOf(d1->onTopItem()) + 1);
    QCOMPARE(d1->speakItem()->text(), QStringLiteral("&Speak Hungarian"));
    QVERIFY(d1->speakItem()->isCheckable());
    QVERIFY(!d1->speakItem()->isChecked());

    d1->speakItem()->trigger();
    QVERIFY(speech::SpeechSwitch::instance().isOn());
    QTest::mouseClick(button(QStringLiteral("d1"), "Command7"), Qt::LeftButton);  // go to 2
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::ExerciseWindow* d5 = exerciseWindow(QStringLiteral("d5"));
    QVERIFY(d5);
    QVERIFY(d5->speakItem()->isChecked());

    d5->speakItem()->trigger();
    QVERIFY(!speech::SpeechSwitch::instance().isOn());
    QTest::mouseClick(button(QStringLiteral("d5"), "Command12"), Qt::LeftButton);  // go to 3
    framework::ExerciseWindow* d4 = exerciseWindow(QStringLiteral("d4"));
    QVERIFY(d4);
    QVERIFY(!d4->speakItem()->isChecked());
  }

  void leavingAWindowSilencesTheVoice_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::newRow("d1 exit") << "d1"
                             << "Command3";
    QTest::newRow("d1 go to 2") << "d1"
                                << "Command7";
    QTest::newRow("d5 exit") << "d5"
                             << "Command3";
    QTest::newRow("d5 frame") << "d5"
                              << "frame";
    QTest::newRow("d4 exit") << "d4"
                             << "Command3";
    QTest::newRow("d4 frame") << "d4"
                              << "frame";
    QTest::newRow("switch turned off") << "d4"
                                       << "switch";
  }

  void leavingAWindowSilencesTheVoice() {
    QFETCH(QString, window);
    QFETCH(QString, how);
    if (const int code = controlsOf.value(window).code; code != 0)
      framework::currentExercise = code;
    QWidget* shown = ui::Windows::show(window);
    QVERIFY(shown && QTest::qWaitForWindowActive(shown));
    exerciseWindow(window)->speakItem()->trigger();
    QCOMPARE(speech->stops, 0);
    if (how == QLatin1String("frame"))
      QVERIFY(shown->close());
    else if (how == QLatin1String("switch"))
      exerciseWindow(window)->speakItem()->trigger();
    else
      QTest::mouseClick(button(window, how.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(speech->stops >= 1);
  }

 private:
  std::unique_ptr<testsupport::Recorder> messages;
  std::unique_ptr<testsupport::SpeechRecorder> speech;
};

QTEST_MAIN(SpeakingTest)
#include "tst_speaking.moc"
