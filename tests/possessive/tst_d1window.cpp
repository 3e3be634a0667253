#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

#include "framework/gotorow.h"
#include "possessive/d1window.h"
#include "shell/common.h"
#include "support/messageboxes.h"
#include "support/recorder.h"
#include "ui/answerbox.h"
#include "ui/random.h"
#include "ui/windows.h"

using namespace possessive;

namespace {

const QString completedText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");

using framework::Destination;

// The English keys that the answer box turns into Hungarian letters.
char keyFor(QChar letter) {
  switch (letter.unicode()) {
    case u'á':
      return '\'';
    case u'é':
      return ';';
    case u'í':
      return '`';
    case u'ó':
      return '=';
    case u'ö':
      return '0';
    case u'ő':
      return '[';
    case u'ú':
      return ']';
    case u'ü':
      return '-';
    case u'ű':
      return '\\';
    default:
      return letter.toLatin1();
  }
}

}  // namespace

class TestD1Window : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opensReadyToChooseInTheStandardVariant();
  void firstTryRightAnswerIsRecordedAndLeavesPlay();
  void wrongThenRightCountsOneMissAndKeepsTheNoun();
  void runCompletesAfterEveryNounInPlay_data();
  void runCompletesAfterEveryNounInPlay();
  void plusShowsTheCountsAndSubExerciseChoiceHidesThem();
  void subExercisesFixOrDrawThePerson_data();
  void subExercisesFixOrDrawThePerson();
  void enterAnywherePressesNextOnlyWhileAQuestionShows();
  void solutionShowsTheExpectedAnswer();
  void oneAltOShowsTheSolution();
  void wrongPartIsSelected_data();
  void wrongPartIsSelected();
  void charAndHelp();
  void exitReturnsToTheChooserAndKeepsTheVariables();
  void reopeningAfterAnExtendedRunStartsStandard();
  void openingForASubExerciseShowsItChosen_data();
  void openingForASubExerciseShowsItChosen();
  void otherExercisesAreRequested_data();
  void otherExercisesAreRequested();

 private:
  QDialog* open(int code);
  template <typename T>
  T* child(const char* name) const;
  void click(const char* name);
  QPushButton* goToButton(Destination destination) const;
  void goTo(Destination destination);
  void typeAnswer(const QString& answer);
  void answer(const QString& text);
  void answerRight() { answer(d1State().solution); }
  QString record() const { return child<QPlainTextEdit>("Text3")->toPlainText(); }
  int shownPerson() const;

  QPointer<QDialog> window;
  std::unique_ptr<testsupport::Recorder> recorder;
};

void TestD1Window::initTestCase() {
  common::loadmessages();
  common::apptitle += QStringLiteral(" ---  12. lecke");
  registerWindow();
  // A stand-in for the chooser, which Exit shows.
  ui::Windows::define(QStringLiteral("alap"), [] { return new QWidget; });
}

void TestD1Window::init() {
  d1State() = D1State{};
  common::excode.reset();
  ui::seedRandom(20240612);
  recorder = std::make_unique<testsupport::Recorder>();
}

void TestD1Window::cleanup() {
  ui::Windows::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  recorder.reset();
}

QDialog* TestD1Window::open(int code) {
  common::excode = code;
  window = qobject_cast<QDialog*>(ui::Windows::show(QStringLiteral("possessiveWindow")));
  if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

template <typename T>
T* TestD1Window::child(const char* name) const {
  T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
  if (!found) qWarning("no control %s", name);
  return found;
}

void TestD1Window::click(const char* name) {
  QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
}

QPushButton* TestD1Window::goToButton(Destination destination) const {
  auto* row = window ? window->findChild<framework::GoToRow*>() : nullptr;
  return row ? row->button(destination) : nullptr;
}

void TestD1Window::goTo(Destination destination) {
  QTest::mouseClick(goToButton(destination), Qt::LeftButton);
}

// Replaces the answer box's text by typing, Hungarian letters through their English keys.
void TestD1Window::typeAnswer(const QString& text) {
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (QChar letter : text) QTest::keyClick(box, keyFor(letter));
}

void TestD1Window::answer(const QString& text) {
  typeAnswer(text);
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QCoreApplication::processEvents();
}

int TestD1Window::shownPerson() const {
  const QPixmap shown = child<QLabel>("Image7")->pixmap();
  if (shown.isNull()) return 0;
  for (int person = 1; person <= 6; ++person) {
    const QByteArray name = "Image" + QByteArray::number(person);
    if (child<QLabel>(name.constData())->pixmap().toImage() == shown.toImage()) return person;
  }
  return -1;
}

void TestD1Window::opensReadyToChooseInTheStandardVariant() {
  QVERIFY(open(7));
  QCOMPARE(window->windowTitle(), common::apptitle + QStringLiteral(": 1. "));
  QCOMPARE(child<QLabel>("instruction")->text(),
           QStringLiteral("Put in the correct possesive suffixes."));
  QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(child<QPushButton>("nextButton")->isDefault());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Start"));
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(child<QLabel>("Label5")->isVisible());
  for (const char* count : {"Label1", "Label9", "Label10", "Label11", "keyHint"})
    QVERIFY2(!child<QLabel>(count)->isVisible(), count);
  QVERIFY(!child<QLineEdit>("Text2")->isVisible());
  QVERIFY(child<QPlainTextEdit>("Text3")->isReadOnly());

  // Neither Escape nor the frame closes d1.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QVERIFY(recorder->messages.isEmpty());
}

void TestD1Window::firstTryRightAnswerIsRecordedAndLeavesPlay() {
  QVERIFY(open(8));
  goTo(Destination::exercise1a);
  click("startButton");
  D1State& s = d1State();
  QCOMPARE(window->windowTitle(), common::apptitle + QStringLiteral(": 1."));
  QCOMPARE(child<QLabel>("Label7")->text(), QStringLiteral("1a."));
  QVERIFY(!child<QPushButton>("startButton")->isEnabled());
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(s.target, 46);
  const QString noun = nounAt(s.nouns, s.nounIndex);
  auto* box = child<ui::AnswerBox>("answerBox");
  QCOMPARE(box->text(), QStringLiteral(" ") + noun);
  QCOMPARE(child<QLabel>("Label8")->text(), QStringLiteral("  ") + noun);
  QCOMPARE(shownPerson(), 1);
  QVERIFY(child<QFrame>("Picture1")->isVisible());
  QVERIFY(!child<QLabel>("Label3")->isVisible());
  // The caret waits after the noun, nothing selected.
  QTRY_VERIFY(box->hasFocus());
  QCoreApplication::processEvents();
  QCOMPARE(box->cursorPosition(), box->text().size());
  QVERIFY(!box->hasSelectedText());
  // Coming back by Tab, too, the caret goes after the last character instead of selecting all.
  box->setCursorPosition(0);
  child<QPushButton>("helpButton")->setFocus();
  box->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QCOMPARE(box->cursorPosition(), box->text().size());
  QVERIFY(!box->hasSelectedText());

  const int asked = s.nounIndex;
  const QString expected = s.solution;
  answer(expected);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(recorder->beeps, 0);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QVERIFY(!inPlay(s.nouns, asked));
  QCOMPARE(s.rightFirstTry, 1);
  QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("1"));
  QCOMPARE(s.rightAfterMistake, 0);
  // The next question is on screen.
  QVERIFY(s.nounIndex != asked);
  QCOMPARE(box->text(), QStringLiteral(" ") + nounAt(s.nouns, s.nounIndex));
}

void TestD1Window::wrongThenRightCountsOneMissAndKeepsTheNoun() {
  QVERIFY(open(7));
  click("startButton");
  D1State& s = d1State();
  const int asked = s.nounIndex;
  const QString expected = s.solution;

  answer(QStringLiteral("xyz"));
  answer(QStringLiteral("xyzw"));
  QCOMPARE(recorder->beeps, 2);
  QCOMPARE(recorder->messages.size(), 2);
  QCOMPARE(recorder->last().prompt, common::msgwrong);
  QCOMPARE(recorder->last().style, 48);
  QCOMPARE(recorder->last().title, common::apptitle);
  // The question stays with what the learner typed.
  QCOMPARE(s.nounIndex, asked);
  QCOMPARE(child<ui::AnswerBox>("answerBox")->text(), QStringLiteral("xyzw"));
  QVERIFY(record().isEmpty());

  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("1"));
  QCOMPARE(s.rightFirstTry, 0);
  QVERIFY(child<QLabel>("Label1")->text().isEmpty());
  QVERIFY(!s.answeredWrongOnce);
  QVERIFY(inPlay(s.nouns, asked));
  QCOMPARE(recorder->messages.size(), 2);

  // The next question right at the first try is no miss.
  const QString next = s.solution;
  answer(next);
  QCOMPARE(record(), expected + QStringLiteral("*; ") + next + QStringLiteral("; "));
  QCOMPARE(s.rightFirstTry, 1);
  QCOMPARE(s.rightAfterMistake, 1);
}

void TestD1Window::runCompletesAfterEveryNounInPlay_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("last");
  QTest::newRow("standard 1+") << false << 7 << 46 << standardLast;
  QTest::newRow("extended 1a-f") << true << 8 << 185 << extendedLast;
}

void TestD1Window::runCompletesAfterEveryNounInPlay() {
  QFETCH(bool, extended);
  QFETCH(int, code);
  QFETCH(int, questions);
  QFETCH(int, last);
  QVERIFY(open(code));
  if (extended) click("plusButton");
  click("startButton");
  D1State& s = d1State();
  QCOMPARE(s.target, questions);

  // One miss on the first question; then every answer right at the first try.
  answer(QStringLiteral("nem"));
  recorder->clear();
  QSet<int> asked;
  int rounds = 0;
  while (recorder->messages.isEmpty() && rounds < 2 * questions) {
    QVERIFY(inPlay(s.nouns, s.nounIndex));
    QVERIFY(s.nounIndex >= 0 && s.nounIndex <= last);
    QVERIFY(s.nounIndex != 27 && s.nounIndex != 36);  // kedv and idő are never asked
    asked.insert(s.nounIndex);
    answerRight();
    ++rounds;
  }
  // The first noun came back after its miss; every noun in play was asked.
  QCOMPARE(rounds, questions + 1);
  QCOMPARE(asked.size(), questions);
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, completedText);
  QCOMPARE(recorder->last().style, 16);
  QCOMPARE(recorder->last().title, common::apptitle);
  QCOMPARE(s.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(child<QLabel>("Label1")->text(), QString::number(questions));
  QCOMPARE(record().count(QStringLiteral("; ")), questions + 1);
  QCOMPARE(record().count(QStringLiteral("*; ")), 1);
  // The newest entry of the record is in view.
  auto* text3 = child<QPlainTextEdit>("Text3");
  QVERIFY(text3->textCursor().atEnd());
  QCOMPARE(text3->verticalScrollBar()->value(), text3->verticalScrollBar()->maximum());

  auto* start = child<QPushButton>("startButton");
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QVERIFY(start->isEnabled());
  QCOMPARE(start->text(), QStringLiteral("&Restart"));
  QTRY_VERIFY(start->hasFocus());
  QVERIFY(child<ui::AnswerBox>("answerBox")->text().isEmpty());
  QVERIFY(child<QLabel>("Label8")->text().isEmpty());

  // Enter does nothing until Restart.
  const QString finished = record();
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QTest::keyClick(window, Qt::Key_Return);
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(record(), finished);

  // Restart: all nouns back, empty record, the miss count goes on.
  click("startButton");
  QVERIFY(record().isEmpty());
  QCOMPARE(countInPlay(s.nouns, 0, last), questions);
  QCOMPARE(s.target, questions);
  QCOMPARE(s.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  answerRight();
  QCOMPARE(s.rightFirstTry, 1);
}

void TestD1Window::plusShowsTheCountsAndSubExerciseChoiceHidesThem() {
  QVERIFY(open(8));
  click("plusButton");
  D1State& s = d1State();
  QVERIFY(s.extended);
  QVERIFY(!child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("Label5")->isVisible());
  for (const char* count : {"Label1", "Label9", "Label10", "Label11"})
    QVERIFY2(child<QLabel>(count)->isVisible(), count);
  QTRY_VERIFY(child<QPushButton>("startButton")->hasFocus());

  click("startButton");
  QCOMPARE(s.target, 185);
  answer(QStringLiteral("nem"));  // a miss left open when the learner switches
  answerRight();
  answerRight();
  QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("1"));
  QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("1"));
  answer(QStringLiteral("nem"));

  goTo(Destination::exercise1c);
  QCOMPARE(common::excode, std::optional<int>(3));
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QCOMPARE(s.rightFirstTry, 0);
  for (const char* count : {"Label1", "Label9", "Label10", "Label11"})
    QVERIFY2(!child<QLabel>(count)->isVisible(), count);
  QVERIFY(child<QLabel>("Label1")->text().isEmpty());
  QVERIFY(child<QLabel>("Label9")->text().isEmpty());
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(child<QLabel>("Label5")->isVisible());
  QCOMPARE(child<QLabel>("Label7")->text(), QStringLiteral("1c."));
  QCOMPARE(child<QLabel>("instruction")->text(),
           QStringLiteral(
               "Put in the correct plural possessive suffixes. (Possessor: singular 3rd person)"));
  QVERIFY(!goToButton(Destination::exercise1c)->isEnabled());
  for (const auto other :
       {Destination::exercise1a, Destination::exercise1b, Destination::exercise1d,
        Destination::exercise1e, Destination::exercise1f, Destination::exercise1Mixed,
        Destination::exercise1Plus, Destination::exercise2, Destination::exercise3,
        Destination::exercise4})
    QVERIFY(goToButton(other)->isEnabled());
  QVERIFY(record().isEmpty());
  QVERIFY(child<ui::AnswerBox>("answerBox")->text().isEmpty());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Start"));
  QCOMPARE(shownPerson(), 0);

  // The new run is standard, and the miss of the old one does not mark its first answer.
  click("startButton");
  QCOMPARE(s.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

void TestD1Window::subExercisesFixOrDrawThePerson_data() {
  QTest::addColumn<Destination>("button");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("person");
  QTest::newRow("1a") << Destination::exercise1a << 1 << "1a." << 1;
  QTest::newRow("1b") << Destination::exercise1b << 2 << "1b." << 2;
  QTest::newRow("1c") << Destination::exercise1c << 3 << "1c." << 3;
  QTest::newRow("1d") << Destination::exercise1d << 11 << "1d." << 4;
  QTest::newRow("1e") << Destination::exercise1e << 22 << "1e." << 5;
  QTest::newRow("1f") << Destination::exercise1f << 33 << "1f." << 6;
  QTest::newRow("1a-f") << Destination::exercise1Mixed << 8 << "1a-f." << 0;
  QTest::newRow("1+") << Destination::exercise1Plus << 7 << "1+." << 0;
}

void TestD1Window::subExercisesFixOrDrawThePerson() {
  QFETCH(Destination, button);
  QFETCH(int, code);
  QFETCH(QString, label);
  QFETCH(int, person);
  QVERIFY(open(code == 7 ? 8 : 7));
  goTo(button);
  QCOMPARE(common::excode, std::optional<int>(code));
  QCOMPARE(child<QLabel>("Label7")->text(), label);
  click("startButton");
  QCOMPARE(child<QLabel>("Label7")->text(), label);
  QSet<int> persons;
  for (int question = 0; question < 15; ++question) {
    QCOMPARE(shownPerson(), d1State().person);
    persons.insert(shownPerson());
    answerRight();
  }
  QVERIFY(recorder->messages.isEmpty());
  if (person != 0)
    QCOMPARE(persons, QSet<int>{person});
  else
    QVERIFY2(persons.size() >= 3, "the person is drawn anew for each question");
}

void TestD1Window::enterAnywherePressesNextOnlyWhileAQuestionShows() {
  QVERIFY(open(7));
  // Before Start there is nothing to judge.
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QVERIFY(record().isEmpty());

  click("startButton");
  typeAnswer(d1State().solution);
  // Enter with the focus on another button still presses Next.
  auto* help = child<QPushButton>("helpButton");
  help->setFocus();
  QVERIFY(help->hasFocus());
  QTest::keyClick(help, Qt::Key_Return);
  QCOMPARE(d1State().rightFirstTry, 1);
  QVERIFY(recorder->messages.isEmpty());
}

void TestD1Window::solutionShowsTheExpectedAnswer() {
  QVERIFY(open(7));
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: "));

  click("startButton");
  const QString expected = d1State().solution;
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
  QCOMPARE(recorder->last().style, 48);
  QCOMPARE(recorder->last().title, common::apptitle);
  QVERIFY(!d1State().answeredWrongOnce);
  // Typing what Solution showed counts as right at the first try.
  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QCOMPARE(d1State().rightFirstTry, 1);
}

// Alt+O is also the key of "&Options"; one press still shows the solution, and the answer typed
// after it counts as right at the first try.
void TestD1Window::oneAltOShowsTheSolution() {
  QVERIFY(open(8));
  click("startButton");
  const QString expected = d1State().solution;
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
  QTRY_COMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
  QCOMPARE(QApplication::focusWidget(), box);
  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QCOMPARE(d1State().rightAfterMistake, 0);
}

void TestD1Window::wrongPartIsSelected_data() {
  QTest::addColumn<int>("keep");  // letters of the expected answer kept; below 0, cut from its end
  QTest::addColumn<QString>("tail");
  QTest::addColumn<bool>("selected");  // the tail is selected, or the caret waits at the end
  QTest::addColumn<bool>("realBox");   // the toolkit's own message box, closed by a click
  QTest::newRow("wrong last letter") << -1 << "q" << true << false;
  QTest::newRow("wrong first letter") << 0 << "q" << true << false;
  QTest::newRow("too short") << -2 << "" << false << false;
  QTest::newRow("real message box") << -1 << "q" << true << true;
}

// After the wrong-answer message the wrong part is selected, also once the focus has come back
// from the message box; typing replaces it, and the record and the counts go as ever.
void TestD1Window::wrongPartIsSelected() {
  QFETCH(int, keep);
  QFETCH(QString, tail);
  QFETCH(bool, selected);
  QFETCH(bool, realBox);
  QVERIFY(open(7));
  click("startButton");
  const D1State& s = d1State();
  const QString expected = s.solution;
  const qsizetype kept = keep < 0 ? expected.size() + keep : keep;
  typeAnswer(expected.left(kept) + tail);
  auto* box = child<ui::AnswerBox>("answerBox");
  testsupport::enterWrongAnswer(window, box, recorder, realBox, common::msgwrong);
  if (QTest::currentTestFailed()) return;
  QTRY_VERIFY(box->hasFocus());
  QTest::qWait(1);  // any arrival of the focus still queued runs first
  QVERIFY(s.answeredWrongOnce);
  if (selected) {
    QCOMPARE(box->selectionStart(), kept);
    QCOMPARE(box->selectedText(), tail);
  } else {
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), kept);
  }
  for (QChar letter : expected.mid(kept)) QTest::keyClick(box, keyFor(letter));
  QCOMPARE(box->text(), expected);
  recorder->clear();
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(s.rightFirstTry, 0);
}

void TestD1Window::charAndHelp() {
  QVERIFY(open(7));
  click("startButton");
  auto* hint = child<QLabel>("keyHint");
  click("charButton");
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->text(), common::keyHint);
  QTRY_VERIFY(child<ui::AnswerBox>("answerBox")->hasFocus());
  click("charButton");
  QVERIFY(!hint->isVisible());

  click("helpButton");
  QCOMPARE(recorder->last().style, 64);
  QVERIFY(recorder->last().prompt.startsWith(
      QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press the "
                     "\"Enter\" key. Go on.\r\n\r\n")));
}

void TestD1Window::exitReturnsToTheChooserAndKeepsTheVariables() {
  QVERIFY(open(7));
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  const QString expected = d1State().solution;
  click("exitButton");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!ui::Windows::isLoaded(QStringLiteral("possessiveWindow")));
  QVERIFY(window.isNull());
  QWidget* chooser = ui::Windows::find(QStringLiteral("alap"));
  QVERIFY(chooser && chooser->isVisible());
  QCOMPARE(common::excode, std::optional<int>(7));
  QCOMPARE(d1State().rightAfterMistake, 1);
  QCOMPARE(d1State().solution, expected);
}

void TestD1Window::reopeningAfterAnExtendedRunStartsStandard() {
  QVERIFY(open(8));
  click("plusButton");
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  answer(QStringLiteral("nem"));  // a miss left open
  click("exitButton");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QVERIFY(open(8));
  D1State& s = d1State();
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QVERIFY(!s.answeredWrongOnce);
  QCOMPARE(s.rightFirstTry, 0);
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("Label1")->isVisible());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QVERIFY(record().isEmpty());
  click("startButton");
  QCOMPARE(s.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

void TestD1Window::openingForASubExerciseShowsItChosen_data() {
  QTest::addColumn<Destination>("destination");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("instruction");
  QTest::newRow("1a-f") << Destination::exercise1Mixed << 8 << "1a-f."
                        << "Put in the correct plural possessive suffixes. (Singluar and plural)";
  QTest::newRow("1+") << Destination::exercise1Plus << 7 << "1+."
                      << "Put in the correct (singular) possessive suffixes. (Possessor: "
                         "singluar and plural)";
}

// The way other windows open this one: the code is set, the sub-exercise's button is the only
// one disabled, and its label and instruction replace those of the opening.
void TestD1Window::openingForASubExerciseShowsItChosen() {
  QFETCH(Destination, destination);
  QFETCH(int, code);
  QFETCH(QString, label);
  QFETCH(QString, instruction);
  window = D1Window::openFor(*subExerciseFor(destination));
  QVERIFY(window && window->isVisible());
  QCOMPARE(ui::Windows::find(D1Window::name()), window.data());
  QCOMPARE(common::excode, std::optional<int>(code));
  QCOMPARE(child<QLabel>("Label7")->text(), label);
  QCOMPARE(child<QLabel>("instruction")->text(), instruction);
  QVERIFY(child<QFrame>("Picture1")->isVisible());
  QVERIFY(!child<QLabel>("Label3")->isVisible());
  const auto buttons = window->findChild<framework::GoToRow*>()->findChildren<QPushButton*>();
  QCOMPARE(buttons.size(), 11);
  QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                         [](const QPushButton* button) { return !button->isEnabled(); }),
           1);
  QVERIFY(!goToButton(destination)->isEnabled());

  // The sub-exercise runs with Start.
  QVERIFY(QTest::qWaitForWindowActive(window));
  click("startButton");
  QCOMPARE(child<QLabel>("Label7")->text(), label);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
}

void TestD1Window::otherExercisesAreRequested_data() {
  QTest::addColumn<Destination>("destination");
  QTest::newRow("2") << Destination::exercise2;
  QTest::newRow("3") << Destination::exercise3;
  QTest::newRow("4") << Destination::exercise4;
}

// The go-to buttons of the other exercises ask the program to go there and change nothing here.
void TestD1Window::otherExercisesAreRequested() {
  QFETCH(Destination, destination);
  QVERIFY(open(7));
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window.data()),
                      &framework::ExerciseWindow::goToRequested);
  goTo(destination);
  QCOMPARE(requests.size(), 1);
  QCOMPARE(requests.first().first().value<Destination>(), destination);
  QCOMPARE(common::excode, std::optional<int>(7));
  QVERIFY(goToButton(destination)->isEnabled());
}

QTEST_MAIN(TestD1Window)
#include "tst_d1window.moc"
