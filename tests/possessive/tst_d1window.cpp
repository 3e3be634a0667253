/*
 * Drives the possessive-suffix window the way a learner would, with mouse clicks and key presses,
 * and checks what it shows, what it keeps in possessiveState() and which messages the recorder
 * catches. A test opens the window with an exercise code, may choose a sub-exercise with a go-to
 * button, presses Start and then answers question by question. The expected answers come mostly
 * from possessiveState().solution, so the tests seldom depend on which noun is drawn. That state,
 * the current exercise and the window registry are global, so init() resets the first two before
 * each test and cleanup() unloads the windows after it. Controls are looked up by object name,
 * which ties the tests to the names given in the window.
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

#include "framework/gotorow.h"
#include "framework/shared.h"
#include "keymap/keymap.h"
#include "possessive/d1window.h"
#include "possessive/explanation.h"
#include "support/messageboxes.h"
#include "support/recorder.h"
#include "ui/answerbox.h"
#include "ui/pictures.h"
#include "ui/random.h"
#include "ui/windows.h"

using namespace possessive;

namespace {

// Serves both as an expected prompt and as the end condition of several answering loops, so it has
// to match the window's message to the letter.
const QString completedText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");

using framework::Destination;

// The English keys that the answer box turns into Hungarian letters.
char keyFor(QChar letter) {
  // Typing házaim, for example, sends h, ', z, a, i, m. Lower-case accented letters alone are
  // mapped; other letters go through as their Latin-1 character, which is 0 for a letter outside
  // Latin-1.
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

// Qt Test runs the private slots as tests, with init() and cleanup() around each test and around
// each row of its data. A slot ending in _data fills the table for the test of the same name,
// which then runs once per row and reads its values with QFETCH.
class PossessiveWindowTest : public QObject {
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

  void mistakeLineNamesTheMistake_data();
  void mistakeLineNamesTheMistake();
  void howIsItBuiltExplainsAndCountsNothing_data();
  void howIsItBuiltExplainsAndCountsNothing();
  void solutionNamesTheOtherRightForms_data();
  void solutionNamesTheOtherRightForms();
  void progressLine_data();
  void progressLine();
  void picturesHaveCaptions_data();
  void picturesHaveCaptions();
  void mistakesAndPractiseRun();

 private:
  // Gives null when the window does not show or does not become active, so the tests wrap the call
  // in QVERIFY and stop there.
  QDialog* open(int code);
  template <typename T>
  T* child(const char* name) const;
  void click(const char* name);
  QPushButton* goToButton(Destination destination) const;
  void goTo(Destination destination);
  void typeAnswer(const QString& answer);
  void answer(const QString& text);
  // Reads the solution at the moment of the call, so repeated calls answer one question after the
  // other, whichever nouns are drawn.
  void answerRight() { answer(possessiveState().solution); }
  QString record() const { return child<QPlainTextEdit>("record")->toPlainText(); }
  // Gives 0 for no picture, 1 to 6 for the possessor whose picture is shown, and -1 for a picture
  // that matches none of them.
  int shownPerson() const;
  // Answers right until the noun is on screen; false when it does not come.
  bool answerUntil(const QString& noun);
  // Asks the state, not the label, for the noun, so it works without the label's leading spaces.
  QString shownNoun() const { return nounAt(possessiveState().nouns, possessiveState().nounIndex); }

  // A QPointer turns null by itself when the dialog is destroyed. child() and goToButton() rely on
  // that, and the exit test uses it to prove that the window is really gone.
  QPointer<QDialog> window;
  // Made anew for each test, so messages and beeps are counted from zero.
  std::unique_ptr<testsupport::Recorder> recorder;
};

void PossessiveWindowTest::initTestCase() {
  framework::loadMessages();
  // Appended here and not in init(), because += would make the title longer with each test.
  framework::appTitle += QStringLiteral(" ---  12. lecke");
  registerWindow();
  // A stand-in for the chooser, which Exit shows.
  ui::Windows::define(QStringLiteral("chooser"), [] { return new QWidget; });
}

void PossessiveWindowTest::init() {
  // The state outlives the window, as the exit test shows, so without this reset the nouns in
  // play, the counts and an open miss would reach the next test.
  possessiveState() = PossessiveState{};
  framework::currentExercise.reset();
  // The same seed before each test makes its draws repeatable, whichever tests ran before it.
  ui::seedRandom(20240612);
  recorder = std::make_unique<testsupport::Recorder>();
}

void PossessiveWindowTest::cleanup() {
  ui::Windows::unloadAll();
  // Objects given to deleteLater() are destroyed when their DeferredDelete event is delivered.
  // Sending these events here keeps a window of this test from living on into the next one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Released last, so the recorder is still there while the windows go down.
  recorder.reset();
}

QDialog* PossessiveWindowTest::open(int code) {
  // Set before the window is shown, since the code tells which exercise it is opened for.
  framework::currentExercise = code;
  window = qobject_cast<QDialog*>(ui::Windows::show(QStringLiteral("possessiveWindow")));
  // A widget has the keyboard focus only in an active window, so the focus checks of the tests
  // would fail without this wait.
  if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

template <typename T>
T* PossessiveWindowTest::child(const char* name) const {
  // The window can be null here, after a failed open or once it has been destroyed. The warning
  // then names the control that was asked for, which the null result alone would not tell.
  T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
  if (!found) qWarning("no control %s", name);
  return found;
}

void PossessiveWindowTest::click(const char* name) {
  QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
}

QPushButton* PossessiveWindowTest::goToButton(Destination destination) const {
  // Looks for the row by its type, as the destinations are told apart by the row's own button()
  // and not by object names.
  auto* row = window ? window->findChild<framework::GoToRow*>() : nullptr;
  return row ? row->button(destination) : nullptr;
}

void PossessiveWindowTest::goTo(Destination destination) {
  QTest::mouseClick(goToButton(destination), Qt::LeftButton);
}

// Replaces the answer box's text by typing, Hungarian letters through their English keys.
void PossessiveWindowTest::typeAnswer(const QString& text) {
  auto* box = child<ui::AnswerBox>("answerBox");
  // At the start of a question the box already holds a space and the noun. Selecting and deleting
  // all of it means that the text typed next is the whole answer.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  // Keys are sent instead of calling setText(), so the box's own turning of English keys into
  // Hungarian letters is tested along with each answer.
  for (QChar letter : text) QTest::keyClick(box, keyFor(letter));
}

void PossessiveWindowTest::answer(const QString& text) {
  typeAnswer(text);
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  // Lets events that the judging has queued, such as focus changes, run before the caller looks at
  // the window.
  QCoreApplication::processEvents();
}

int PossessiveWindowTest::shownPerson() const {
  // A null pixmap stands for no picture, the state after a sub-exercise has been chosen and before
  // Start.
  const QPixmap shown = child<QLabel>("picture")->pixmap();
  if (shown.isNull()) return 0;
  // Pixmaps have no comparison by content, so both sides are turned into images. The reference
  // picture is made for the window's own pixel ratio, because a picture for another ratio would
  // differ in size and never match.
  for (int person = 1; person <= 6; ++person)
    if (ui::personPicture(person, window->devicePixelRatioF()).toImage() == shown.toImage())
      return person;
  // Differs from 0 so that a strange picture is not mistaken for an empty one and fails the
  // comparison in the tests.
  return -1;
}

void PossessiveWindowTest::opensReadyToChooseInTheStandardVariant() {
  QVERIFY(open(7));
  // The title ends with a space here, while the next test expects it without one after Start in
  // 1a.
  QCOMPARE(window->windowTitle(), framework::appTitle + QStringLiteral(": 1. "));
  QCOMPARE(child<QLabel>("instruction")->text(),
           QStringLiteral("Put in the correct possessive suffixes."));
  QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(child<QPushButton>("nextButton")->isDefault());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Start"));
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(child<QLabel>("plusOffer")->isVisible());
  // The counts belong to the extended variant and the key hint to the Char button, so none of them
  // shows at the opening. QVERIFY2 reports the name of the label that failed.
  for (const char* count : {"rightCount", "missCount", "rightCaption", "missCaption", "keyHint"})
    QVERIFY2(!child<QLabel>(count)->isVisible(), count);
  QVERIFY(child<QPlainTextEdit>("record")->isReadOnly());

  // Neither Escape nor the frame closes the window.
  QTest::keyClick(window, Qt::Key_Escape);
  // close() returns false when the window refuses the close event, which is what a click on the
  // frame would send.
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  // The refusal is silent: no message is shown for either attempt.
  QVERIFY(recorder->messages.isEmpty());
}

void PossessiveWindowTest::firstTryRightAnswerIsRecordedAndLeavesPlay() {
  // Opened for another code and then switched, so the title and label checked below come from the
  // choice of 1a and not from the opening.
  QVERIFY(open(8));
  goTo(Destination::exercise1a);
  click("startButton");
  PossessiveState& s = possessiveState();
  QCOMPARE(window->windowTitle(), framework::appTitle + QStringLiteral(": 1."));
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), QStringLiteral("1a."));
  QVERIFY(!child<QPushButton>("startButton")->isEnabled());
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  // A standard run has 46 questions; the extended one has 185.
  QCOMPARE(s.target, 46);
  const QString noun = nounAt(s.nouns, s.nounIndex);
  auto* box = child<ui::AnswerBox>("answerBox");
  // The box puts one space before the noun and the label puts two, so the two texts are compared
  // separately.
  QCOMPARE(box->text(), QStringLiteral(" ") + noun);
  QCOMPARE(child<QLabel>("nounLabel")->text(), QStringLiteral("  ") + noun);
  QCOMPARE(shownPerson(), 1);
  QVERIFY(child<QFrame>("pictureFrame")->isVisible());
  QVERIFY(!child<QLabel>("blankPicture")->isVisible());
  // The caret waits after the noun, nothing selected.
  QTRY_VERIFY(box->hasFocus());
  QCoreApplication::processEvents();
  QCOMPARE(box->cursorPosition(), box->text().size());
  QVERIFY(!box->hasSelectedText());
  // Coming back by Tab, too, the caret goes after the last character instead of selecting all.
  box->setCursorPosition(0);
  // The focus has to leave the box first, or setFocus() would change nothing. A plain line edit
  // selects its whole text when Tab brings the focus, and the next key would then wipe out the
  // noun.
  child<QPushButton>("helpButton")->setFocus();
  box->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QCOMPARE(box->cursorPosition(), box->text().size());
  QVERIFY(!box->hasSelectedText());

  // Copies are needed here and in the other tests, because s refers to the live state and the
  // right answer moves it on to the next question.
  const int asked = s.nounIndex;
  const QString expected = s.solution;
  answer(expected);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(recorder->beeps, 0);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  // A noun answered right at the first try leaves play, and so the next question must be another
  // noun.
  QVERIFY(!inPlay(s.nouns, asked));
  QCOMPARE(s.rightFirstTry, 1);
  QCOMPARE(child<QLabel>("rightCount")->text(), QStringLiteral("1"));
  QCOMPARE(s.rightAfterMistake, 0);
  // The next question is on screen.
  QVERIFY(s.nounIndex != asked);
  QCOMPARE(box->text(), QStringLiteral(" ") + nounAt(s.nouns, s.nounIndex));
}

// However many wrong answers a question gets, it counts as one miss, and that is counted when the
// right answer comes. Here xyz and xyzw give two beeps and two messages, then the right answer
// adds one starred entry and raises rightAfterMistake from 0 to 1.
void PossessiveWindowTest::wrongThenRightCountsOneMissAndKeepsTheNoun() {
  QVERIFY(open(7));
  click("startButton");
  PossessiveState& s = possessiveState();
  const int asked = s.nounIndex;
  const QString expected = s.solution;

  answer(QStringLiteral("xyz"));
  answer(QStringLiteral("xyzw"));
  QCOMPARE(recorder->beeps, 2);
  QCOMPARE(recorder->messages.size(), 2);
  QCOMPARE(recorder->last().prompt, framework::wrongAnswerMessage);
  QCOMPARE(recorder->last().style, 48);
  QCOMPARE(recorder->last().title, framework::appTitle);
  // The question stays with what the learner typed.
  QCOMPARE(s.nounIndex, asked);
  // The wrong text is kept so that the learner can correct it; the box does not go back to the
  // bare noun.
  QCOMPARE(child<ui::AnswerBox>("answerBox")->text(), QStringLiteral("xyzw"));
  QVERIFY(record().isEmpty());

  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(child<QLabel>("missCount")->text(), QStringLiteral("1"));
  QCOMPARE(s.rightFirstTry, 0);
  QVERIFY(child<QLabel>("rightCount")->text().isEmpty());
  // The right answer clears the mark. If it stayed set, the next question would get a star and
  // count as a miss too.
  QVERIFY(!s.answeredWrongOnce);
  // A missed noun stays in play, so it is asked again later in the run.
  QVERIFY(inPlay(s.nouns, asked));
  QCOMPARE(recorder->messages.size(), 2);

  // The next question right at the first try is no miss.
  const QString next = s.solution;
  answer(next);
  QCOMPARE(record(), expected + QStringLiteral("*; ") + next + QStringLiteral("; "));
  QCOMPARE(s.rightFirstTry, 1);
  QCOMPARE(s.rightAfterMistake, 1);
}

// The number of questions is not the same as the last index plus one, because the test also checks
// that the indexes 27 and 36, which lie in the range, are never asked.
void PossessiveWindowTest::runCompletesAfterEveryNounInPlay_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("last");
  QTest::newRow("standard 1+") << false << 7 << 46 << standardLast;
  QTest::newRow("extended 1a-f") << true << 8 << 185 << extendedLast;
}

void PossessiveWindowTest::runCompletesAfterEveryNounInPlay() {
  QFETCH(bool, extended);
  QFETCH(int, code);
  QFETCH(int, questions);
  QFETCH(int, last);
  QVERIFY(open(code));
  if (extended) click("plusButton");
  click("startButton");
  PossessiveState& s = possessiveState();
  QCOMPARE(s.target, questions);

  // One miss on the first question; then every answer right at the first try.
  answer(QStringLiteral("nem"));
  // The wrong answer has left a message behind, and the loop below takes the first message it sees
  // for the end of the run.
  recorder->clear();
  QSet<int> asked;
  int rounds = 0;
  // The second condition keeps a run that never completes from looping for ever: a standard run
  // gets at most 92 rounds.
  while (recorder->messages.isEmpty() && rounds < 2 * questions) {
    QVERIFY(inPlay(s.nouns, s.nounIndex));
    QVERIFY(s.nounIndex >= 0 && s.nounIndex <= last);
    QVERIFY(s.nounIndex != 27 && s.nounIndex != 36);  // kedv and idő are never asked
    // A set counts a repeated noun once, so it tells the number of different nouns while rounds
    // tells the number of right answers.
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
  QCOMPARE(recorder->last().title, framework::appTitle);
  // The counter in the state is already back to 0 at the end of the run, while the label checked
  // below still shows the finished run's total. The miss counter is not reset.
  QCOMPARE(s.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  // The missed noun is included, since its second asking was right at the first try.
  QCOMPARE(child<QLabel>("rightCount")->text(), QString::number(questions));
  // A starred entry also ends in a semicolon and a space, so this count covers both kinds: 47
  // entries in the standard run, one of them starred.
  QCOMPARE(record().count(QStringLiteral("; ")), questions + 1);
  QCOMPARE(record().count(QStringLiteral("*; ")), 1);
  // The newest entry of the record is in view.
  auto* recordBox = child<QPlainTextEdit>("record");
  QVERIFY(recordBox->textCursor().atEnd());
  QCOMPARE(recordBox->verticalScrollBar()->value(), recordBox->verticalScrollBar()->maximum());

  auto* start = child<QPushButton>("startButton");
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QVERIFY(start->isEnabled());
  QCOMPARE(start->text(), QStringLiteral("&Restart"));
  // Waits, because the focus may arrive through events that have not run yet.
  QTRY_VERIFY(start->hasFocus());
  QVERIFY(child<ui::AnswerBox>("answerBox")->text().isEmpty());
  QVERIFY(child<QLabel>("nounLabel")->text().isEmpty());

  // Enter does nothing until Restart.
  const QString finished = record();
  // Sent to the box and to the window itself, since Enter can reach the dialog by either way.
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QTest::keyClick(window, Qt::Key_Return);
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(record(), finished);

  // Restart: all nouns back, empty record, the miss count goes on.
  click("startButton");
  QVERIFY(record().isEmpty());
  // Counts over the same index range as the run, so a noun that failed to come back into play
  // would show here.
  QCOMPARE(countInPlay(s.nouns, 0, last), questions);
  QCOMPARE(s.target, questions);
  QCOMPARE(s.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  answerRight();
  QCOMPARE(s.rightFirstTry, 1);
}

void PossessiveWindowTest::plusShowsTheCountsAndSubExerciseChoiceHidesThem() {
  QVERIFY(open(8));
  click("plusButton");
  PossessiveState& s = possessiveState();
  QVERIFY(s.extended);
  QVERIFY(!child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("plusOffer")->isVisible());
  for (const char* count : {"rightCount", "missCount", "rightCaption", "missCaption"})
    QVERIFY2(child<QLabel>(count)->isVisible(), count);
  QTRY_VERIFY(child<QPushButton>("startButton")->hasFocus());

  click("startButton");
  QCOMPARE(s.target, 185);
  // Follows a whole sequence: wrong and right give one miss, the next right answer one at the
  // first try, and a last wrong answer leaves a question open. The choice of 1c must then clear
  // the counts and the open miss together.
  answer(QStringLiteral("nem"));  // a miss left open when the learner switches
  answerRight();
  answerRight();
  QCOMPARE(child<QLabel>("rightCount")->text(), QStringLiteral("1"));
  QCOMPARE(child<QLabel>("missCount")->text(), QStringLiteral("1"));
  answer(QStringLiteral("nem"));

  goTo(Destination::exercise1c);
  // Choosing a sub-exercise also changes the program's current exercise code, not just this
  // window.
  QCOMPARE(framework::currentExercise, std::optional<int>(3));
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QCOMPARE(s.rightFirstTry, 0);
  for (const char* count : {"rightCount", "missCount", "rightCaption", "missCaption"})
    QVERIFY2(!child<QLabel>(count)->isVisible(), count);
  QVERIFY(child<QLabel>("rightCount")->text().isEmpty());
  QVERIFY(child<QLabel>("missCount")->text().isEmpty());
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(child<QLabel>("plusOffer")->isVisible());
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), QStringLiteral("1c."));
  QCOMPARE(child<QLabel>("instruction")->text(),
           QStringLiteral(
               "Put in the correct plural possessive suffixes. (Possessor: singular 3rd person)"));
  // The chosen destination is the one that cannot be pressed; the ten others are checked one by
  // one below.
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
  // 46 and not 185: the extended variant does not carry over to the newly chosen sub-exercise.
  QCOMPARE(s.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

// The code does not follow the order of the persons: 1d has code 11 and shows person 4. A person
// of 0 means that no single one is fixed.
void PossessiveWindowTest::subExercisesFixOrDrawThePerson_data() {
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

void PossessiveWindowTest::subExercisesFixOrDrawThePerson() {
  QFETCH(Destination, button);
  QFETCH(int, code);
  QFETCH(QString, label);
  QFETCH(int, person);
  // Opens for a code other than the one to be chosen, so that pressing the button is a real
  // change.
  QVERIFY(open(code == 7 ? 8 : 7));
  goTo(button);
  QCOMPARE(framework::currentExercise, std::optional<int>(code));
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  click("startButton");
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  QSet<int> persons;
  // 15 questions are well below the 46 of a run, so no completion message can come in between.
  for (int question = 0; question < 15; ++question) {
    // Compares the picture on screen with the state, so a picture left over from the question
    // before would be caught.
    QCOMPARE(shownPerson(), possessiveState().person);
    persons.insert(shownPerson());
    answerRight();
  }
  QVERIFY(recorder->messages.isEmpty());
  // A fixed sub-exercise must show one person in all 15 questions. For the mixed ones three
  // different persons out of six are enough, which shows that the person changes without asking
  // for a certain spread.
  if (person != 0)
    QCOMPARE(persons, QSet<int>{person});
  else
    QVERIFY2(persons.size() >= 3, "the person is drawn anew for each question");
}

void PossessiveWindowTest::enterAnywherePressesNextOnlyWhileAQuestionShows() {
  QVERIFY(open(7));
  // Before Start there is nothing to judge.
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QVERIFY(record().isEmpty());

  click("startButton");
  // The answer is typed without Enter, so that the key press sent to the Help button below is what
  // submits it.
  typeAnswer(possessiveState().solution);
  // Enter with the focus on another button still presses Next.
  auto* help = child<QPushButton>("helpButton");
  help->setFocus();
  QVERIFY(help->hasFocus());
  QTest::keyClick(help, Qt::Key_Return);
  QCOMPARE(possessiveState().rightFirstTry, 1);
  // Help shows a message of its own, so an empty list proves that Enter did not press the focused
  // button.
  QVERIFY(recorder->messages.isEmpty());
}

void PossessiveWindowTest::solutionShowsTheExpectedAnswer() {
  QVERIFY(open(7));
  click("solutionButton");
  // Before Start no question has been asked and the solution is empty, so the prompt ends after
  // its colon.
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: "));

  click("startButton");
  const QString expected = possessiveState().solution;
  click("solutionButton");
  // An exact comparison, which holds for a noun with a single right form. A noun with others gets
  // a second line, as solutionNamesTheOtherRightForms() shows.
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
  QCOMPARE(recorder->last().style, 48);
  QCOMPARE(recorder->last().title, framework::appTitle);
  // Looking at the solution is not judged as a mistake, so the answer typed afterwards gets no
  // star.
  QVERIFY(!possessiveState().answeredWrongOnce);
  // Typing what Solution showed counts as right at the first try.
  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QCOMPARE(possessiveState().rightFirstTry, 1);
}

// Alt+O is also the key of "&Options"; one press still shows the solution, and the answer typed
// after it counts as right at the first try.
void PossessiveWindowTest::oneAltOShowsTheSolution() {
  QVERIFY(open(8));
  click("startButton");
  const QString expected = possessiveState().solution;
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
  // Exactly one message is expected, so a key press handled twice would fail here as surely as one
  // that is ignored.
  QTRY_COMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
  // The focus must still be in the box, or the learner could not go on typing after closing the
  // message.
  QCOMPARE(QApplication::focusWidget(), box);
  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QCOMPARE(possessiveState().rightAfterMistake, 0);
}

void PossessiveWindowTest::wrongPartIsSelected_data() {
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
void PossessiveWindowTest::wrongPartIsSelected() {
  QFETCH(int, keep);
  QFETCH(QString, tail);
  QFETCH(bool, selected);
  QFETCH(bool, realBox);
  QVERIFY(open(7));
  click("startButton");
  const PossessiveState& s = possessiveState();
  const QString expected = s.solution;
  // With an expected answer of six letters, -1 keeps five and the text typed is those five plus q,
  // with the q selected from position 5. With -2 four letters are typed, nothing is wrong in them,
  // and the caret waits at 4.
  const qsizetype kept = keep < 0 ? expected.size() + keep : keep;
  typeAnswer(expected.left(kept) + tail);
  auto* box = child<ui::AnswerBox>("answerBox");
  testsupport::enterWrongAnswer(window, box, recorder, realBox, framework::wrongAnswerMessage);
  // A failed check inside the helper returns from the helper alone, so the test has to ask for the
  // failure and stop by itself.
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
  // Goes on typing from where the window left the box; typeAnswer() would clear the text first and
  // hide a wrong selection or caret. The first letter replaces a selected tail, or is added at the
  // end when the answer was too short.
  for (QChar letter : expected.mid(kept)) QTest::keyClick(box, keyFor(letter));
  QCOMPARE(box->text(), expected);
  // Empties the list so that the check after Enter sees just the messages of the second attempt.
  recorder->clear();
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(s.rightFirstTry, 0);
}

// The Char button works as a switch: the first press shows the key hint and gives the focus back
// to the answer box, the second hides the hint.
void PossessiveWindowTest::charAndHelp() {
  QVERIFY(open(7));
  click("startButton");
  auto* hint = child<QLabel>("keyHint");
  click("charButton");
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->text(), keymap::hint());
  QTRY_VERIFY(child<ui::AnswerBox>("answerBox")->hasFocus());
  click("charButton");
  QVERIFY(!hint->isVisible());

  click("helpButton");
  QCOMPARE(recorder->last().style, 64);
  // Checks the beginning up to the blank line and leaves the text after it open.
  QVERIFY(recorder->last().prompt.startsWith(
      QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press the "
                     "\"Enter\" key. Go on.\r\n\r\n")));
}

void PossessiveWindowTest::exitReturnsToTheChooserAndKeepsTheVariables() {
  QVERIFY(open(7));
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  // Read after the right answer, so it belongs to the question that is on screen and unanswered
  // when the window closes.
  const QString expected = possessiveState().solution;
  click("exitButton");
  // Delivers the pending deletion now; otherwise the dialog could still exist when the null check
  // below runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!ui::Windows::isLoaded(QStringLiteral("possessiveWindow")));
  QVERIFY(window.isNull());
  QWidget* chooser = ui::Windows::find(QStringLiteral("chooser"));
  QVERIFY(chooser && chooser->isVisible());
  QCOMPARE(framework::currentExercise, std::optional<int>(7));
  // The window is gone, yet the counts and the open question are still in the shared state.
  // Clearing them is left to the next opening, which the following test checks.
  QCOMPARE(possessiveState().rightAfterMistake, 1);
  QCOMPARE(possessiveState().solution, expected);
}

void PossessiveWindowTest::reopeningAfterAnExtendedRunStartsStandard() {
  QVERIFY(open(8));
  click("plusButton");
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  answer(QStringLiteral("nem"));  // a miss left open
  click("exitButton");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QVERIFY(open(8));
  // The same state object as before the exit. One miss was counted and a second question was left
  // open, so the zeros below show that opening the window resets both.
  PossessiveState& s = possessiveState();
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QVERIFY(!s.answeredWrongOnce);
  QCOMPARE(s.rightFirstTry, 0);
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("rightCount")->isVisible());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QVERIFY(record().isEmpty());
  click("startButton");
  QCOMPARE(s.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

void PossessiveWindowTest::openingForASubExerciseShowsItChosen_data() {
  QTest::addColumn<Destination>("destination");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("instruction");
  QTest::newRow("1a-f") << Destination::exercise1Mixed << 8 << "1a-f."
                        << "Put in the correct plural possessive suffixes. (Singular and plural)";
  QTest::newRow("1+") << Destination::exercise1Plus << 7 << "1+."
                      << "Put in the correct (singular) possessive suffixes. (Possessor: "
                         "singular and plural)";
}

// The way other windows open this one: the code is set, the sub-exercise's button is the only
// one disabled, and its label and instruction replace those of the opening.
void PossessiveWindowTest::openingForASubExerciseShowsItChosen() {
  QFETCH(Destination, destination);
  QFETCH(int, code);
  QFETCH(QString, label);
  QFETCH(QString, instruction);
  // Used in place of open(), so the test itself never sets the current exercise; the code compared
  // below was set by openFor().
  window = PossessiveWindow::openFor(*subExerciseFor(destination));
  QVERIFY(window && window->isVisible());
  QCOMPARE(ui::Windows::find(PossessiveWindow::name()), window.data());
  QCOMPARE(framework::currentExercise, std::optional<int>(code));
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  QCOMPARE(child<QLabel>("instruction")->text(), instruction);
  QVERIFY(child<QFrame>("pictureFrame")->isVisible());
  QVERIFY(!child<QLabel>("blankPicture")->isVisible());
  const auto buttons = window->findChild<framework::GoToRow*>()->findChildren<QPushButton*>();
  // Eight destinations within exercise 1, which are 1a to 1f, 1a-f and 1+, and three for the
  // exercises 2, 3 and 4.
  QCOMPARE(buttons.size(), 11);
  QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                         [](const QPushButton* button) { return !button->isEnabled(); }),
           1);
  QVERIFY(!goToButton(destination)->isEnabled());

  // The sub-exercise runs with Start.
  QVERIFY(QTest::qWaitForWindowActive(window));
  click("startButton");
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
}

void PossessiveWindowTest::otherExercisesAreRequested_data() {
  QTest::addColumn<Destination>("destination");
  QTest::newRow("2") << Destination::exercise2;
  QTest::newRow("3") << Destination::exercise3;
  QTest::newRow("4") << Destination::exercise4;
}

// The go-to buttons of the other exercises ask the program to go there and change nothing here.
void PossessiveWindowTest::otherExercisesAreRequested() {
  QFETCH(Destination, destination);
  QVERIFY(open(7));
  // Has to be connected before the click, since a spy records just the signals sent after it was
  // made.
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window.data()),
                      &framework::ExerciseWindow::goToRequested);
  goTo(destination);
  QCOMPARE(requests.size(), 1);
  QCOMPARE(requests.first().first().value<Destination>(), destination);
  // The window sends a request and stays as it is. The code remains 7 and the pressed button
  // remains enabled, unlike after the choice of a sub-exercise.
  QCOMPARE(framework::currentExercise, std::optional<int>(7));
  QVERIFY(goToButton(destination)->isEnabled());
}

bool PossessiveWindowTest::answerUntil(const QString& noun) {
  // Each right answer at the first try takes a noun out of play, so the limit of standardLast + 1
  // steps covers a standard run. The nouns passed on the way go into the record and the counts,
  // which callers must allow for.
  for (int step = 0; step <= standardLast && shownNoun() != noun; ++step) answerRight();
  return shownNoun() == noun;
}

void PossessiveWindowTest::mistakeLineNamesTheMistake_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line");
  // All three rows answer ház, whose form in 1a is házaim. In házaím the fifth letter, counted
  // from 1, has the wrong accent.
  QTest::newRow("accent slip") << "házaím"
                               << "Accent: check the letter 5 (i).";
  QTest::newRow("another person's form")
      << "házaid"
      << "házaid is the form for te (your); the picture asks for én (my).";
  QTest::newRow("a form it cannot tell") << "xyz"
                                         << "";
}

// After the wrong-answer message the line under the answer box names the mistake, for screen
// readers too; the next question, and a sub-exercise choice, clear it.
void PossessiveWindowTest::mistakeLineNamesTheMistake() {
  QFETCH(QString, typed);
  QFETCH(QString, line);
  QVERIFY(open(8));
  goTo(Destination::exercise1a);
  click("startButton");
  QVERIFY(answerUntil(QStringLiteral("ház")));
  auto* mistake = child<QLabel>("mistakeLine");
  QVERIFY(mistake->text().isEmpty());

  // The recorder calls this while the message is up. It checks the moment between the judgment and
  // the closing of the message, which the checks after answer() come too late to see.
  recorder->onMessage = [mistake](const testsupport::Message&) {
    // The line speaks once the message is closed, not over it.
    QVERIFY(mistake->text().isEmpty());
  };
  answer(typed);
  // Taken away because the function holds a pointer to the label, while the recorder lives longer
  // than the window.
  recorder->onMessage = {};
  QCOMPARE(recorder->last().prompt, framework::wrongAnswerMessage);
  QCOMPARE(mistake->text(), line);
  QVERIFY(QAccessible::queryAccessibleInterface(mistake)->text(QAccessible::Name).endsWith(line));
  QVERIFY(mistake->isVisible());

  answerRight();
  QVERIFY(shownNoun() != QStringLiteral("ház"));
  QVERIFY(mistake->text().isEmpty());
  // A sub-exercise choice clears it too.
  answer(possessiveState().solution.chopped(2) + QStringLiteral("ím"));
  // The typed answer swaps the last two letters for ím. For a form ending in im that changes the
  // accent alone, as in házaim and házaím, so the line must speak of the accent whichever noun is
  // asked.
  QVERIFY(mistake->text().startsWith(QStringLiteral("Accent: ")));
  goTo(Destination::exercise1b);
  QVERIFY(mistake->text().isEmpty());
}

void PossessiveWindowTest::howIsItBuiltExplainsAndCountsNothing_data() {
  QTest::addColumn<Destination>("subExercise");
  QTest::addColumn<Possession>("kind");
  QTest::newRow("1a, plural possession") << Destination::exercise1a << Possession::plural;
  QTest::newRow("1+, singular possession") << Destination::exercise1Plus << Possession::singular;
}

// Alt+W shows how the form of the question on screen is built; the record, the counts and the
// question stay, and an answer typed after it still counts as right at the first try.
void PossessiveWindowTest::howIsItBuiltExplainsAndCountsNothing() {
  QFETCH(Destination, subExercise);
  QFETCH(Possession, kind);
  // Opens for a code other than the sub-exercise under test, so that goTo() presses an enabled
  // button.
  QVERIFY(open(subExercise == Destination::exercise1Plus ? 8 : 7));
  goTo(subExercise);
  auto* how = child<QPushButton>("howButton");
  QVERIFY(!how->isEnabled());

  // No other command of the window, nor its menu, uses the key.
  QStringList captions = {window->findChild<QMenuBar*>()->actions().first()->text()};
  // Qt takes the letter after & in a caption as its Alt key, and two captions with the same letter
  // would make the key ambiguous. Filtering for &w in either case must therefore leave the one
  // caption.
  for (const auto* button : window->findChildren<QAbstractButton*>()) captions << button->text();
  QCOMPARE(captions.filter(QStringLiteral("&w"), Qt::CaseInsensitive),
           QStringList{QStringLiteral("Ho&w is it built?")});

  click("startButton");
  // One missed question first, so that the record and the miss count are not empty. An explanation
  // that reset them would go unnoticed if they were still at their starting values.
  answer(QStringLiteral("nem"));
  answerRight();
  const PossessiveState& s = possessiveState();
  // A copy of the question as it is now, since s changes with the window. It also serves below to
  // show that the explanation has not moved on to another noun.
  const Question asked{s.nounIndex, s.person, kind};
  const QString recordBefore = record();
  recorder->clear();
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
  QTRY_COMPARE(recorder->messages.size(), 1);
  // The expected text comes from the same function that explains a question, so this checks that
  // the window passes on the right noun, person and kind. The next line makes sure that the noun
  // itself is named.
  QCOMPARE(recorder->last().prompt, howIsItBuilt(asked));
  QVERIFY(recorder->last().prompt.contains(shownNoun()));
  QCOMPARE(recorder->last().style, 64);
  QCOMPARE(recorder->last().title, framework::appTitle);
  QCOMPARE(recorder->beeps, 0);
  QTRY_COMPARE(QApplication::focusWidget(), box);
  QCOMPARE(record(), recordBefore);
  QCOMPARE(s.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QVERIFY(!s.answeredWrongOnce);
  QCOMPARE(s.nounIndex, asked.nounIndex);

  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), recordBefore + expected + QStringLiteral("; "));
  QCOMPARE(s.rightFirstTry, 1);
}

void PossessiveWindowTest::solutionNamesTheOtherRightForms_data() {
  QTest::addColumn<QString>("noun");
  QTest::addColumn<QString>("prompt");
  // A noun with a second accepted form gets a second line in the message; ház has one form in this
  // table, and its prompt ends after it.
  QTest::newRow("bicikli") << "bicikli"
                           << "The correct solution is: biciklijeim\nAlso right: bicikliim.";
  QTest::newRow("ház") << "ház"
                       << "The correct solution is: házaim";
}

void PossessiveWindowTest::solutionNamesTheOtherRightForms() {
  QFETCH(QString, noun);
  QFETCH(QString, prompt);
  QVERIFY(open(8));
  goTo(Destination::exercise1a);
  click("startButton");
  QVERIFY(answerUntil(noun));
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, prompt);
  QVERIFY(!possessiveState().answeredWrongOnce);
  // The last form that Solution names is taken as right at the first try.
  const QString named = prompt.split(u' ').last().remove(u'.');
  // The last word of the prompt without its full stop: bicikliim for the first row, házaim for the
  // second. The first row thus answers with the form that is not the main solution.
  answer(named);
  // The one message is that of Solution, so the answer has brought no wrong-answer message.
  QCOMPARE(recorder->messages.size(), 1);
  // Compares the end alone, because answerUntil() may have put other nouns into the record before
  // this one.
  QVERIFY(record().endsWith(named + QStringLiteral("; ")));
  QVERIFY(shownNoun() != noun);
}

void PossessiveWindowTest::progressLine_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<QString>("steps");  // r: right, w: wrong, e: right to the end of the run
  QTest::addColumn<QString>("line");
  QTest::newRow("at Start") << false << ""
                            << "0 of 46 done";
  QTest::newRow("extended at Start") << true << ""
                                     << "0 of 185 done";
  QTest::newRow("one right") << false << "r"
                             << "1 of 46 done";
  // A wrong answer by itself changes nothing here; the noun is counted as one to repeat when its
  // right answer comes.
  QTest::newRow("a wrong answer alone") << false << "w"
                                        << "0 of 46 done";
  QTest::newRow("right after a mistake") << false << "wr"
                                         << "0 of 46 done, 1 to repeat";
  // Two wrong answers and a right one make the first noun one to repeat, the next right answer is
  // done at once, and the last wrong and right add a second to repeat: 1 done, 2 to repeat.
  QTest::newRow("two to repeat") << false << "wwrrwr"
                                 << "1 of 46 done, 2 to repeat";
  QTest::newRow("extended, to repeat") << true << "rwr"
                                       << "1 of 185 done, 1 to repeat";
  // The missed noun comes back and is answered at the first try, so it moves from the nouns to
  // repeat to those done, and the line ends at 46 without a second part.
  QTest::newRow("repeated noun right at last") << false << "wre"
                                               << "46 of 46 done";
}

// Where the run stands, after each judgment, for screen readers too; hidden by a sub-exercise
// choice until the next Start.
void PossessiveWindowTest::progressLine() {
  QFETCH(bool, extended);
  QFETCH(QString, steps);
  QFETCH(QString, line);
  QVERIFY(open(8));
  auto* progress = child<QLabel>("progressLine");
  QVERIFY(!progress->isVisible());
  if (extended) click("plusButton");
  click("startButton");
  // The e step answers until the completion message is the latest one. In the table it comes after
  // a w, so the recorder already holds a message when last() is first read.
  for (const QChar step : steps) {
    if (step == u'w')
      answer(QStringLiteral("nem"));
    else if (step == u'r')
      answerRight();
    else
      while (recorder->last().prompt != completedText) answerRight();
  }
  QCOMPARE(progress->text(), line);
  QCOMPARE(QAccessible::queryAccessibleInterface(progress)->text(QAccessible::Name), line);
  QVERIFY(progress->isVisible());
  goTo(Destination::exercise1c);
  QVERIFY(!progress->isVisible());
}

void PossessiveWindowTest::picturesHaveCaptions_data() {
  QTest::addColumn<Destination>("subExercise");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  // The visible caption is short, while the name for screen readers also spells out number and
  // person, since it has to replace the picture.
  QTest::newRow("1a") << Destination::exercise1a << "én: my"
                      << "Possessor: singular 1st person (én: my)";
  QTest::newRow("1b") << Destination::exercise1b << "te: your"
                      << "Possessor: singular 2nd person (te: your)";
  QTest::newRow("1c") << Destination::exercise1c << "ő: his/her"
                      << "Possessor: singular 3rd person (ő: his/her)";
  QTest::newRow("1d") << Destination::exercise1d << "mi: our"
                      << "Possessor: plural 1st person (mi: our)";
  QTest::newRow("1e") << Destination::exercise1e << "ti: your (plural)"
                      << "Possessor: plural 2nd person (ti: your (plural))";
  QTest::newRow("1f") << Destination::exercise1f << "ők: their"
                      << "Possessor: plural 3rd person (ők: their)";
}

// Each possessor picture has its caption beside it, whole, and in what screen readers say of the
// picture and of the caption.
void PossessiveWindowTest::picturesHaveCaptions() {
  QFETCH(Destination, subExercise);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  QVERIFY(open(8));
  goTo(subExercise);
  auto* captionLabel = child<QLabel>("pictureCaption");
  QVERIFY(captionLabel->text().isEmpty());
  click("startButton");
  QCOMPARE(captionLabel->text(), caption);
  QVERIFY(captionLabel->isVisible());
  // A caption wider than its label would be cut off on screen although text() still returned it
  // whole.
  QVERIFY(captionLabel->fontMetrics().horizontalAdvance(caption) <= captionLabel->width());
  // Brought into the window's coordinates, because the positions of widgets with different parents
  // cannot be compared directly.
  const QRect captionRect(captionLabel->mapTo(window, QPoint()), captionLabel->size());
  for (const char* neighbour : {"answerBox", "picture"}) {
    auto* other = child<QWidget>(neighbour);
    QVERIFY2(!captionRect.intersects(QRect(other->mapTo(window, QPoint()), other->size())),
             neighbour);
  }
  QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>("picture"))->text(QAccessible::Name),
           name);
  // The name may have other words before the caption, so its end is compared.
  QVERIFY(QAccessible::queryAccessibleInterface(captionLabel)
              ->text(QAccessible::Name)
              .endsWith(caption));
  // The caption goes with the picture when a sub-exercise is chosen.
  goTo(subExercise == Destination::exercise1a ? Destination::exercise1b : Destination::exercise1a);
  QVERIFY(captionLabel->text().isEmpty());
}

// A run with planned mistakes: the list at its end, most tries first; practising asks exactly the
// missed questions in the list's order, and a practise run without mistakes ends with no list.
void PossessiveWindowTest::mistakesAndPractiseRun() {
  QVERIFY(open(8));
  goTo(Destination::exercise1a);
  click("startButton");
  auto* panel = child<QWidget>("mistakePanel");
  auto* list = child<QPlainTextEdit>("mistakeList");
  QVERIFY(!panel->isVisible());
  PossessiveState& s = possessiveState();
  // Noun and form are copied now, because the list is compared with them long after the questions
  // have gone.
  const QString first = shownNoun();
  const QString firstForm = s.solution;
  answer(QStringLiteral("nem"));
  answer(QStringLiteral("rossz"));
  answerRight();
  const QString second = shownNoun();
  const QString secondForm = s.solution;
  answer(QStringLiteral("xyz"));
  answerRight();
  while (recorder->last().prompt != completedText) answerRight();
  // Tries count each answer to the question over the whole run. The first noun has two wrong, one
  // right after them and one right when it comes back, 4 in all; the second has one wrong and two
  // right, 3 in all, and so stands below it.
  QVERIFY(panel->isVisible());
  // The first noun had two misses, a right answer and its right answer at the first try later.
  QCOMPARE(list->toPlainText(), first +
                                    QStringLiteral(", én (my), plural possession: nem, rossz → ") +
                                    firstForm + QStringLiteral(", 4 tries\n") + second +
                                    QStringLiteral(", én (my), plural possession: xyz → ") +
                                    secondForm + QStringLiteral(", 3 tries"));

  recorder->clear();
  QTest::mouseClick(child<QPushButton>("practiseButton"), Qt::LeftButton);
  QVERIFY(!panel->isVisible());
  QVERIFY(record().isEmpty());
  QVERIFY(!child<QPushButton>("startButton")->isEnabled());
  // The practise run has two questions, one for each entry of the list, and not the 46 of an
  // ordinary run.
  QCOMPARE(child<QLabel>("progressLine")->text(), QStringLiteral("0 of 2 done"));
  QCOMPARE(shownNoun(), first);
  QCOMPARE(shownPerson(), 1);
  answerRight();
  QCOMPARE(shownNoun(), second);
  answer(QStringLiteral("abc"));
  // Completes the run although this question was missed: practising asks each question once and
  // does not bring a missed one back, so the progress line ends with one still to repeat.
  answerRight();
  QCOMPARE(recorder->last().prompt, completedText);
  QCOMPARE(record(), firstForm + QStringLiteral("; ") + secondForm + QStringLiteral("*; "));
  QCOMPARE(child<QLabel>("progressLine")->text(), QStringLiteral("1 of 2 done, 1 to repeat"));
  // The list is built from the practise run alone. The first noun was right at once and is gone,
  // and the second has one wrong and one right answer, 2 tries.
  QCOMPARE(list->toPlainText(), second + QStringLiteral(", én (my), plural possession: abc → ") +
                                    secondForm + QStringLiteral(", 2 tries"));

  recorder->clear();
  QTest::mouseClick(child<QPushButton>("practiseButton"), Qt::LeftButton);
  // The second practise run takes its question from the new list, so the noun still missed is the
  // whole run and one right answer ends it.
  QCOMPARE(shownNoun(), second);
  answerRight();
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, completedText);
  QVERIFY(!panel->isVisible());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Restart"));

  // A Restart after practising is an ordinary run again.
  click("startButton");
  // Back to 46: the short list of practised questions must not stay in force after Restart.
  QCOMPARE(s.target, 46);
  QCOMPARE(child<QLabel>("progressLine")->text(), QStringLiteral("0 of 46 done"));
}

// Makes the main() with the application object that widgets need. The include after it brings in
// the generated meta-object code, which a Q_OBJECT class defined in a source file and not in a
// header requires.
QTEST_MAIN(PossessiveWindowTest)
#include "tst_d1window.moc"
