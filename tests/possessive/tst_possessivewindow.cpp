#include <QAccessible>
#include <QFrame>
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
#include "framework/mistakeline.h"
#include "framework/mistakepanel.h"
#include "framework/programtexts.h"
#include "grammar/explanation.h"
#include "grammar/mistakes.h"
#include "grammar/rulepractice.h"
#include "keymap/keymap.h"
#include "possessive/possessivewindow.h"
#include "speech/speech.h"
#include "support/exercisewindows.h"
#include "support/messageboxes.h"
#include "support/recorder.h"
#include "support/timedclick.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "ui/answerbox.h"
#include "ui/clickguard.h"
#include "ui/messageboxes.h"
#include "ui/pictures.h"
#include "ui/random.h"
#include "ui/windows.h"

using namespace possessive;
using namespace grammar;

namespace {

const QString completedText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");

using framework::Exercise;

// The form that a learner who misses the rule writes for the question, named by that rule; empty
// when the rule does not decide the question.
QString wrongFormOf(const Question& question, MistakeKind kind) {
  for (const WrongForm& wrong : ruleWrongForms(question))
    if (kindOf(wrong.rule) == kind && classifyAnswer(question, wrong.form).kind == kind)
      return wrong.form;
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(grammar::MistakeKind)

class PossessiveWindowTest : public testsupport::WindowTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensReadyToChooseInTheStandardVariant();
  void firstTryRightAnswerIsRecordedAndLeavesPlay();
  void wrongThenRightCountsOneMissAndKeepsTheNoun();
  void runCompletesAfterEveryNounInPlay_data();
  void runCompletesAfterEveryNounInPlay();
  void startWithoutAQuestionLeavesTheWindowAsItWas();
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
  void practiseRunEndsWhenItsLineSaysDone();
  void mnemonicsAreUnique();
  void rulePracticeOfALinkingVowelMistake();
  void rulePracticeOfTheOtherKindAndAnotherPerson_data();
  void rulePracticeOfTheOtherKindAndAnotherPerson();
  void nothingMovesWhileTextsChange_data();
  void nothingMovesWhileTextsChange();
  void everySentenceFitsItsRoom();
  void doubleClickOnPractiseStaysInThePractiseRun();
  void endingsOpensTheTableAndEscapeClosesIt();

 private:
  QDialog* open(Exercise exercise);
  // The sub-exercise that the window runs.
  Exercise exercise() const { return qobject_cast<PossessiveWindow*>(window.data())->exercise(); }
  // The window's variables, which outlive it.
  PossessiveState& possessiveState() const { return *state; }
  QPushButton* goToButton(Exercise destination) const;
  void goTo(Exercise destination);
  void typeAnswer(const QString& answer);
  void answer(const QString& text);
  void answerRight() { answer(possessiveState().solution); }
  QString record() const { return child<QPlainTextEdit>("record")->toPlainText(); }
  int shownPerson() const;
  // Answers right until the noun is on screen; false when it does not come.
  bool answerUntil(const QString& noun);
  QString shownNoun() const { return nounAt(possessiveState().nouns, possessiveState().nounIndex); }
  Question shownQuestion(Possession kind) const {
    return {possessiveState().nounIndex, possessiveState().person, kind};
  }
  framework::MistakePanel* panel() const { return window->findChild<framework::MistakePanel*>(); }
  // Answers every question right but one, which gets the wrong form of the rule first; the nouns
  // asked. False when no question had such a form.
  bool runWithOneMistakeOf(MistakeKind kind, Possession asked, std::set<int>& nouns);
  // A noun missed in a run, and its right form.
  struct Missed {
    QString noun;
    QString form;
  };
  // Goes on with the run to its end, missing the first noun twice and the next one once.
  std::pair<Missed, Missed> finishRunWithTwoMisses();
  // The geometry of every visible control, in window coordinates.
  QMap<QString, QRect> layoutOfControls() const;

  std::unique_ptr<PossessiveState> state = std::make_unique<PossessiveState>();
  // The windows that the test has loaded.
  ui::Windows windows;
  // What the windows that the test opens are lent, as the program lends it: a voice whose switch
  // stays off, message boxes that the test's recorder takes over, draws that the test seeds, and
  // a click guard that watches nothing.
  speech::Speech speech;
  ui::MessageBoxes messageBoxes;
  ui::Random random;
  ui::ClickGuard clickGuard;
  framework::Services services{speech, messageBoxes, random, clickGuard};
  std::unique_ptr<testsupport::Recorder> recorder;
};

void PossessiveWindowTest::init() {
  possessiveState() = PossessiveState{};
  random.seed(20240612);
  recorder = std::make_unique<testsupport::Recorder>(messageBoxes);
}

void PossessiveWindowTest::cleanup() {
  windows.unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  recorder.reset();
}

// Opens the window in the sub-exercise as the program builds it, without showing the sub-exercise
// as chosen; a stand-in chooser takes its place on Exit.
QDialog* PossessiveWindowTest::open(Exercise exercise) {
  auto* built = new PossessiveWindow(possessiveState(), services, exercise);
  testsupport::openExerciseWindow(windows, built);
  return take(built) ? built : nullptr;
}

QPushButton* PossessiveWindowTest::goToButton(Exercise destination) const {
  auto* row = window ? window->findChild<framework::GoToRow*>() : nullptr;
  return row ? row->button(destination) : nullptr;
}

void PossessiveWindowTest::goTo(Exercise destination) {
  click(goToButton(destination));
}

// Replaces the answer box's text by typing, Hungarian letters through their English keys.
void PossessiveWindowTest::typeAnswer(const QString& text) {
  auto* box = child<ui::AnswerBox>("answerBox");
  selectAll(box);
  QTest::keyClick(box, Qt::Key_Delete);
  type(box, text);
}

void PossessiveWindowTest::answer(const QString& text) {
  typeAnswer(text);
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QCoreApplication::processEvents();
}

int PossessiveWindowTest::shownPerson() const {
  const QPixmap shown = child<QLabel>("picture")->pixmap();
  if (shown.isNull()) return 0;
  for (int person = 1; person <= 6; ++person)
    if (ui::personPicture(person, window->devicePixelRatioF()).toImage() == shown.toImage())
      return person;
  return -1;
}

void PossessiveWindowTest::opensReadyToChooseInTheStandardVariant() {
  QVERIFY(open(Exercise::exercise1Plus));
  QCOMPARE(window->windowTitle(), framework::programTitle + QStringLiteral(": 1. "));
  QCOMPARE(child<QLabel>("instruction")->text(),
           QStringLiteral("Put in the correct possessive suffixes."));
  QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(child<QPushButton>("nextButton")->isDefault());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Start"));
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(child<QLabel>("plusOffer")->isVisible());
  for (const char* count : {"rightCount", "missCount", "rightCaption", "missCaption", "keyHint"})
    QVERIFY2(!child<QLabel>(count)->isVisible(), count);
  QVERIFY(child<QPlainTextEdit>("record")->isReadOnly());

  // Neither Escape nor the frame closes the window.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QVERIFY(recorder->messages.isEmpty());
}

void PossessiveWindowTest::firstTryRightAnswerIsRecordedAndLeavesPlay() {
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  PossessiveState& s = possessiveState();
  QCOMPARE(window->windowTitle(), framework::programTitle + QStringLiteral(": 1."));
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), QStringLiteral("1a."));
  QVERIFY(!child<QPushButton>("startButton")->isEnabled());
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(s.run.target, 46);
  const QString noun = nounAt(s.nouns, s.nounIndex);
  auto* box = child<ui::AnswerBox>("answerBox");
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
  QCOMPARE(s.run.rightFirstTry, 1);
  QCOMPARE(child<QLabel>("rightCount")->text(), QStringLiteral("1"));
  QCOMPARE(s.rightAfterMistake, 0);
  // The next question is on screen.
  QVERIFY(s.nounIndex != asked);
  QCOMPARE(box->text(), QStringLiteral(" ") + nounAt(s.nouns, s.nounIndex));
}

void PossessiveWindowTest::wrongThenRightCountsOneMissAndKeepsTheNoun() {
  QVERIFY(open(Exercise::exercise1Plus));
  click("startButton");
  PossessiveState& s = possessiveState();
  const int asked = s.nounIndex;
  const QString expected = s.solution;

  answer(QStringLiteral("xyz"));
  answer(QStringLiteral("xyzw"));
  QCOMPARE(recorder->beeps, 2);
  QCOMPARE(recorder->messages.size(), 2);
  QCOMPARE(recorder->last().prompt, framework::wrongAnswerText);
  QCOMPARE(recorder->last().icon, ui::MessageIcon::warning);
  QCOMPARE(recorder->last().title, framework::programTitle);
  // The question stays with what the learner typed.
  QCOMPARE(s.nounIndex, asked);
  QCOMPARE(child<ui::AnswerBox>("answerBox")->text(), QStringLiteral("xyzw"));
  QVERIFY(record().isEmpty());

  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(child<QLabel>("missCount")->text(), QStringLiteral("1"));
  QCOMPARE(s.run.rightFirstTry, 0);
  QVERIFY(child<QLabel>("rightCount")->text().isEmpty());
  QVERIFY(!s.run.answeredWrongOnce);
  QVERIFY(inPlay(s.nouns, asked));
  QCOMPARE(recorder->messages.size(), 2);

  // The next question right at the first try is no miss.
  const QString next = s.solution;
  answer(next);
  QCOMPARE(record(), expected + QStringLiteral("*; ") + next + QStringLiteral("; "));
  QCOMPARE(s.run.rightFirstTry, 1);
  QCOMPARE(s.rightAfterMistake, 1);
}

void PossessiveWindowTest::runCompletesAfterEveryNounInPlay_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<Exercise>("opened");
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("last");
  QTest::newRow("standard 1+") << false << Exercise::exercise1Plus << 46 << standardLast;
  QTest::newRow("extended 1a-f") << true << Exercise::exercise1Mixed << 185 << extendedLast;
}

void PossessiveWindowTest::runCompletesAfterEveryNounInPlay() {
  QFETCH(bool, extended);
  QFETCH(Exercise, opened);
  QFETCH(int, questions);
  QFETCH(int, last);
  QVERIFY(open(opened));
  if (extended) click("plusButton");
  click("startButton");
  PossessiveState& s = possessiveState();
  QCOMPARE(s.run.target, questions);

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
  QCOMPARE(recorder->last().icon, ui::MessageIcon::critical);
  QCOMPARE(recorder->last().title, framework::programTitle);
  QCOMPARE(s.run.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(child<QLabel>("rightCount")->text(), QString::number(questions));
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
  QTRY_VERIFY(start->hasFocus());
  QVERIFY(child<ui::AnswerBox>("answerBox")->text().isEmpty());
  QVERIFY(child<QLabel>("nounLabel")->text().isEmpty());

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
  QCOMPARE(s.run.target, questions);
  QCOMPARE(s.run.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  answerRight();
  QCOMPARE(s.run.rightFirstTry, 1);
}

// A window that runs no sub-exercise has no question to ask: Start neither begins a run nor
// spends itself.
void PossessiveWindowTest::startWithoutAQuestionLeavesTheWindowAsItWas() {
  QVERIFY(open(Exercise::exercise2));
  auto* start = child<QPushButton>("startButton");
  const bool pictureShown = child<QFrame>("pictureFrame")->isVisible();
  click(start);
  QVERIFY(start->isEnabled());
  QCOMPARE(start->text(), QStringLiteral("&Start"));
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QFrame>("pictureFrame")->isVisible(), pictureShown);
  QVERIFY(!possessiveState().run.running);
  QVERIFY(recorder->messages.isEmpty());
  QVERIFY(record().isEmpty());
}

void PossessiveWindowTest::plusShowsTheCountsAndSubExerciseChoiceHidesThem() {
  QVERIFY(open(Exercise::exercise1Mixed));
  click("plusButton");
  PossessiveState& s = possessiveState();
  QVERIFY(s.extended);
  QVERIFY(!child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("plusOffer")->isVisible());
  for (const char* count : {"rightCount", "missCount", "rightCaption", "missCaption"})
    QVERIFY2(child<QLabel>(count)->isVisible(), count);
  QTRY_VERIFY(child<QPushButton>("startButton")->hasFocus());

  click("startButton");
  QCOMPARE(s.run.target, 185);
  answer(QStringLiteral("nem"));  // a miss left open when the learner switches
  answerRight();
  answerRight();
  QCOMPARE(child<QLabel>("rightCount")->text(), QStringLiteral("1"));
  QCOMPARE(child<QLabel>("missCount")->text(), QStringLiteral("1"));
  answer(QStringLiteral("nem"));

  goTo(Exercise::exercise1c);
  QCOMPARE(exercise(), Exercise::exercise1c);
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QCOMPARE(s.run.rightFirstTry, 0);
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
  QVERIFY(!goToButton(Exercise::exercise1c)->isEnabled());
  for (const auto other :
       {Exercise::exercise1a, Exercise::exercise1b, Exercise::exercise1d, Exercise::exercise1e,
        Exercise::exercise1f, Exercise::exercise1Mixed, Exercise::exercise1Plus,
        Exercise::exercise2, Exercise::exercise3, Exercise::exercise4})
    QVERIFY(goToButton(other)->isEnabled());
  QVERIFY(record().isEmpty());
  QVERIFY(child<ui::AnswerBox>("answerBox")->text().isEmpty());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Start"));
  QCOMPARE(shownPerson(), 0);

  // The new run is standard, and the miss of the old one does not mark its first answer.
  click("startButton");
  QCOMPARE(s.run.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

void PossessiveWindowTest::subExercisesFixOrDrawThePerson_data() {
  QTest::addColumn<Exercise>("button");
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("person");
  QTest::newRow("1a") << Exercise::exercise1a << "1a." << 1;
  QTest::newRow("1b") << Exercise::exercise1b << "1b." << 2;
  QTest::newRow("1c") << Exercise::exercise1c << "1c." << 3;
  QTest::newRow("1d") << Exercise::exercise1d << "1d." << 4;
  QTest::newRow("1e") << Exercise::exercise1e << "1e." << 5;
  QTest::newRow("1f") << Exercise::exercise1f << "1f." << 6;
  QTest::newRow("1a-f") << Exercise::exercise1Mixed << "1a-f." << 0;
  QTest::newRow("1+") << Exercise::exercise1Plus << "1+." << 0;
}

void PossessiveWindowTest::subExercisesFixOrDrawThePerson() {
  QFETCH(Exercise, button);
  QFETCH(QString, label);
  QFETCH(int, person);
  QVERIFY(
      open(button == Exercise::exercise1Plus ? Exercise::exercise1Mixed : Exercise::exercise1Plus));
  goTo(button);
  QCOMPARE(exercise(), button);
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  click("startButton");
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  QSet<int> persons;
  for (int question = 0; question < 15; ++question) {
    QCOMPARE(shownPerson(), possessiveState().person);
    persons.insert(shownPerson());
    answerRight();
  }
  QVERIFY(recorder->messages.isEmpty());
  if (person != 0)
    QCOMPARE(persons, QSet<int>{person});
  else
    QVERIFY2(persons.size() >= 3, "the person is drawn anew for each question");
}

void PossessiveWindowTest::enterAnywherePressesNextOnlyWhileAQuestionShows() {
  QVERIFY(open(Exercise::exercise1Plus));
  // Before Start there is nothing to judge.
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QVERIFY(record().isEmpty());

  click("startButton");
  typeAnswer(possessiveState().solution);
  // Enter with the focus on another button still presses Next.
  auto* help = child<QPushButton>("helpButton");
  help->setFocus();
  QVERIFY(help->hasFocus());
  QTest::keyClick(help, Qt::Key_Return);
  QCOMPARE(possessiveState().run.rightFirstTry, 1);
  QVERIFY(recorder->messages.isEmpty());
}

void PossessiveWindowTest::solutionShowsTheExpectedAnswer() {
  QVERIFY(open(Exercise::exercise1Plus));
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: "));

  click("startButton");
  const QString expected = possessiveState().solution;
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
  QCOMPARE(recorder->last().icon, ui::MessageIcon::warning);
  QCOMPARE(recorder->last().title, framework::programTitle);
  QVERIFY(!possessiveState().run.answeredWrongOnce);
  // Typing what Solution showed counts as right at the first try.
  answer(expected);
  QCOMPARE(record(), expected + QStringLiteral("; "));
  QCOMPARE(possessiveState().run.rightFirstTry, 1);
}

// Alt+O is also the key of "&Options"; one press still shows the solution, and the answer typed
// after it counts as right at the first try.
void PossessiveWindowTest::oneAltOShowsTheSolution() {
  QVERIFY(open(Exercise::exercise1Mixed));
  click("startButton");
  const QString expected = possessiveState().solution;
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
  QTRY_COMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: ") + expected);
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
  QVERIFY(open(Exercise::exercise1Plus));
  click("startButton");
  const PossessiveState& s = possessiveState();
  const QString expected = s.solution;
  const qsizetype kept = keep < 0 ? expected.size() + keep : keep;
  typeAnswer(expected.left(kept) + tail);
  auto* box = child<ui::AnswerBox>("answerBox");
  testsupport::enterWrongAnswer(window, box, recorder, realBox, framework::wrongAnswerText);
  if (QTest::currentTestFailed()) return;
  QTRY_VERIFY(box->hasFocus());
  letFocusArrive(box);  // any arrival of the focus still queued runs first
  QVERIFY(s.run.answeredWrongOnce);
  if (selected) {
    QCOMPARE(box->selectionStart(), kept);
    QCOMPARE(box->selectedText(), tail);
  } else {
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), kept);
  }
  type(box, expected.mid(kept));
  QCOMPARE(box->text(), expected);
  recorder->clear();
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(record(), expected + QStringLiteral("*; "));
  QCOMPARE(s.rightAfterMistake, 1);
  QCOMPARE(s.run.rightFirstTry, 0);
}

void PossessiveWindowTest::charAndHelp() {
  QVERIFY(open(Exercise::exercise1Plus));
  click("startButton");
  auto* hint = child<QLabel>("keyHint");
  click("charButton");
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->text(), keymap::hint());
  QTRY_VERIFY(child<ui::AnswerBox>("answerBox")->hasFocus());
  click("charButton");
  QVERIFY(!hint->isVisible());

  click("helpButton");
  QCOMPARE(recorder->last().icon, ui::MessageIcon::information);
  QVERIFY(recorder->last().prompt.startsWith(
      QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press the "
                     "\"Enter\" key. Go on.\r\n\r\n")));
}

void PossessiveWindowTest::exitReturnsToTheChooserAndKeepsTheVariables() {
  QVERIFY(open(Exercise::exercise1Plus));
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  const QString expected = possessiveState().solution;
  click("exitButton");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!testsupport::isLoaded(windows, QStringLiteral("possessiveWindow")));
  QVERIFY(window.isNull());
  QWidget* chooser = testsupport::loadedWindow(windows, QStringLiteral("chooser"));
  QVERIFY(chooser && chooser->isVisible());
  QCOMPARE(possessiveState().rightAfterMistake, 1);
  QCOMPARE(possessiveState().solution, expected);
}

void PossessiveWindowTest::reopeningAfterAnExtendedRunStartsStandard() {
  QVERIFY(open(Exercise::exercise1Mixed));
  click("plusButton");
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  answer(QStringLiteral("nem"));  // a miss left open
  click("exitButton");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QVERIFY(open(Exercise::exercise1Mixed));
  PossessiveState& s = possessiveState();
  QVERIFY(!s.extended);
  QCOMPARE(s.rightAfterMistake, 0);
  QVERIFY(!s.run.answeredWrongOnce);
  QCOMPARE(s.run.rightFirstTry, 0);
  QVERIFY(child<QPushButton>("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("rightCount")->isVisible());
  QVERIFY(!child<QPushButton>("nextButton")->isEnabled());
  QVERIFY(record().isEmpty());
  click("startButton");
  QCOMPARE(s.run.target, 46);
  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), expected + QStringLiteral("; "));
}

void PossessiveWindowTest::openingForASubExerciseShowsItChosen_data() {
  QTest::addColumn<Exercise>("destination");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("instruction");
  QTest::newRow("1a-f") << Exercise::exercise1Mixed << "1a-f."
                        << "Put in the correct plural possessive suffixes. (Singular and plural)";
  QTest::newRow("1+") << Exercise::exercise1Plus << "1+."
                      << "Put in the correct (singular) possessive suffixes. (Possessor: "
                         "singular and plural)";
}

// The way the program opens this one for other windows: the sub-exercise is the window's, its
// button is the only one disabled, and its label and instruction replace those of the opening.
void PossessiveWindowTest::openingForASubExerciseShowsItChosen() {
  QFETCH(Exercise, destination);
  QFETCH(QString, label);
  QFETCH(QString, instruction);
  auto* opened = new PossessiveWindow(possessiveState(), services, destination);
  window = opened;
  testsupport::openExerciseWindow(windows, opened);
  opened->showExercise(destination);
  QVERIFY(window && window->isVisible());
  QCOMPARE(testsupport::loadedWindow(windows, PossessiveWindow::name()), window.data());
  QCOMPARE(exercise(), destination);
  QCOMPARE(child<QLabel>("subExerciseLabel")->text(), label);
  QCOMPARE(child<QLabel>("instruction")->text(), instruction);
  QVERIFY(child<QFrame>("pictureFrame")->isVisible());
  QVERIFY(!child<QLabel>("blankPicture")->isVisible());
  const auto buttons = window->findChild<framework::GoToRow*>()->findChildren<QPushButton*>();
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
  QTest::addColumn<Exercise>("destination");
  QTest::newRow("2") << Exercise::exercise2;
  QTest::newRow("3") << Exercise::exercise3;
  QTest::newRow("4") << Exercise::exercise4;
}

// The go-to buttons of the other exercises ask the program to go there and change nothing here.
void PossessiveWindowTest::otherExercisesAreRequested() {
  QFETCH(Exercise, destination);
  QVERIFY(open(Exercise::exercise1Plus));
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window.data()),
                      &framework::ExerciseWindow::goToRequested);
  goTo(destination);
  QCOMPARE(requests.size(), 1);
  QCOMPARE(requests.first().first().value<Exercise>(), destination);
  QCOMPARE(exercise(), Exercise::exercise1Plus);
  QVERIFY(goToButton(destination)->isEnabled());
}

bool PossessiveWindowTest::answerUntil(const QString& noun) {
  for (int step = 0; step <= standardLast && shownNoun() != noun; ++step) answerRight();
  return shownNoun() == noun;
}

void PossessiveWindowTest::mistakeLineNamesTheMistake_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line");
  QTest::newRow("accent slip") << "házaím"
                               << "Accent in házaím: í → i.";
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
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  QVERIFY(answerUntil(QStringLiteral("ház")));
  auto* mistake = child<QLabel>("mistakeLine");
  QVERIFY(mistake->text().isEmpty());

  recorder->onMessage = [mistake](const testsupport::Message&) {
    // The line speaks once the message is closed, not over it.
    QVERIFY(mistake->text().isEmpty());
  };
  answer(typed);
  recorder->onMessage = {};
  QCOMPARE(recorder->last().prompt, framework::wrongAnswerText);
  QCOMPARE(mistake->text(), line);
  QVERIFY(QAccessible::queryAccessibleInterface(mistake)->text(QAccessible::Name).endsWith(line));
  QVERIFY(mistake->isVisible());

  answerRight();
  QVERIFY(shownNoun() != QStringLiteral("ház"));
  QVERIFY(mistake->text().isEmpty());
  // A sub-exercise choice clears it too.
  answer(possessiveState().solution.chopped(2) + QStringLiteral("ím"));
  QVERIFY(mistake->text().startsWith(QStringLiteral("Accent in ")));
  goTo(Exercise::exercise1b);
  QVERIFY(mistake->text().isEmpty());
}

void PossessiveWindowTest::howIsItBuiltExplainsAndCountsNothing_data() {
  QTest::addColumn<Exercise>("subExercise");
  QTest::addColumn<Possession>("kind");
  QTest::newRow("1a, plural possession") << Exercise::exercise1a << Possession::plural;
  QTest::newRow("1+, singular possession") << Exercise::exercise1Plus << Possession::singular;
}

// Alt+W shows how the form of the question on screen is built; the record, the counts and the
// question stay, and an answer typed after it still counts as right at the first try.
void PossessiveWindowTest::howIsItBuiltExplainsAndCountsNothing() {
  QFETCH(Exercise, subExercise);
  QFETCH(Possession, kind);
  QVERIFY(open(subExercise == Exercise::exercise1Plus ? Exercise::exercise1Mixed
                                                      : Exercise::exercise1Plus));
  goTo(subExercise);
  auto* how = child<QPushButton>("howButton");
  QVERIFY(!how->isEnabled());

  // No other command of the window, nor its menu, uses the key.
  QStringList captions = {window->findChild<QMenuBar*>()->actions().first()->text()};
  for (const auto* button : window->findChildren<QAbstractButton*>()) captions << button->text();
  QCOMPARE(captions.filter(QStringLiteral("&w"), Qt::CaseInsensitive),
           QStringList{QStringLiteral("Ho&w is it built?")});

  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  const PossessiveState& s = possessiveState();
  const Question asked{s.nounIndex, s.person, kind};
  const QString recordBefore = record();
  recorder->clear();
  auto* box = child<ui::AnswerBox>("answerBox");
  QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
  QTRY_COMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, howIsItBuilt(asked));
  QVERIFY(recorder->last().prompt.contains(shownNoun()));
  QCOMPARE(recorder->last().icon, ui::MessageIcon::information);
  QCOMPARE(recorder->last().title, framework::programTitle);
  QCOMPARE(recorder->beeps, 0);
  QTRY_COMPARE(QApplication::focusWidget(), box);
  QCOMPARE(record(), recordBefore);
  QCOMPARE(s.run.rightFirstTry, 0);
  QCOMPARE(s.rightAfterMistake, 1);
  QVERIFY(!s.run.answeredWrongOnce);
  QCOMPARE(s.nounIndex, asked.nounIndex);

  const QString expected = s.solution;
  answerRight();
  QCOMPARE(record(), recordBefore + expected + QStringLiteral("; "));
  QCOMPARE(s.run.rightFirstTry, 1);
}

void PossessiveWindowTest::solutionNamesTheOtherRightForms_data() {
  QTest::addColumn<QString>("noun");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("bicikli") << "bicikli"
                           << "The correct solution is: biciklijeim\nAlso right: bicikliim.";
  QTest::newRow("ház") << "ház"
                       << "The correct solution is: házaim";
}

void PossessiveWindowTest::solutionNamesTheOtherRightForms() {
  QFETCH(QString, noun);
  QFETCH(QString, prompt);
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  QVERIFY(answerUntil(noun));
  click("solutionButton");
  QCOMPARE(recorder->last().prompt, prompt);
  QVERIFY(!possessiveState().run.answeredWrongOnce);
  // The last form that Solution names is taken as right at the first try.
  const QString named = prompt.split(u' ').last().remove(u'.');
  answer(named);
  QCOMPARE(recorder->messages.size(), 1);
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
  QTest::newRow("a wrong answer alone") << false << "w"
                                        << "0 of 46 done";
  QTest::newRow("right after a mistake") << false << "wr"
                                         << "0 of 46 done, 1 to repeat";
  QTest::newRow("two to repeat") << false << "wwrrwr"
                                 << "1 of 46 done, 2 to repeat";
  QTest::newRow("extended, to repeat") << true << "rwr"
                                       << "1 of 185 done, 1 to repeat";
  QTest::newRow("repeated noun right at last") << false << "wre"
                                               << "46 of 46 done";
}

// Where the run stands, after each judgment, for screen readers too; hidden by a sub-exercise
// choice until the next Start.
void PossessiveWindowTest::progressLine() {
  QFETCH(bool, extended);
  QFETCH(QString, steps);
  QFETCH(QString, line);
  QVERIFY(open(Exercise::exercise1Mixed));
  auto* progress = child<QLabel>("progressLine");
  QVERIFY(!progress->isVisible());
  if (extended) click("plusButton");
  click("startButton");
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
  goTo(Exercise::exercise1c);
  QVERIFY(!progress->isVisible());
}

void PossessiveWindowTest::picturesHaveCaptions_data() {
  QTest::addColumn<Exercise>("subExercise");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  QTest::newRow("1a") << Exercise::exercise1a << "én: my"
                      << "Possessor: singular 1st person (én: my)";
  QTest::newRow("1b") << Exercise::exercise1b << "te: your"
                      << "Possessor: singular 2nd person (te: your)";
  QTest::newRow("1c") << Exercise::exercise1c << "ő: his/her"
                      << "Possessor: singular 3rd person (ő: his/her)";
  QTest::newRow("1d") << Exercise::exercise1d << "mi: our"
                      << "Possessor: plural 1st person (mi: our)";
  QTest::newRow("1e") << Exercise::exercise1e << "ti: your (plural)"
                      << "Possessor: plural 2nd person (ti: your (plural))";
  QTest::newRow("1f") << Exercise::exercise1f << "ők: their"
                      << "Possessor: plural 3rd person (ők: their)";
}

// Each possessor picture has its caption beside it, whole, and in what screen readers say of the
// picture and of the caption.
void PossessiveWindowTest::picturesHaveCaptions() {
  QFETCH(Exercise, subExercise);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(subExercise);
  auto* captionLabel = child<QLabel>("pictureCaption");
  QVERIFY(captionLabel->text().isEmpty());
  click("startButton");
  QCOMPARE(captionLabel->text(), caption);
  QVERIFY(captionLabel->isVisible());
  QVERIFY(captionLabel->fontMetrics().horizontalAdvance(caption) <= captionLabel->width());
  const QRect captionRect(captionLabel->mapTo(window, QPoint()), captionLabel->size());
  for (const char* neighbour : {"answerBox", "picture"}) {
    auto* other = child<QWidget>(neighbour);
    QVERIFY2(!captionRect.intersects(QRect(other->mapTo(window, QPoint()), other->size())),
             neighbour);
  }
  QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>("picture"))->text(QAccessible::Name),
           name);
  QVERIFY(QAccessible::queryAccessibleInterface(captionLabel)
              ->text(QAccessible::Name)
              .endsWith(caption));
  // The caption goes with the picture when a sub-exercise is chosen.
  goTo(subExercise == Exercise::exercise1a ? Exercise::exercise1b : Exercise::exercise1a);
  QVERIFY(captionLabel->text().isEmpty());
}

std::pair<PossessiveWindowTest::Missed, PossessiveWindowTest::Missed>
PossessiveWindowTest::finishRunWithTwoMisses() {
  PossessiveState& s = possessiveState();
  const Missed first{shownNoun(), s.solution};
  answer(QStringLiteral("nem"));
  answer(QStringLiteral("rossz"));
  answerRight();
  const Missed second{shownNoun(), s.solution};
  answer(QStringLiteral("xyz"));
  answerRight();
  while (recorder->last().prompt != completedText) answerRight();
  return {first, second};
}

// A run with planned mistakes: the list at its end, most tries first; practising asks the missed
// questions in the list's order, and asks again before it ends what it missed itself. The list
// stays in its place, empty and saying so, while a run goes.
void PossessiveWindowTest::mistakesAndPractiseRun() {
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  auto* list = child<QPlainTextEdit>("mistakeList");
  auto* practise = child<QPushButton>("practiseButton");
  QVERIFY(child<QWidget>("mistakePanel")->isVisible());
  QVERIFY(list->placeholderText().contains(QStringLiteral("listed here")));
  QVERIFY(!practise->isEnabled());
  const auto [first, second] = finishRunWithTwoMisses();
  QVERIFY(practise->isEnabled());
  // The first noun had two misses, a right answer and its right answer at the first try later.
  const QString asked = QStringLiteral(", én (my), plural possession: ");
  QCOMPARE(list->toPlainText(), first.noun + asked + QStringLiteral("nem, rossz → ") + first.form +
                                    QStringLiteral(", 4 tries\n") + second.noun + asked +
                                    QStringLiteral("xyz → ") + second.form +
                                    QStringLiteral(", 3 tries"));

  recorder->clear();
  QTest::mouseClick(practise, Qt::LeftButton);
  QVERIFY(list->toPlainText().isEmpty() && !practise->isEnabled());
  QVERIFY(record().isEmpty());
  QVERIFY(!child<QPushButton>("startButton")->isEnabled());
  QCOMPARE(progressText(), QStringLiteral("0 of 2 done"));
  QCOMPARE(shownNoun(), first.noun);
  QCOMPARE(shownPerson(), 1);
  answerRight();
  QCOMPARE(shownNoun(), second.noun);
  answer(QStringLiteral("abc"));
  answerRight();
  // The question missed in the practise run comes again before the run ends.
  QCOMPARE(progressText(), QStringLiteral("1 of 2 done, 1 to repeat"));
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(shownNoun(), second.noun);
  answerRight();
  QCOMPARE(recorder->last().prompt, completedText);
  QCOMPARE(progressText(), QStringLiteral("2 of 2 done"));
  QCOMPARE(record(), first.form + QStringLiteral("; ") + second.form + QStringLiteral("*; ") +
                         second.form + QStringLiteral("; "));
  QCOMPARE(list->toPlainText(),
           second.noun + asked + QStringLiteral("abc → ") + second.form + ", 3 tries");

  // A practise run without mistakes ends with an empty list.
  recorder->clear();
  QTest::mouseClick(practise, Qt::LeftButton);
  QCOMPARE(shownNoun(), second.noun);
  answerRight();
  QCOMPARE(recorder->messages.size(), 1);
  QVERIFY(list->toPlainText().isEmpty() && !practise->isEnabled());
  QCOMPARE(child<QPushButton>("startButton")->text(), QStringLiteral("&Restart"));
  // A Restart after practising is an ordinary run again.
  click("startButton");
  QCOMPARE(possessiveState().run.target, 46);
  QCOMPARE(progressText(), QStringLiteral("0 of 46 done"));
}

// Practising questions that are all missed again: each comes back until it is right at the first
// try, and the run ends only when its progress line says that all are done.
void PossessiveWindowTest::practiseRunEndsWhenItsLineSaysDone() {
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1c);
  click("startButton");
  QSet<QString> missed;
  while (missed.size() < 4) {
    if (!missed.contains(shownNoun())) {
      missed.insert(shownNoun());
      answer(QStringLiteral("nem"));
    }
    answerRight();
  }
  while (recorder->last().prompt != completedText) answerRight();
  recorder->clear();
  click("practiseButton");
  auto* progress = child<QLabel>("progressLine");
  QCOMPARE(progress->text(), QStringLiteral("0 of 4 done"));
  // Every answer of the first round wrong, then right.
  for (int question = 0; question < 4; ++question) {
    answer(QStringLiteral("nem"));
    answerRight();
  }
  QCOMPARE(progress->text(), QStringLiteral("0 of 4 done, 4 to repeat"));
  QVERIFY(recorder->last().prompt != completedText);
  while (recorder->last().prompt != completedText && recorder->messages.size() < 20) answerRight();
  QCOMPARE(recorder->last().prompt, completedText);
  QCOMPARE(progress->text(), QStringLiteral("4 of 4 done"));
}

// Keys, captions and names of the window: each mnemonic is used once in the window.
void PossessiveWindowTest::mnemonicsAreUnique() {
  QVERIFY(open(Exercise::exercise1Mixed));
  QStringList keys;
  for (QAction* action : window->findChild<QMenuBar*>()->actions()) keys << action->text();
  for (const auto* button : window->findChildren<QAbstractButton*>()) keys << button->text();
  for (const auto* label : window->findChildren<QLabel*>())
    if (label->buddy()) keys << label->text();
  QMap<QChar, QStringList> byKey;
  for (const QString& caption : keys) {
    const qsizetype at = caption.indexOf(u'&');
    if (at >= 0 && at + 1 < caption.size()) byKey[caption.at(at + 1).toLower()] << caption;
  }
  // "S&olution" shares its key with "&Options" on purpose: one press shows the solution.
  QCOMPARE(byKey.value(u'o'), QStringList({"&Options", "S&olution"}));
  byKey.remove(u'o');
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QStringLiteral(", "))));
  QCOMPARE(byKey.value(u'd'), QStringList{QStringLiteral("En&dings")});
}

bool PossessiveWindowTest::runWithOneMistakeOf(MistakeKind kind, Possession asked,
                                               std::set<int>& nouns) {
  bool missed = false;
  for (int step = 0; recorder->last().prompt != completedText && step < 200; ++step) {
    nouns.insert(possessiveState().nounIndex);
    const Question question = shownQuestion(asked);
    const QString wrong = missed ? QString() : wrongFormOf(question, kind);
    if (!wrong.isEmpty()) {
      answer(wrong);
      missed = true;
      if (mistakeText() != grammar::mistakeLine(question, classifyAnswer(question, wrong)))
        return false;
    }
    answerRight();
  }
  return missed && recorder->last().prompt == completedText;
}

// A run with one linking-vowel mistake ends with "Linking vowel: 1"; its rule practice asks ten
// new nouns in cells where the linking vowel decides, with the rule above the question, judges
// and names mistakes as usual, and ends with its own list and its own rule practice.
void PossessiveWindowTest::rulePracticeOfALinkingVowelMistake() {
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  std::set<int> askedInRun;
  QVERIFY(runWithOneMistakeOf(MistakeKind::linkingVowel, Possession::plural, askedInRun));
  std::vector<QPushButton*> rules = panel()->ruleButtons();
  QCOMPARE(rules.size(), std::size_t{1});
  QCOMPARE(rules.front()->text(), QStringLiteral("Linking vowel: 1"));
  QVERIFY(rules.front()->isVisible());
  QVERIFY(panel()->copiedText().endsWith(QStringLiteral("\n\nRules missed: Linking vowel: 1")));

  recorder->clear();
  QTest::mouseClick(rules.front(), Qt::LeftButton);
  auto* ruleLine = child<QLabel>("ruleLine");
  auto* instruction = child<QLabel>("instruction");
  QVERIFY(ruleLine->isVisible());
  QCOMPARE(ruleLine->text(), ruleSentence(MistakeKind::linkingVowel, Possession::plural));
  QCOMPARE(instruction->text(),
           QStringLiteral("Rule practice on new nouns. Several things owned: put in the correct "
                          "plural possessive suffixes. (Possessor: singular 1st person)"));
  QCOMPARE(progressText(), QStringLiteral("0 of 10 done"));
  QVERIFY(panel()->ruleButtons().empty());
  std::set<int> askedInPractice;
  QVERIFY(runWithOneMistakeOf(MistakeKind::linkingVowel, Possession::plural, askedInPractice));
  QCOMPARE(askedInPractice.size(), std::size_t{10});
  for (const int noun : askedInPractice) {
    QVERIFY2(askedInRun.count(noun) == 0, qPrintable(nounOf(Question{noun, 1})));
    QVERIFY(ruleDecides(MistakeKind::linkingVowel, Question{noun, 1, Possession::plural}));
  }
  QCOMPARE(progressText(), QStringLiteral("10 of 10 done"));
  QCOMPARE(std::count_if(recorder->messages.begin(), recorder->messages.end(),
                         [](const testsupport::Message& m) { return m.prompt == completedText; }),
           1);
  // The run is over: the sub-exercise's own instruction is back, the rule line has gone.
  QVERIFY(!ruleLine->isVisible());
  QCOMPARE(instruction->text(),
           QString::fromUtf8(subExerciseFor(Exercise::exercise1a)->instruction));
  rules = panel()->ruleButtons();
  QCOMPARE(rules.size(), std::size_t{1});
  QCOMPARE(rules.front()->text(), QStringLiteral("Linking vowel: 1"));

  // Its own rule practice asks none of its nouns again.
  QTest::mouseClick(rules.front(), Qt::LeftButton);
  for (int question = 0; question < 10; ++question) {
    QVERIFY(askedInPractice.count(possessiveState().nounIndex) == 0);
    answerRight();
  }
  QCOMPARE(recorder->last().prompt, completedText);
}

void PossessiveWindowTest::rulePracticeOfTheOtherKindAndAnotherPerson_data() {
  QTest::addColumn<MistakeKind>("kind");
  QTest::addColumn<Exercise>("subExercise");
  QTest::addColumn<Possession>("asked");
  QTest::newRow("the other kind in 1+")
      << MistakeKind::otherKind << Exercise::exercise1Plus << Possession::singular;
  QTest::newRow("another person in 1b")
      << MistakeKind::otherPerson << Exercise::exercise1b << Possession::plural;
}

// The other kind asks singular and plural possession in turn, each question saying which; another
// person asks each noun for two persons in a row.
void PossessiveWindowTest::rulePracticeOfTheOtherKindAndAnotherPerson() {
  QFETCH(MistakeKind, kind);
  QFETCH(Exercise, subExercise);
  QFETCH(Possession, asked);
  QVERIFY(open(subExercise == Exercise::exercise1Plus ? Exercise::exercise1Mixed
                                                      : Exercise::exercise1Plus));
  goTo(subExercise);
  click("startButton");
  const Question first = shownQuestion(asked);
  const Possession other = asked == Possession::plural ? Possession::singular : Possession::plural;
  answer(kind == MistakeKind::otherKind
             ? acceptedAnswers(Question{first.nounIndex, first.person, other}).value(0)
             : acceptedAnswers(Question{first.nounIndex, first.person % 6 + 1, asked}).value(0));
  while (recorder->last().prompt != completedText) answerRight();
  const std::vector<QPushButton*> rules = panel()->ruleButtons();
  QCOMPARE(rules.size(), std::size_t{1});
  QCOMPARE(rules.front()->text(), ruleLabel(kind) + QStringLiteral(": 1"));
  QTest::mouseClick(rules.front(), Qt::LeftButton);
  QCOMPARE(child<QLabel>("ruleLine")->text(), ruleSentence(kind, asked));
  auto* instruction = child<QLabel>("instruction");
  int previousNoun = -1;
  int previousPerson = 0;
  for (int question = 0; question < 10; ++question) {
    const PossessiveState& s = possessiveState();
    if (kind == MistakeKind::otherKind) {
      const bool singular = question % 2 == 0;
      QVERIFY(instruction->text().contains(singular ? QStringLiteral("One thing owned")
                                                    : QStringLiteral("Several things owned")));
      QCOMPARE(s.solution, acceptedAnswers(shownQuestion(singular ? asked : other)).value(0));
    } else {
      QVERIFY(instruction->text().endsWith(QStringLiteral("(Possessor: as the picture shows)")));
      QCOMPARE(shownPerson(), s.person);
    }
    if (kind == MistakeKind::otherPerson && question % 2 == 1) {
      QCOMPARE(s.nounIndex, previousNoun);
      QVERIFY(s.person != previousPerson);
    }
    previousNoun = s.nounIndex;
    previousPerson = s.person;
    QVERIFY(instruction->heightForWidth(instruction->width()) <= instruction->height());
    answerRight();
  }
  QCOMPARE(recorder->last().prompt, completedText);
}

QMap<QString, QRect> PossessiveWindowTest::layoutOfControls() const {
  QMap<QString, QRect> places;
  for (const QWidget* control : window->findChildren<QWidget*>())
    if (control->isVisible() && !control->objectName().isEmpty() &&
        !control->objectName().startsWith(QStringLiteral("qt_")))
      places.insert(control->objectName(),
                    QRect(control->mapTo(window, QPoint()), control->size()));
  return places;
}

void PossessiveWindowTest::nothingMovesWhileTextsChange_data() {
  QTest::addColumn<bool>("extended");
  QTest::newRow("standard") << false;
  QTest::newRow("extended") << true;
}

// A wrong-answer line of two lines, progress texts with nouns to repeat, the list at the end of a
// run and a rule practice run: the window keeps its size and every control its place; the progress
// text stays clear of the counts.
void PossessiveWindowTest::nothingMovesWhileTextsChange() {
  QFETCH(bool, extended);
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1Plus);
  if (extended) click("plusButton");
  click("startButton");
  const QSize size = window->size();
  const QMap<QString, QRect> places = layoutOfControls();
  auto* progress = child<QLabel>("progressLine");
  auto* line = child<QLabel>("mistakeLine");
  const auto unmoved = [&](const char* when) {
    QCOMPARE(window->size(), size);
    const QMap<QString, QRect> now = layoutOfControls();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
      if (places.contains(it.key()))
        QVERIFY2(places.value(it.key()) == it.value(), qPrintable(when + (" " + it.key())));
    QVERIFY(progress->fontMetrics().horizontalAdvance(progress->text()) <= progress->width());
    QVERIFY(!QRect(progress->mapTo(window, QPoint()), progress->size())
                 .intersects(QRect(child<QLabel>("rightCaption")->mapTo(window, QPoint()),
                                   child<QLabel>("rightCaption")->size())));
    QVERIFY(line->heightForWidth(line->width()) <= line->height());
  };
  for (int repeat = 0; repeat < 2; ++repeat) {
    // Another kind's form: a sentence that takes two lines.
    const Question question = shownQuestion(Possession::singular);
    answer(acceptedAnswers(Question{question.nounIndex, question.person, Possession::plural})
               .value(0));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) > line->width());
    unmoved("after a two-line mistake line");
    answerRight();
  }
  QVERIFY(progress->text().endsWith(QStringLiteral("2 to repeat")));
  unmoved("with nouns to repeat");
  while (recorder->last().prompt != completedText) answerRight();
  unmoved("with the list of mistakes");
  QTest::mouseClick(panel()->ruleButtons().front(), Qt::LeftButton);
  QVERIFY(child<QLabel>("ruleLine")->isVisible());
  unmoved("in a rule practice run");
}

// Over the whole bank, every sentence that names a mistake of a rule, another person or the other
// kind fits the room of the wrong-answer line, and every rule fits the rule line.
void PossessiveWindowTest::everySentenceFitsItsRoom() {
  QVERIFY(open(Exercise::exercise1Mixed));
  auto* line = child<QLabel>("mistakeLine");
  QSet<QString> sentences;
  for (const Question& question : everyQuestion()) {
    for (const WrongForm& wrong : ruleWrongForms(question)) {
      Mistake mistake;
      mistake.kind = kindOf(wrong.rule);
      mistake.answer = wrong.form;
      mistake.rule = wrong.rule;
      sentences.insert(grammar::mistakeLine(question, mistake));
    }
    for (int person = 1; person <= 6; ++person) {
      Mistake mistake;
      mistake.kind = person == question.person ? MistakeKind::otherKind : MistakeKind::otherPerson;
      mistake.answerPerson = person;
      const Possession kind = person != question.person             ? question.kind
                              : question.kind == Possession::plural ? Possession::singular
                                                                    : Possession::plural;
      mistake.answer = acceptedAnswers(Question{question.nounIndex, person, kind}).value(0);
      sentences.insert(grammar::mistakeLine(question, mistake));
    }
  }
  const auto fits = [](const QLabel* label, const QString& sentence) {
    const QRect room = label->contentsRect();
    return label->fontMetrics()
               .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, sentence)
               .height() <= room.height();
  };
  int twoLines = 0;
  for (const QString& sentence : sentences) {
    QVERIFY2(fits(line, sentence), qPrintable(sentence));
    if (line->fontMetrics().horizontalAdvance(sentence) > line->width()) ++twoLines;
  }
  QVERIFY(twoLines > 0);
  auto* rule = child<QLabel>("ruleLine");
  for (const MistakeKind kind : practisedKinds)
    for (const Possession asked : {Possession::singular, Possession::plural})
      QVERIFY2(fits(rule, ruleSentence(kind, asked)), qPrintable(ruleSentence(kind, asked)));
}

// The two clicks of a double-click on "Practise these again": the first starts the practise run;
// nothing moves, so the second lands where the command was and starts or sets nothing else.
void PossessiveWindowTest::doubleClickOnPractiseStaysInThePractiseRun() {
  QVERIFY(open(Exercise::exercise1Mixed));
  goTo(Exercise::exercise1a);
  click("startButton");
  answer(QStringLiteral("nem"));
  answerRight();
  while (recorder->last().prompt != completedText) answerRight();
  auto* practise = child<QPushButton>("practiseButton");
  const QPoint spot = practise->mapToGlobal(practise->rect().center());
  const QSize size = window->size();
  testsupport::clickAt(practise, 1000);
  QCOMPARE(window->size(), size);
  QWidget* second = QApplication::widgetAt(spot);
  QCOMPARE(second, practise);
  testsupport::clickAt(second, 1100);
  QCoreApplication::processEvents();
  PossessiveState& s = possessiveState();
  QVERIFY(!s.extended);
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
  QCOMPARE(progressText(), QStringLiteral("0 of 1 done"));
}

// Alt+D opens the table of endings over the window; Escape closes it and the exercise goes on.
void PossessiveWindowTest::endingsOpensTheTableAndEscapeClosesIt() {
  QVERIFY(open(Exercise::exercise1Plus));
  click("startButton");
  QTest::keyClick(child<ui::AnswerBox>("answerBox"), Qt::Key_D, Qt::AltModifier);
  QDialog* endings = nullptr;
  QTRY_VERIFY((endings = window->findChild<QDialog*>(QStringLiteral("endingsWindow"))) &&
              endings->isVisible());
  // The table takes the keys.
  QTRY_COMPARE(QApplication::activeWindow(), endings);
  QCOMPARE(QApplication::focusWidget(),
           endings->findChild<QWidget*>(QStringLiteral("endingsTable")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("endingsWindow")));
  QVERIFY(window->isVisible());
  QVERIFY(recorder->messages.isEmpty());
  QVERIFY(child<QPushButton>("nextButton")->isEnabled());
}

QTEST_MAIN(PossessiveWindowTest)
#include "tst_possessivewindow.moc"
