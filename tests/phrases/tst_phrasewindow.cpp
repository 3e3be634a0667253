/*
 * Drives the phrase window as a learner would, by clicks and key presses on controls found by
 * object name, and reads the result from the controls and from the PhraseState that the window
 * works on. Before each test the state is replaced and the random draw seeded; open then builds a
 * window and hands it to the loader, and cleanup unloads it. Message boxes go to a Recorder, which
 * a test creates before it does anything that may bring up a message. The tests cover the opening,
 * the random verb run and the ordered family runs, the record, mistakes and practise runs, and a
 * layout that must stay still.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <memory>
#include <set>

#include "framework/gotorow.h"
#include "framework/mistakeline.h"
#include "framework/programtexts.h"
#include "keymap/keymap.h"
#include "phrases/phrasewindow.h"
#include "speech/speech.h"
#include "support/exercisewindows.h"
#include "support/messageboxes.h"
#include "support/recorder.h"
#include "support/slipnamer.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "ui/answerbox.h"
#include "ui/clickguard.h"
#include "ui/messageboxes.h"
#include "ui/random.h"
#include "ui/windows.h"

using framework::Exercise;

namespace {

// The message that closes an ordinary, an extended and a practise run alike. The tests compare the
// last recorded message with it to tell that a run has ended.
const QString accomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");

// The entries of each verb label of the verb row.
const std::map<int, std::set<int>> entriesOfVerb{{0, {5}}, {1, {2}},    {2, {1, 8}}, {3, {7}},
                                                 {4, {3}}, {5, {0, 4}}, {6, {6}}};

}  // namespace

// The base class supplies the window pointer and the helpers that are called here without being
// declared, such as child, click, button and take. They search the current window, so they work
// only after open has succeeded.
class PhraseWindowTest : public testsupport::WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opening_data();
  void opening();
  void openingForgetsTheLastVisit();
  void escapeClosesNothingButTheFrameDoes();
  void nextAndSolutionWaitForStart();
  void enterOnStartBeginsARun();
  void exercise3AsksEachEntryOnce_data();
  void exercise3AsksEachEntryOnce();
  void verbRowMarksDoneVerbs_data();
  void verbRowMarksDoneVerbs();
  void exercise4AsksInOrder();
  void finishedRecord_data();
  void finishedRecord();
  void familyAlternatives_data();
  void familyAlternatives();
  void solutionShowsTheListedAnswer();
  void answerForms_data();
  void answerForms();
  void switchingToExercise4MidRun();
  void extendedVariant();
  void plusChoiceIsLost_data();
  void plusChoiceIsLost();
  void runStopsAtItsLastEntry_data();
  void runStopsAtItsLastEntry();
  void drawEndsWhenNothingIsLeft();
  void caretRules();
  void wrongPartIsSelected_data();
  void wrongPartIsSelected();
  void commonCommands();
  void openingForAnExercise_data();
  void openingForAnExercise();
  void otherExercisesAreRequested_data();
  void otherExercisesAreRequested();
  void progressLine_data();
  void progressLine();
  void mistakeLine_data();
  void mistakeLine();
  void mistakesAndPractiseRun();
  void firstPersonSignIsNamed();
  void wordBank();
  void parentsInLawInBankAndLine_data();
  void parentsInLawInBankAndLine();
  void practiseRunEndsWhenAllAreRight_data();
  void practiseRunEndsWhenAllAreRight();
  void nothingMovesWhileTextsChange();

 private:
  // Opens the window for exercise 3 or 4 by its number.
  QWidget* open(int number);
  // The exercise that the window runs.
  Exercise exercise() const {
    // The cast result is used without a check, so call this only while a phrase window is open.
    return qobject_cast<phrases::PhraseWindow*>(window.data())->exercise();
  }
  // The window's variables, which outlive it.
  phrases::PhraseState& phraseState() const { return *state; }
  ui::AnswerBox* answerBox() const { return child<ui::AnswerBox>("answerBox"); }
  QTextEdit* record() const { return child<QTextEdit>("record"); }
  QPushButton* goToButton(Exercise destination) const {
    return child<framework::GoToRow>("goToRow")->button(destination);
  }
  void goTo(Exercise destination) { click(goToButton(destination)); }
  // Used for text with Hungarian letters. answerForms bypasses it on purpose for its row of plain
  // ASCII keys, which has to pass through the key map.
  void type(const QString& text) { typeLetters(answerBox(), text); }
  void answer(const QString& text);
  // Reads the answer that the current question expects and submits it, so a run must have been
  // started. The text is typed into the box as it stands: after a wrong answer, select or clear
  // the old text first or use retype.
  void answerRight() { answer(phraseState().expectedAnswer()); }
  void answerUntil(int entry);
  void retype(const QString& text);
  QString bankText() const { return textOf("wordBank"); }
  testsupport::Places placesOfControls() const;
  QColor verbColour(int label) const;
  QStringList recordLines() const;

  // Held by pointer so that the const accessor can hand out a changeable reference. It is declared
  // before the window loader and therefore destroyed after it, so the state outlives any window
  // that still refers to it.
  std::unique_ptr<phrases::PhraseState> state = std::make_unique<phrases::PhraseState>();
  // The windows that the test has loaded.
  ui::Windows windows;
  // What the windows that the test opens are lent, as the program lends it: a voice whose switch
  // stays off, message boxes that the test's recorder takes over, draws that the test seeds, and
  // a click guard that watches nothing.
  speech::Speech speech;
  ui::MessageBoxes messageBoxes;
  // init seeds this with 1 before each test and each row, so the order of the draws is repeatable.
  // Tests that need another order seed it again before Start.
  ui::Random random;
  ui::ClickGuard clickGuard;
  // Built from the four members above it, so it has to stay declared after them.
  framework::Services services{speech, messageBoxes, random, clickGuard};
};

void PhraseWindowTest::initTestCase() {
  // The program's own font, which the layout is measured in.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

void PhraseWindowTest::init() {
  // Assigns a new value to the same object instead of allocating another, so references to the
  // state remain good while leftovers of the previous test disappear.
  phraseState() = phrases::PhraseState{};
  random.seed(1);
}

void PhraseWindowTest::cleanup() {
  // The order matters: unloading comes first, then the deletions that it leaves in the event queue
  // are carried out. QTest does not return to an event loop between tests by itself, so without
  // the explicit call an old window could still exist when the next one opens.
  windows.unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window = nullptr;
}

// Any number other than 3 opens exercise 4. The new window goes to the loader, and take makes it
// the one that the helpers search. A null result means that it did not come up, which is why
// callers wrap the call in QVERIFY.
QWidget* PhraseWindowTest::open(int number) {
  auto* built = new phrases::PhraseWindow(phraseState(), services,
                                          number == 3 ? Exercise::exercise3 : Exercise::exercise4);
  // The texts that the mistake line tests expect depend on this namer: a slip in case or accent
  // gets a sentence, while a different word such as "fiam" gets none.
  built->setMistakeNamer(testsupport::nameSlipsOnly);
  testsupport::openExerciseWindow(windows, built);
  return take(built) ? window : nullptr;
}

// Types at the caret or over the selection and presses Enter, without emptying the box first.
// wrongPartIsSelected relies on this to replace only the part that is selected.
void PhraseWindowTest::answer(const QString& text) {
  type(text);
  QTest::keyClick(answerBox(), Qt::Key_Return);
}

// Answers exercise-3 questions right until the entry is on screen.
void PhraseWindowTest::answerUntil(int entry) {
  // The draw is random, so the wanted entry may come at any place in the run. Nine steps cover a
  // whole run, and the limit keeps the loop from going on if the entry never appears; callers
  // check the question afterwards.
  for (int step = 0; step < 9 && phraseState().run->question != entry; ++step) answerRight();
}

// Types the text over what the answer box holds and presses Enter.
void PhraseWindowTest::retype(const QString& text) {
  // Selecting everything is needed because a wrong answer stays in the box with only its wrong
  // part selected, and typing would replace just that part.
  QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
  answer(text);
}

// Where the controls stand in the window, and the window's own size.
testsupport::Places PhraseWindowTest::placesOfControls() const {
  // The verb labels and the first-person sign are left out. The place of the mistake list is
  // measured instead of the caption and the panel, which take turns being visible in it.
  return placesOf(QStringList{
      "instruction", "progressLine", "record", "cue", "beginningBox", "answerBox", "endingBox",
      "mistakeLine", "wordBankButton", "wordBank", "startButton", "nextButton", "solutionButton",
      "plusButton", "plusHint", "mistakeListPlace", "goToRow", "helpButton", "exitButton"});
}

QColor PhraseWindowTest::verbColour(int label) const {
  // A missing label gives an invalid colour, which equals neither of the two greys, so the
  // comparison in the test fails and names the line instead of crashing.
  const auto* verb = child<QLabel>(QStringLiteral("verb_%1").arg(label).toLatin1().constData());
  return verb ? verb->palette().color(QPalette::Window) : QColor();
}

QStringList PhraseWindowTest::recordLines() const {
  // Empty parts are dropped because each entry ends with a line break, which would otherwise add
  // an empty last line. This suits exercise 3 and the extended variant; the ordinary exercise 4
  // writes a single paragraph.
  return record()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// These are the instructions shown when the window first opens. Exercise 3 shows another sentence
// once it is chosen by its button, as switchingToExercise4MidRun checks.
void PhraseWindowTest::opening_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("instruction");
  QTest::addColumn<QString>("suffix");
  QTest::addColumn<bool>("verbRow");
  QTest::newRow("exercise 3") << 3 << "3. Put in the missing word and suffix."
                              << ": 3. " << true;
  QTest::newRow("exercise 4") << 4 << "4. Put in the right word."
                              << ": 4. " << false;
}

void PhraseWindowTest::opening() {
  QFETCH(int, code);
  QFETCH(QString, instruction);
  QFETCH(QString, suffix);
  QFETCH(bool, verbRow);
  QVERIFY(open(code));
  QCOMPARE(child<QLabel>("instruction")->text(), instruction);
  QCOMPARE(window->windowTitle(), framework::programTitle + suffix);
  for (int i = 0; i < phrases::verbCount; ++i) {
    QCOMPARE(child<QLabel>(QStringLiteral("verb_%1").arg(i).toLatin1().constData())->isVisible(),
             verbRow);
    // Checked in exercise 4 as well, where the labels are hidden: they must be in the undone
    // colour from the start, ready for a switch to exercise 3.
    QCOMPARE(verbColour(i), QColor(128, 128, 128));
  }
  QCOMPARE(button("plusButton")->isVisible(), !verbRow);
  QCOMPARE(child<QLabel>("plusHint")->isVisible(), !verbRow);
  QCOMPARE(button("startButton")->text(), QString("&Start"));
  QVERIFY(button("startButton")->isEnabled());
  // The focus arrives through the event loop, so the check is repeated for a while instead of
  // being made once.
  QTRY_VERIFY(button("startButton")->hasFocus());
  QVERIFY(button("nextButton")->isDefault());
  QVERIFY(!child<QLabel>("firstPersonSign")->isVisible());
  QVERIFY(!child<QLabel>("keyHint")->isVisible());

  // Beginning, answer and ending stand side by side on one line, none cut off.
  const QRect beginning = child<QLineEdit>("beginningBox")->geometry();
  const QRect answerRect = answerBox()->geometry();
  const QRect ending = child<QLineEdit>("endingBox")->geometry();
  QCOMPARE(answerRect.top(), beginning.top());
  QCOMPARE(ending.top(), beginning.top());
  // QRect::right() is the last pixel inside the box, left plus width minus one. A box at 10 with
  // width 50 ends at 59, so the next one must start at 60 to touch it without a gap or an overlap.
  QCOMPARE(answerRect.left(), beginning.right() + 1);
  QCOMPARE(ending.left(), answerRect.right() + 1);
  QVERIFY(window->rect().contains(child<QWidget>("panel")->geometry()));
  // Equal limits mean that the learner cannot resize the window.
  QCOMPARE(window->minimumSize(), window->maximumSize());
}

void PhraseWindowTest::openingForgetsTheLastVisit() {
  testsupport::Recorder recorder(messageBoxes);
  // Plants the traces of an extended run broken off at entry 25: the choice, the counters and the
  // loaded lists. Opening the window must wipe each of them.
  phraseState().extendedChosen = true;
  phraseState().run.emplace();
  phraseState().run->question = 25;
  phraseState().run->questionsShown = 4;
  phraseState().run->length = 14;
  phraseState().lists.load();
  QVERIFY(open(4));
  QVERIFY(!phraseState().extendedChosen);
  // Accepts both a state without a run and one with a fresh run, since value_or supplies an empty
  // run in the first case.
  QCOMPARE(phraseState().run.value_or(phrases::PhraseRun{}).questionsShown, 0);
  // Opening empties the lists and Start loads them, so an ending is missing here although the text
  // was loaded a moment ago.
  QVERIFY(phraseState().lists.endings.at(25).isEmpty());
  click("startButton");
  // Start then has to begin the ordinary run at entry 9 with 10 phrases, not the planted one with
  // 14.
  QCOMPARE(phraseState().run->question, 9);
  QCOMPARE(phraseState().run->length, 10);
}

// Escape is tried on the window and on the answer box, because a key that a box does not use
// travels on to its parent. Closing by the frame must also take the window off the list of loaded
// windows.
void PhraseWindowTest::escapeClosesNothingButTheFrameDoes() {
  QVERIFY(open(3));
  QTest::keyClick(window, Qt::Key_Escape);
  QTest::keyClick(answerBox(), Qt::Key_Escape);
  QVERIFY(window->isVisible());
  QVERIFY(testsupport::loadedWindow(windows, QStringLiteral("phraseWindow")));
  QVERIFY(window->close());
  QVERIFY(!testsupport::loadedWindow(windows, QStringLiteral("phraseWindow")));
}

void PhraseWindowTest::nextAndSolutionWaitForStart() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  QVERIFY(!button("nextButton")->isEnabled());
  QVERIFY(!button("solutionButton")->isEnabled());
  // The text is the right answer to entry 0. If it were judged at all, it would either be written
  // to the record or cause a beep and a message, so the silence below shows that nothing was
  // judged.
  answer(QStringLiteral("két óráig tart"));
  click("solutionButton");
  QVERIFY(recorder.messages.isEmpty());
  QCOMPARE(recorder.beeps, 0);
  QVERIFY(record()->toPlainText().isEmpty());
}

// The window opens, and a run ends, with the focus on Start and Next disabled: Enter presses Start.
void PhraseWindowTest::enterOnStartBeginsARun() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  QCOMPARE(QApplication::focusWidget(), button("startButton"));
  QTest::keyClick(button("startButton"), Qt::Key_Return);
  QVERIFY(!button("startButton")->isEnabled());
  QVERIFY(button("nextButton")->isEnabled());
  QVERIFY(!child<QLineEdit>("beginningBox")->text().isEmpty());
  for (int question = 0; question < 9; ++question) answerRight();
  QCOMPARE(button("startButton")->text(), QStringLiteral("&Restart"));
  QCOMPARE(QApplication::focusWidget(), button("startButton"));
  QTest::keyClick(button("startButton"), Qt::Key_Return);
  QVERIFY(!button("startButton")->isEnabled());
  QVERIFY(record()->toPlainText().isEmpty());
  // After the restart the focus must have moved on to the answer box, or the learner's first
  // letters would go to a button.
  QCOMPARE(QApplication::focusWidget(), answerBox());
}

void PhraseWindowTest::exercise3AsksEachEntryOnce_data() {
  QTest::addColumn<uint>("seed");
  // Several seeds give several orders of the draw, so the test does not hold for one lucky order
  // only.
  for (uint seed : {1u, 2u, 3u, 42u}) QTest::addRow("seed %u", seed) << seed;
}

// Nine right answers end the run whatever the wrong ones between; the first-person sign shows
// with entry 1 only.
void PhraseWindowTest::exercise3AsksEachEntryOnce() {
  QFETCH(uint, seed);
  random.seed(seed);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  QVERIFY(!button("startButton")->isEnabled());
  QVERIFY(button("nextButton")->isEnabled());
  QVERIFY(button("solutionButton")->isEnabled());
  QTRY_VERIFY(answerBox()->hasFocus());
  QList<int> asked;
  for (int step = 0; step < 9; ++step) {
    const int entry = phraseState().run->question;
    asked.append(entry);
    QCOMPARE(child<QLabel>("firstPersonSign")->isVisible(), entry == 1);
    QCOMPARE(child<QLabel>("cue")->text(), phraseState().lists.cues.at(entry));
    // In every second step a wrong answer goes first. It must cost nothing but a beep and a
    // message: the same entry stays on screen and the typed text stays in the box.
    if (step % 2 == 0) {
      recorder.clear();
      answer(QStringLiteral("rossz válasz"));
      QCOMPARE(recorder.beeps, 1);
      QCOMPARE(recorder.messages.size(), 1);
      QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
      QCOMPARE(recorder.last().icon, ui::MessageIcon::warning);
      QCOMPARE(recorder.last().title, framework::programTitle);
      QCOMPARE(answerBox()->text(), QString("rossz válasz"));
      QCOMPARE(phraseState().run->question, entry);
      // The wrong text is still in the box, and answerRight would type into it.
      answerBox()->clear();
    }
    recorder.clear();
    answerRight();
    // The ninth right answer is left out of this check, because it ends the run and brings the
    // closing message.
    if (step < 8) QVERIFY(recorder.messages.isEmpty());
  }
  // The order of the draw does not matter here. Sorted, the list must be exactly 0 to 8, which
  // shows that nothing was asked twice or left out.
  std::sort(asked.begin(), asked.end());
  QCOMPARE(asked, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  QCOMPARE(recorder.last().icon, ui::MessageIcon::critical);
  QCOMPARE(recorder.last().title, framework::programTitle);
  QCOMPARE(button("startButton")->text(), QString("&Restart"));
  QVERIFY(button("startButton")->isEnabled());
  QVERIFY(!button("nextButton")->isEnabled());
  QVERIFY(!button("nextButton")->isDefault());
  QVERIFY(!button("solutionButton")->isEnabled());
  QVERIFY(!button("plusButton")->isVisible());
  for (const char* box : {"answerBox", "beginningBox", "endingBox"})
    QVERIFY(child<QLineEdit>(box)->text().isEmpty());
  QVERIFY(child<QLabel>("cue")->text().isEmpty());
  const QStringList lines = recordLines();
  QCOMPARE(lines.size(), 9);
  // Entries are composed with a carriage return and a line feed, but only plain line breaks may
  // reach the text of the record.
  QVERIFY(!record()->toPlainText().contains(QLatin1Char('\r')));

  // Enter no longer answers anything.
  recorder.clear();
  answer(QStringLiteral("két óráig tart"));
  QVERIFY(recorder.messages.isEmpty());
}

void PhraseWindowTest::verbRowMarksDoneVerbs_data() {
  QTest::addColumn<uint>("seed");
  for (uint seed : {5u, 6u, 7u}) QTest::addRow("seed %u", seed) << seed;
}

// A verb turns light grey once every entry that uses it is answered; Restart greys the row again.
void PhraseWindowTest::verbRowMarksDoneVerbs() {
  QFETCH(uint, seed);
  random.seed(seed);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  std::set<int> answered;
  for (int step = 0; step < 9; ++step) {
    // The entry is noted before it is answered, because the question changes as soon as the answer
    // is accepted.
    answered.insert(phraseState().run->question);
    answerRight();
    // Checks the whole row after each answer, so a verb marked too early fails as well as one
    // marked too late. Label 5 must stay mid-grey after entry 0 alone and turn light once entry 4
    // is answered too. std::includes needs sorted ranges, which std::set provides.
    for (const auto& [label, entries] : entriesOfVerb) {
      const bool done =
          std::includes(answered.begin(), answered.end(), entries.begin(), entries.end());
      QCOMPARE(verbColour(label), done ? QColor(192, 192, 192) : QColor(128, 128, 128));
    }
  }
  QCOMPARE(recorder.last().prompt, accomplished);

  click("startButton");
  QVERIFY(record()->toPlainText().isEmpty());
  for (int label = 0; label < phrases::verbCount; ++label)
    QCOMPARE(verbColour(label), QColor(128, 128, 128));
  // Right answers emptied the endings one by one; Restart must load them again, or the draw would
  // find nothing left to ask.
  for (int i = 0; i <= 8; ++i) QVERIFY(!phraseState().lists.endings.at(i).isEmpty());
  // The first phrase counts as shown as soon as it appears, so a run that has just begun stands at
  // 1.
  QCOMPARE(phraseState().run->questionsShown, 1);
  QVERIFY(button("nextButton")->isDefault());
  QVERIFY(button("nextButton")->isEnabled());
  QVERIFY(!button("startButton")->isEnabled());
  QCOMPARE(button("startButton")->text(), QString("&Restart"));
}

void PhraseWindowTest::exercise4AsksInOrder() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  click("startButton");
  QVERIFY(!button("plusButton")->isVisible());
  // Unlike exercise 3, nothing is drawn here: the entries follow each other by index, from 9 to
  // 18.
  for (int entry = 9; entry <= 18; ++entry) {
    QCOMPARE(phraseState().run->question, entry);
    QCOMPARE(child<QLabel>("cue")->text(), phraseState().lists.cues.at(entry));
    QCOMPARE(child<QLineEdit>("beginningBox")->text(), phraseState().lists.beginnings.at(entry));
    // The box puts a space in front of the ending to set it off from the answer. That space
    // belongs to the display, not to the list.
    QCOMPARE(child<QLineEdit>("endingBox")->text(), " " + phraseState().lists.endings.at(entry));
    answerRight();
  }
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  QVERIFY(button("plusButton")->isVisible());
  QVERIFY(child<QLabel>("plusHint")->isVisible());
}

void PhraseWindowTest::finishedRecord_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<bool>("extended");
  QTest::addColumn<uint>("seed");
  QTest::addColumn<QStringList>("entries");  // what each entry of the run writes, in index order
  QTest::addColumn<QString>("separator");
  // Listed by entry, not in the order of writing: exercise 3 asks in a random order, and the test
  // sorts the expected lines by what was asked.
  const QStringList verbLines{
      "Az előadás két óráig tart.",
      "Három hétig maradok Budapesten.",
      "Kati minden este pár óráig zenét hallgat.",
      "A gyerekek vacsora után egy óráig televíziót néznek.",
      "Mennyi ideig tart ez a film?",
      "Hány percig áll az autóbusz?",
      "Néhány percig még várok, azután hazamegyek.",
      "Egy jó hűtőszekrény húsz évig is működik.",
      "Péter beteg, ezért néhány napig ágyban marad.",
  };
  QTest::newRow("exercise 3") << 3 << false << 4u << verbLines << "\n";
  QTest::newRow("exercise 3, another order") << 3 << false << 11u << verbLines << "\n";
  // These entries join into one paragraph, so the separator is a space. The first carries its
  // context sentence with it, and entry 17 goes on in the middle of the sentence that entry 16
  // began.
  QTest::newRow("exercise 4")
      << 4 << false << 1u
      << QStringList{
             "Te az unokatestvérem vagy. Az apád a nagyszüleim fia.",
             "Ő az én nagybátyám.",
             "Az apád nővére az én nagynéném.",
             "Neki is vannak gyerekei, ők is az én unokatestvéreim.",
             "A húgomnak két gyereke van; a fia az én unokaöcsém,",
             "a lánya pedig az unokahúgom.",
             "Ők a szüleim unokái.",
             "Én nős vagyok. A feleségem szülei: az anyósom",
             "és az apósom már öregek.",
             "Egy kis faluban laknak. Ott lakik az egyik sógorom is, aki a feleségem testvére.",
         }
      << " ";
  QTest::newRow("extended variant") << 4 << true << 1u
                                    << QStringList{
                                           "Nektek most van a névnapotok?",
                                           "Nektek milyen autótok van?",
                                           "Nekik is van jegyük?",
                                           "Nekünk nagy családunk van.",
                                           "Nekünk nincs garázsunk.",
                                           "Nekik sok jó könyvük van.",
                                           "Nekünk nincs szükségünk tolmácsra.",
                                           "Nektek is van erkélyetek?",
                                           "Önöknek nincs kertjük?",
                                           "Nekik érdekes munkájuk van.",
                                           "Nektek is sok dolgotok van?",
                                           "Nekünk két nehéz vizsgánk van.",
                                           "Nekik remek titkárnőjük van.",
                                           "Nektek hány vendégetek van?",
                                       }
                                    << "\n";
}

// A complete run writes single-spaced text with no space before a punctuation mark, entries in
// the order they were asked.
void PhraseWindowTest::finishedRecord() {
  QFETCH(int, code);
  QFETCH(bool, extended);
  QFETCH(uint, seed);
  QFETCH(QStringList, entries);
  QFETCH(QString, separator);
  random.seed(seed);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(code));
  if (extended) click("plusButton");
  click("startButton");
  // The index of the run's first entry, which turns a question number into a place in the row's
  // list: in the extended variant entry 19 becomes 0 and entry 32 becomes 13.
  const int first = code == 3 ? 0 : extended ? 19 : 9;
  QStringList expected;
  for (qsizetype step = 0; step < entries.size(); ++step) {
    // Must be read before the answer is sent, while the question is still the one being answered.
    // value returns an empty string for a place outside the list, so a wrong question fails the
    // comparison and does not crash.
    expected.append(entries.value(phraseState().run->question - first));
    // Spaces around the answer and inside it do not reach the record.
    type(QStringLiteral("  ") + phraseState().expectedAnswer().replace(' ', "   ") + "  ");
    QTest::keyClick(answerBox(), Qt::Key_Return);
  }
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  QString text = record()->toPlainText();
  if (separator == "\n") {
    QVERIFY(text.endsWith('\n'));
    // Joining puts the separator between the lines but not after the last one, so the final line
    // break is checked and then removed.
    text.chop(1);
  }
  QCOMPARE(text, expected.join(separator));
}

void PhraseWindowTest::familyAlternatives_data() {
  QTest::addColumn<QString>("at16");
  QTest::addColumn<QString>("at17");
  QTest::addColumn<bool>("accepted17");
  QTest::addColumn<QString>("at18");
  QTest::addColumn<bool>("accepted18");
  QTest::newRow("as listed") << "anyósom"
                             << "apósom" << true << "testvére" << true;
  QTest::newRow("swapped parents") << "apósom"
                                   << "anyósom" << true << "bátyja" << true;
  // The couple is two people: the second word must name the other one.
  QTest::newRow("same mother-in-law twice") << "anyósom"
                                            << "anyósom" << false << "öccse" << true;
  QTest::newRow("same father-in-law twice") << "apósom"
                                            << "apósom" << false << "fivére" << true;
  QTest::newRow("a sister is not a brother-in-law") << "apósom"
                                                    << "anyósom" << true << "húga" << false;
}

void PhraseWindowTest::familyAlternatives() {
  QFETCH(QString, at16);
  QFETCH(QString, at17);
  QFETCH(bool, accepted17);
  QFETCH(QString, at18);
  QFETCH(bool, accepted18);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  click("startButton");
  // Seven right answers use up entries 9 to 15 and bring entry 16 to the screen.
  for (int step = 0; step < 7; ++step) answerRight();
  QCOMPARE(phraseState().run->question, 16);
  answer(at16);
  QCOMPARE(phraseState().run->question, 17);
  answer(at17);
  if (!accepted17) {
    QCOMPARE(phraseState().run->question, 17);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
    // Solution names the parent not named yet, and that word is taken.
    click("solutionButton");
    // The solution depends on what entry 16 was given: after apósom it must be anyósom, and the
    // other way round.
    QVERIFY(recorder.last().prompt.endsWith(at16 == u"apósom" ? u"anyósom" : u"apósom"));
    recorder.messages.clear();
    // Only part of the refused word may be selected, so the whole box is selected before the right
    // word is typed.
    QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
    answerRight();
  }
  QCOMPARE(phraseState().run->question, 18);
  QVERIFY(recorder.messages.isEmpty());
  // Entry 18 is the last of the run, so an accepted word brings the closing message and a refused
  // one the wrong-answer message. One message is due either way, which makes its text the real
  // check.
  answer(at18);
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accepted18 ? accomplished : framework::wrongAnswerText);
  // "húga" occurs in no other phrase of this run, so its absence shows that the refused word was
  // not written.
  QCOMPARE(record()->toPlainText().contains(at18), accepted18);
}

void PhraseWindowTest::solutionShowsTheListedAnswer() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  click("startButton");
  // Entry 9 takes "gyereke" as well, entry 10 its word alone.
  click("solutionButton");
  // The listed word comes first and the other accepted ones follow it. With a single accepted
  // word, as for entry 10 below, the second line is left out altogether.
  QCOMPARE(recorder.last().prompt, QString("The correct solution is: fia\nAlso right: gyereke."));
  answerRight();
  click("solutionButton");
  QCOMPARE(recorder.last().prompt, QString("The correct solution is: nagybátyám"));
  recorder.clear();
  // Entry 9 is already answered, so six answers cover 10 to 15 and lead to entry 16.
  for (int step = 0; step < 6; ++step) answerRight();
  click("solutionButton");
  QCOMPARE(recorder.messages.size(), 1);
  // Both parents-in-law are open yet: the other one is right as well.
  QCOMPARE(recorder.last().prompt,
           QString("The correct solution is: anyósom\nAlso right: apósom."));
  QCOMPARE(recorder.last().icon, ui::MessageIcon::information);
  QCOMPARE(recorder.last().title, framework::programTitle);
  QTRY_VERIFY(answerBox()->hasFocus());
  // These two answers settle the parents-in-law, entries 16 and 17, and bring up entry 18.
  answerRight();
  answerRight();
  click("solutionButton");
  QCOMPARE(recorder.last().prompt,
           QString("The correct solution is: testvére\nAlso right: bátyja, öccse, fivére."));
  // Asking for the solution does not answer the question, so the entry stays on screen.
  QCOMPARE(phraseState().run->question, 18);
}

void PhraseWindowTest::answerForms_data() {
  QTest::addColumn<int>("entry");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("englishKeys");
  QTest::addColumn<bool>("right");
  QTest::addColumn<QString>("boxAfter");
  QTest::newRow("spaces around and between")
      << 1 << "  Három   hétig  maradok  " << false << true << QString();
  QTest::newRow("small initial letter")
      << 1 << "három hétig maradok" << false << false << "három hétig maradok";
  // The word "is" is missing, so the answer is wrong. The box still shows it with single spaces
  // afterwards, because the text is tidied before it is judged.
  QTest::newRow("wrong answer collapsed in the box")
      << 7 << "húsz  évig   működik" << false << false << "húsz évig működik";
  // The key map turns ; into é, = into ó and ' into á, so these keys produce "két óráig tart".
  QTest::newRow("English keys mapped") << 0 << "k;t =r'ig tart" << true << true << QString();
  QTest::newRow("decomposed accents")
      << 0 << "ke\u0301t o\u0301ra\u0301ig tart" << false << true << QString();
}

void PhraseWindowTest::answerForms() {
  QFETCH(int, entry);
  QFETCH(QString, typed);
  QFETCH(bool, englishKeys);
  QFETCH(bool, right);
  QFETCH(QString, boxAfter);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  answerUntil(entry);
  QCOMPARE(phraseState().run->question, entry);
  recorder.clear();
  if (englishKeys)
    QTest::keyClicks(answerBox(), typed);  // plain ASCII keys, through the key map
  else
    type(typed);
  QTest::keyClick(answerBox(), Qt::Key_Return);
  QCOMPARE(recorder.messages.isEmpty(), right);
  QCOMPARE(recorder.beeps, right ? 0 : 1);
  // An empty ending is how the lists remember that an entry has been answered, so it must be
  // cleared by a right answer and by nothing else.
  QCOMPARE(phraseState().lists.endings.at(entry).isEmpty(), right);
  QCOMPARE(answerBox()->text(), boxAfter);
  // After a wrong answer the selection runs from the first difference to the end of the text,
  // which leaves the caret behind the last letter.
  if (!right) QCOMPARE(answerBox()->cursorPosition(), boxAfter.size());
}

void PhraseWindowTest::switchingToExercise4MidRun() {
  random.seed(9);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  answerUntil(1);
  QCOMPARE(phraseState().run->question, 1);
  QVERIFY(phraseState().run->questionsShown > 2);  // this seed asks entry 1 after some others
  QVERIFY(child<QLabel>("firstPersonSign")->isVisible());
  // Leaves half a word in the box, which must be gone after the switch instead of waiting in the
  // other exercise.
  type(QStringLiteral("félig"));
  // Remembers the verb row as it stands in the middle of the run, to compare it after going to
  // exercise 4 and back.
  std::array<QColor, phrases::verbCount> colours;
  for (int i = 0; i < phrases::verbCount; ++i) colours.at(i) = verbColour(i);
  // At least one verb must be marked by now. With a row that is still uniform, the later
  // comparison could not tell a kept row from a reset one.
  QVERIFY(std::count(colours.begin(), colours.end(), QColor(192, 192, 192)) > 0);

  goTo(Exercise::exercise4);
  QCOMPARE(exercise(), Exercise::exercise4);
  for (const char* box : {"answerBox", "beginningBox", "endingBox"})
    QVERIFY(child<QLineEdit>(box)->text().isEmpty());
  QVERIFY(record()->toPlainText().isEmpty());
  QVERIFY(child<QLabel>("cue")->text().isEmpty());
  QCOMPARE(child<QLabel>("instruction")->text(), QString("4. Put in the right word."));
  QCOMPARE(window->windowTitle(), framework::programTitle + ": 4. ");
  QVERIFY(!child<QLabel>("firstPersonSign")->isVisible());
  QVERIFY(!child<QLabel>("verb_0")->isVisible());
  QCOMPARE(button("startButton")->text(), QString("&Start"));
  QVERIFY(button("startButton")->isEnabled());
  QVERIFY(button("startButton")->hasFocus());
  QVERIFY(!goToButton(Exercise::exercise4)->isEnabled());
  QVERIFY(goToButton(Exercise::exercise3)->isEnabled());
  QVERIFY(!button("nextButton")->isEnabled());
  QVERIFY(!button("solutionButton")->isEnabled());
  QVERIFY(button("plusButton")->isVisible());

  goTo(Exercise::exercise3);
  QCOMPARE(exercise(), Exercise::exercise3);
  QCOMPARE(window->windowTitle(), framework::programTitle + ": 3. ");
  // This is the instruction for an exercise chosen by its button, and it differs from the one
  // shown at opening.
  QCOMPARE(child<QLabel>("instruction")->text(),
           QString("3. Select the right verb and complete the phrase."));
  QVERIFY(!goToButton(Exercise::exercise3)->isEnabled());
  QVERIFY(goToButton(Exercise::exercise4)->isEnabled());
  QVERIFY(!button("plusButton")->isVisible());
  for (int i = 0; i < phrases::verbCount; ++i) {
    QVERIFY(child<QLabel>(QStringLiteral("verb_%1").arg(i).toLatin1().constData())->isVisible());
    // Switching does not reset the row. The marks go when exercise 3 is started again, as
    // verbRowMarksDoneVerbs shows.
    QCOMPARE(verbColour(i), colours.at(i));
  }

  goTo(Exercise::exercise4);
  click("startButton");
  // The broken-off verb run must leave nothing behind: Start begins at entry 9 with a length of
  // 10.
  QCOMPARE(phraseState().run->question, 9);
  QCOMPARE(phraseState().run->length, 10);
  QVERIFY(recorder.messages.isEmpty());
}

void PhraseWindowTest::extendedVariant() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  // Plus only makes the choice and hides itself; the run begins with Start.
  click("plusButton");
  QVERIFY(!button("plusButton")->isVisible());
  QVERIFY(!child<QLabel>("plusHint")->isVisible());
  QVERIFY(button("startButton")->isEnabled());
  click("startButton");
  for (int entry = 19; entry <= 32; ++entry) {
    QCOMPARE(phraseState().run->question, entry);
    QCOMPARE(child<QLabel>("cue")->text(), phraseState().lists.cues.at(entry));
    QVERIFY(recorder.messages.isEmpty());
    answerRight();
  }
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  const QStringList lines = recordLines();
  QCOMPARE(lines.size(), 14);
  QCOMPARE(lines.first(), QString("Nektek most van a névnapotok?"));
  // The lines follow the entries from 19 on, so place 7 is entry 26.
  QCOMPARE(lines.at(7), QString("Nektek is van erkélyetek?"));
  QCOMPARE(lines.last(), QString("Nektek hány vendégetek van?"));
  QVERIFY(button("plusButton")->isVisible());

  // Restart without Plus runs the ordinary exercise.
  click("startButton");
  // The choice lasts for one run. Without another click on Plus, Start goes back to entry 9.
  QCOMPARE(phraseState().run->question, 9);
  QVERIFY(record()->toPlainText().isEmpty());

  // Plus after a finished ordinary run: the record goes, the extended run follows.
  for (int step = 0; step < 10; ++step) answerRight();
  QVERIFY(!record()->toPlainText().isEmpty());
  click("plusButton");
  // The old record disappears with the click on Plus, not later with Start.
  QVERIFY(record()->toPlainText().isEmpty());
  click("startButton");
  QCOMPARE(phraseState().run->question, 19);
  QCOMPARE(phraseState().run->length, 14);
}

void PhraseWindowTest::plusChoiceIsLost_data() {
  QTest::addColumn<bool>("reopen");
  QTest::newRow("switching exercise") << false;
  QTest::newRow("closing the window") << true;
}

void PhraseWindowTest::plusChoiceIsLost() {
  QFETCH(bool, reopen);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  click("plusButton");
  if (reopen) {
    QVERIFY(window->close());
    // Completes the deletion of the closed window before another one is opened on the same state,
    // as cleanup does between tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open(4));
  } else {
    goTo(Exercise::exercise3);
    QVERIFY(!button("plusButton")->isVisible());
    goTo(Exercise::exercise4);
  }
  QVERIFY(button("plusButton")->isVisible());
  click("startButton");
  QCOMPARE(phraseState().run->question, 9);
  // The cue of entry 9 confirms on screen that the ordinary run has begun and not the extended
  // one.
  QCOMPARE(child<QLabel>("cue")->text(), QString("Te az unokatestvérem vagy."));
}

void PhraseWindowTest::runStopsAtItsLastEntry_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<int>("answers");
  QTest::newRow("exercise 4") << false << 10;
  QTest::newRow("extended variant") << true << 14;
}

// A run whose count of questions is too large still ends at its last entry.
void PhraseWindowTest::runStopsAtItsLastEntry() {
  QFETCH(bool, extended);
  QFETCH(int, answers);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  if (extended) click("plusButton");
  click("startButton");
  // With this length the count of questions can never end the run, so it has to stop because the
  // index has reached the last entry of its range. Without that stop, exercise 4 would run on from
  // entry 18 into the extended entries.
  phraseState().run->length = 99;
  for (int step = 0; step < answers; ++step) answerRight();
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  QCOMPARE(phraseState().run->question, extended ? 32 : 18);
}

// With no unanswered entry left, the draw ends the run instead of drawing for ever.
void PhraseWindowTest::drawEndsWhenNothingIsLeft() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  // Emptying an ending marks its entry as answered. After this loop the phrase on screen is the
  // only one left, although the run has counted just one question out of nine.
  for (int i = 0; i <= 8; ++i)
    if (i != phraseState().run->question) phraseState().lists.endings.at(i).clear();
  answerRight();
  // The count must stay at 1: the run ends because the draw finds nothing, not because nine
  // phrases were shown.
  QCOMPARE(phraseState().run->questionsShown, 1);
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  QCOMPARE(button("startButton")->text(), QString("&Restart"));
}

void PhraseWindowTest::caretRules() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  // The learner looks back at the top of the record; the next phrase brings the end into view.
  for (int step = 0; step < 8; ++step) {
    record()->moveCursor(QTextCursor::Start);
    answerRight();
    QVERIFY(record()->textCursor().atEnd());
  }
  // The record must be long enough to scroll. If it all fitted, the check that the caret is in
  // view would hold without any scrolling.
  QVERIFY(record()->verticalScrollBar()->maximum() > 0);
  QVERIFY(record()->viewport()->rect().contains(record()->cursorRect()));
  answerBox()->setText(QStringLiteral("két óráig"));
  // Puts the caret at the start on purpose, since setText leaves it at the end and the check below
  // would then prove nothing. The text has nine characters, hence the 9.
  answerBox()->setCursorPosition(0);
  click("helpButton");
  QTRY_VERIFY(answerBox()->hasFocus());
  QTRY_COMPARE(answerBox()->cursorPosition(), 9);

  auto* beginning = child<QLineEdit>("beginningBox");
  beginning->setText(QStringLiteral("Péter beteg, ezért"));
  // A click this close to the left edge would normally set the caret near the first letter. The
  // arrival of the focus must move it to the end.
  QTest::mouseClick(beginning, Qt::LeftButton, {}, QPoint(4, beginning->height() / 2));
  QTRY_VERIFY(beginning->hasFocus());
  QTRY_COMPARE(beginning->cursorPosition(), beginning->text().size());
}

void PhraseWindowTest::wrongPartIsSelected_data() {
  QTest::addColumn<int>("entry");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("retyped");
  QTest::addColumn<bool>("realBox");  // the toolkit's own message box, closed by a click
  // "tort" and "tart" part at position 11: "két " takes 0 to 3, "óráig " takes 4 to 9, and the t
  // stands at 10. The three letters from there to the end are selected, and typing "art" completes
  // the word.
  QTest::newRow("wrong letter inside") << 0 << "két óráig tort" << 11 << 3 << "art" << false;
  // The positions refer to the tidied text "húsz évig működik", where the wrong part starts at 10.
  // With the double space still in place it would start at 11.
  QTest::newRow("missing word, runs of spaces collapsed")
      << 7 << "húsz  évig működik" << 10 << 7 << "is működik" << false;
  // What was typed is right as far as it goes, so there is nothing to select; the caret waits at
  // the end and the missing word can be typed straight on.
  QTest::newRow("too short") << 0 << "két óráig" << 9 << 0 << " tart" << false;
  QTest::newRow("small initial") << 1 << "három hétig maradok" << 0 << 19 << "Három hétig maradok"
                                 << false;
  QTest::newRow("real message box") << 0 << "két óráig tort" << 11 << 3 << "art" << true;
}

// After the wrong-answer message the part that goes wrong is selected, also once the focus has
// come back from the message box, and typing replaces that part alone.
void PhraseWindowTest::wrongPartIsSelected() {
  QFETCH(int, entry);
  QFETCH(QString, typed);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QString, retyped);
  QFETCH(bool, realBox);
  // Held by pointer because enterWrongAnswer is given the holder itself and not just the recorder.
  // It must hold a recorder again when that call returns, since the lines below use it.
  auto recorder = std::make_unique<testsupport::Recorder>(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  answerUntil(entry);
  QCOMPARE(phraseState().run->question, entry);
  const QString recordBefore = record()->toPlainText();
  type(typed);
  testsupport::enterWrongAnswer(window, answerBox(), recorder, realBox, framework::wrongAnswerText);
  // A failed check inside a helper returns from the helper only. Without this line the test would
  // go on with a window in an unknown state.
  if (QTest::currentTestFailed()) return;
  if (!realBox) QCOMPARE(recorder->messages.size(), 1);
  QTRY_VERIFY(answerBox()->hasFocus());
  letFocusArrive(answerBox());  // any arrival of the focus still queued runs first
  QCOMPARE(phraseState().run->question, entry);
  QCOMPARE(record()->toPlainText(), recordBefore);
  if (length > 0) {
    QCOMPARE(answerBox()->selectionStart(), start);
    QCOMPARE(answerBox()->selectedText().size(), length);
  } else {
    QVERIFY(!answerBox()->hasSelectedText());
    QCOMPARE(answerBox()->cursorPosition(), start);
  }
  recorder->clear();
  // Uses answer and not retype, because the point is that typing replaces the selected part and
  // keeps the rest. An emptied ending then shows that the combined text was accepted.
  answer(retyped);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(phraseState().lists.endings.at(entry), QString());
}

void PhraseWindowTest::commonCommands() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  auto* hint = child<QLabel>("keyHint");
  // The same button shows the hint on the first click and hides it on the second.
  click("charButton");
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->text(), keymap::hint());
  click("charButton");
  QVERIFY(!hint->isVisible());
  click("helpButton");
  QCOMPARE(recorder.last().icon, ui::MessageIcon::information);
  QVERIFY(recorder.last().prompt.startsWith(
      "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" "
      "key. Go on.\r\n\r\nIf you want"));
  click("exitButton");
  QVERIFY(!testsupport::loadedWindow(windows, QStringLiteral("phraseWindow")));
}

void PhraseWindowTest::openingForAnExercise_data() {
  QTest::addColumn<int>("exercise");
  QTest::addColumn<Exercise>("current");
  QTest::addColumn<QString>("instruction");
  QTest::newRow("3") << 3 << Exercise::exercise3
                     << "3. Select the right verb and complete the phrase.";
  QTest::newRow("4") << 4 << Exercise::exercise4 << "4. Put in the right word.";
}

// The way the program opens this one for other windows: the window is built for the exercise,
// the exercise's button is the only one disabled, and the instruction replaces the opening's.
void PhraseWindowTest::openingForAnExercise() {
  QFETCH(int, exercise);
  QFETCH(Exercise, current);
  QFETCH(QString, instruction);
  auto* opened = new phrases::PhraseWindow(phraseState(), services, current);
  opened->setMistakeNamer(testsupport::nameSlipsOnly);
  // This test builds its window without open, so it has to set the pointer itself; the helpers
  // find the controls through it.
  window = opened;
  testsupport::openExerciseWindow(windows, opened);
  // Comes after the opening, because it replaces the instruction that opening has set. Called
  // earlier, its text could be overwritten.
  opened->showExercise(current);
  QCOMPARE(testsupport::loadedWindow(windows, phrases::PhraseWindow::name()), window);
  // The fetched column named exercise hides the member function of that name here, hence the
  // explicit this.
  QCOMPARE(this->exercise(), current);
  QCOMPARE(window->windowTitle(), framework::programTitle + QStringLiteral(": %1. ").arg(exercise));
  QCOMPARE(child<QLabel>("instruction")->text(), instruction);
  QList<Exercise> disabled;
  for (const auto destination : {Exercise::exercise1Mixed, Exercise::exercise1Plus,
                                 Exercise::exercise2, Exercise::exercise3, Exercise::exercise4})
    if (!goToButton(destination)->isEnabled()) disabled.append(destination);
  // The whole list is compared, so the test fails both when the current exercise's button is
  // enabled and when any other is disabled.
  QCOMPARE(disabled, QList<Exercise>{current});
}

void PhraseWindowTest::otherExercisesAreRequested_data() {
  QTest::addColumn<Exercise>("destination");
  QTest::newRow("&1a-f") << Exercise::exercise1Mixed;
  QTest::newRow("1&+") << Exercise::exercise1Plus;
  QTest::newRow("&2") << Exercise::exercise2;
}

// The go-to buttons of the other exercises ask the program to go there and change nothing here.
void PhraseWindowTest::otherExercisesAreRequested() {
  QFETCH(Exercise, destination);
  QVERIFY(open(4));
  // The spy must be connected after the window exists and before the click, or the request would
  // be missed.
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window),
                      &framework::ExerciseWindow::goToRequested);
  goTo(destination);
  QCOMPARE(requests.size(), 1);
  // The first argument of the first signal received, unpacked from the QVariant that the spy
  // stores.
  QCOMPARE(requests.first().first().value<Exercise>(), destination);
  QCOMPARE(exercise(), Exercise::exercise4);
  QVERIFY(testsupport::loadedWindow(windows, phrases::PhraseWindow::name()));
}

// The line names the phrase on screen, not the number already answered, so after n right answers
// it shows n + 1: four right answers in exercise 3 give "Phrase 5 of 9".
void PhraseWindowTest::progressLine_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<bool>("extended");
  QTest::addColumn<int>("rightAnswers");
  QTest::addColumn<bool>("wrongAnswer");  // one wrong answer after the right ones
  QTest::addColumn<QString>("line");
  QTest::newRow("exercise 3, Start") << 3 << false << 0 << false << "Phrase 1 of 9";
  QTest::newRow("exercise 3, four right") << 3 << false << 4 << false << "Phrase 5 of 9";
  QTest::newRow("exercise 3, a wrong answer stays") << 3 << false << 4 << true << "Phrase 5 of 9";
  QTest::newRow("exercise 4, Start") << 4 << false << 0 << false << "Phrase 1 of 10";
  QTest::newRow("exercise 4, last") << 4 << false << 9 << false << "Phrase 10 of 10";
  QTest::newRow("extended variant") << 4 << true << 13 << false << "Phrase 14 of 14";
}

void PhraseWindowTest::progressLine() {
  QFETCH(int, code);
  QFETCH(bool, extended);
  QFETCH(int, rightAnswers);
  QFETCH(bool, wrongAnswer);
  QFETCH(QString, line);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(code));
  auto* progress = child<QLabel>("progressLine");
  QVERIFY(!progress->isVisible());
  if (extended) click("plusButton");
  click("startButton");
  for (int step = 0; step < rightAnswers; ++step) answerRight();
  if (wrongAnswer) answer(QStringLiteral("rossz"));
  QCOMPARE(progress->text(), line);
  // The accessible name must change along with the visible text, or a screen reader would go on
  // announcing an old count.
  QCOMPARE(QAccessible::queryAccessibleInterface(progress)->text(QAccessible::Name), line);
  QVERIFY(progress->isVisible());
  // Switching the exercise hides it until the next Start.
  goTo(code == 3 ? Exercise::exercise4 : Exercise::exercise3);
  QVERIFY(!progress->isVisible());
}

void PhraseWindowTest::mistakeLine_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("entry");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line");
  QTest::newRow("capital letter") << 3 << 1 << "három hétig maradok"
                                  << "Capital letter in három: h → H.";
  // "nagybatyám" has two plain a's before the á. The first is correct and the second lacks its
  // accent, so the sentence has to say which one it means.
  QTest::newRow("accent") << 4 << 10 << "nagybatyám"
                          << "Accent in nagybatyám: the second a → á.";
  QTest::newRow("a word it cannot tell") << 4 << 9 << "fiam"
                                         << "";
}

// After the wrong-answer message, the line under the phrase names the kind of mistake, for screen
// readers too; the next question clears it.
void PhraseWindowTest::mistakeLine() {
  QFETCH(int, code);
  QFETCH(int, entry);
  QFETCH(QString, typed);
  QFETCH(QString, line);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(code));
  click("startButton");
  // Exercise 3 draws its entries, so the wanted one is searched for within a bounded number of
  // steps. Exercise 4 rises by one each time, so answering until the number is reached is enough.
  if (code == 3)
    answerUntil(entry);
  else
    while (phraseState().run->question < entry) answerRight();
  QCOMPARE(phraseState().run->question, entry);
  auto* mistake = child<QLabel>("mistakeLine");
  QVERIFY(mistake->text().isEmpty());
  answer(typed);
  QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
  QCOMPARE(mistake->text(), line);
  QVERIFY(QAccessible::queryAccessibleInterface(mistake)->text(QAccessible::Name).endsWith(line));
  // Selects the whole wrong answer, so that the right one replaces it and the next question can
  // come.
  QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
  answerRight();
  QVERIFY(phraseState().run->question != entry);
  QVERIFY(mistake->text().isEmpty());
}

// The list at the end of an exercise-3 run, most tries first; practising again asks exactly the
// missed entries in the order the run asked them, and a run without mistakes ends without list or
// command.
void PhraseWindowTest::mistakesAndPractiseRun() {
  random.seed(3);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(3));
  click("startButton");
  auto* panel = child<QWidget>("mistakePanel");
  auto* list = child<QPlainTextEdit>("mistakeList");
  QVERIFY(!panel->isVisible());
  QList<int> asked;
  for (int step = 0; step < 9; ++step) {
    const int entry = phraseState().run->question;
    asked.append(entry);
    // Entry 1 is missed twice and entry 0 once. The different counts make the order of the list by
    // number of tries visible.
    const QStringList wrong = entry == 1 ? QStringList{"három hétig maradok", "Három hét maradok"}
                              : entry == 0 ? QStringList{"két óra tart"}
                                           : QStringList{};
    for (const QString& typed : wrong) {
      answer(typed);
      QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
    }
    answerRight();
  }
  QCOMPARE(recorder.last().prompt, accomplished);
  QVERIFY(panel->isVisible());
  // A line holds the phrase with a gap, the cue in brackets, the wrong answers in the order given,
  // the right one and the number of tries. The right answer counts as a try, so two wrong ones
  // make 3 tries and one makes 2.
  QCOMPARE(
      list->toPlainText(),
      QStringLiteral("\"___ Budapesten.\" (Három hét... _ _ _): három hétig maradok, Három hét "
                     "maradok → Három hétig maradok, 3 tries\n\"Az előadás ___.\" (két óra... "
                     "_ _ _): két óra tart → két óráig tart, 2 tries"));

  recorder.clear();
  // Alt+A begins the practise run from the keyboard. The panel with the list disappears when the
  // run starts, which is what the next line waits for.
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(!panel->isVisible());
  QVERIFY(record()->toPlainText().isEmpty());
  QList<int> practised;
  for (int step = 0; step < 2; ++step) {
    practised.append(phraseState().run->question);
    QCOMPARE(progressText(), QStringLiteral("Phrase %1 of 2").arg(step + 1));
    QCOMPARE(child<QLabel>("firstPersonSign")->isVisible(), phraseState().run->question == 1);
    answerRight();
  }
  QList<int> missedInOrder;
  // Filters the order of the finished run down to the missed entries. The list is sorted by tries,
  // so its order may differ from the one expected here.
  for (const int entry : asked)
    if (entry == 0 || entry == 1) missedInOrder.append(entry);
  QCOMPARE(practised, missedInOrder);
  QCOMPARE(recorder.messages.size(), 1);
  QCOMPARE(recorder.last().prompt, accomplished);
  // The record holds the practised phrases only, in the order they were asked; the earlier nine
  // lines are gone.
  QCOMPARE(recordLines(),
           (QStringList{missedInOrder.first() == 0 ? "Az előadás két óráig tart."
                                                   : "Három hétig maradok Budapesten.",
                        missedInOrder.first() == 0 ? "Három hétig maradok Budapesten."
                                                   : "Az előadás két óráig tart."}));
  // Every verb counts as done after the practise run.
  for (int label = 0; label < phrases::verbCount; ++label)
    QCOMPARE(verbColour(label), QColor(192, 192, 192));
  // Both entries were answered at the first try this time, so there is nothing to list or to
  // practise.
  QVERIFY(!panel->isVisible());
  QVERIFY(list->toPlainText().isEmpty());
  QVERIFY(!button("practiseButton")->isVisible());
}

void PhraseWindowTest::firstPersonSignIsNamed() {
  QVERIFY(open(3));
  auto* sign = child<QLabel>("firstPersonSign");
  // It names the person, not the answer it helps to find.
  QCOMPARE(sign->toolTip(), QStringLiteral("én: I, 1st person"));
  // Screen readers must get the same words as the tool tip, as the sign itself does not spell them
  // out.
  QCOMPARE(QAccessible::queryAccessibleInterface(sign)->text(QAccessible::Name),
           QStringLiteral("én: I, 1st person"));
}

// Off at start; on, it lists the words of the run in Hungarian alphabetical order (á with a, ö
// after o); exercise 3 has none.
void PhraseWindowTest::wordBank() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  auto* bankButton = button("wordBankButton");
  auto* bank = child<QLabel>("wordBank");
  QVERIFY(bankButton->isVisible());
  QVERIFY(!bankButton->isChecked());
  QVERIFY(!bank->isVisible());
  click("startButton");
  // Start does not open the word bank; it stays closed until the learner asks for it.
  QVERIFY(!bank->isVisible());
  QTest::keyClick(answerBox(), Qt::Key_W, Qt::AltModifier);
  QTRY_VERIFY(bankButton->isChecked());
  QVERIFY(bank->isVisible());
  // One listed word for each of the ten entries, without the other accepted ones such as gyereke.
  // The three words unokahúgom, unokái and unokaöcsém show the sorting: á counts as a, so h, i and
  // ö decide their order.
  const QString family = QStringLiteral(
      "anyósom, apósom, fia, nagybátyám, nagynéném, testvére, unokahúgom, unokái, unokaöcsém, "
      "unokatestvéreim");
  QCOMPARE(bank->text(), family);
  QVERIFY(QAccessible::queryAccessibleInterface(bank)->text(QAccessible::Name).endsWith(family));

  // The extended variant's words, each once.
  for (int step = 0; step < 10; ++step) answerRight();
  click("plusButton");
  // The words change with the click on Plus, before Start. Fourteen entries give eleven words
  // because repeated ones are listed once, and capitals do not affect the order: Nekik stands
  // between munkájuk and szükségünk.
  QCOMPARE(bank->text(),
           QStringLiteral("dolgotok, erkélyetek, kertjük, munkájuk, Nekik, Nektek, Nekünk, "
                          "szükségünk, titkárnőjük, vendégetek, vizsgánk"));

  goTo(Exercise::exercise3);
  QVERIFY(!bankButton->isVisible());
  QVERIFY(!bank->isVisible());
  click("startButton");
  QVERIFY(!bank->isVisible());
  goTo(Exercise::exercise4);
  // The button returns with exercise 4, so it is hidden in exercise 3 and not removed.
  QVERIFY(bankButton->isVisible());
}

// The parents-in-law of entries 16 and 17: once one of them is named, the other entry takes only
// the other word. The word bank offers what the entries of the run take now, and naming the same
// parent again is told on the mistake line.
void PhraseWindowTest::parentsInLawInBankAndLine_data() {
  QTest::addColumn<bool>("miss16");   // a wrong answer to entry 16 before at16
  QTest::addColumn<QString>("at16");  // the right answer to entry 16 in the ordinary run
  QTest::addColumn<bool>("miss17");   // a wrong answer to entry 17, then its right answer
  QTest::addColumn<bool>("practise");
  QTest::addColumn<QString>("bank");        // the bank once the run in hand has begun
  QTest::addColumn<QString>("rightFirst");  // a right answer to the first entry practised
  QTest::addColumn<QString>("typed");       // then a wrong answer to the next one
  QTest::addColumn<QString>("line");
  const QString father = QStringLiteral(
      "apósom (my father-in-law) is given already; here the other parent-in-law is asked.");
  const QString mother = QStringLiteral(
      "anyósom (my mother-in-law) is given already; here the other parent-in-law is asked.");
  // Entry 16 took apósom and entry 17 takes anyósom, so between them the entries of the run still
  // need both words.
  QTest::newRow("ordinary run, apósom twice")
      << false << "apósom" << false << false
      << "anyósom, apósom, fia, nagybátyám, nagynéném, testvére, unokahúgom, unokái, unokaöcsém, "
         "unokatestvéreim"
      << ""
      << "apósom" << father;
  // Only entry 17 is practised. Entry 16 keeps its apósom from the ordinary run, so the bank holds
  // the one word still open, and apósom is refused with the line that explains why.
  QTest::newRow("17 practised after 16 took apósom")
      << false << "apósom" << true << true << "anyósom"
      << ""
      << "apósom" << father;
  QTest::newRow("17 practised after 16 took anyósom")
      << false << "anyósom" << true << true << "apósom"
      << ""
      << "anyósom" << mother;
  // The same rule seen from the other side: entry 16 was missed and is practised, while entry 17
  // holds apósom.
  QTest::newRow("16 practised after 17 took apósom")
      << true << "anyósom" << false << true << "anyósom"
      << ""
      << "apósom" << father;
  // Both entries are asked anew, so the answers of the ordinary run no longer bind either of them.
  // Entry 16 may now take anyósom although it took apósom before, and from then on that word is
  // closed to entry 17.
  QTest::newRow("both practised") << true << "apósom" << true << true << "anyósom, apósom"
                                  << "anyósom"
                                  << "anyósom" << mother;
  QTest::newRow("another word gets no such line") << false << "apósom" << true << true << "anyósom"
                                                  << ""
                                                  << "apám"
                                                  << "";
}

void PhraseWindowTest::parentsInLawInBankAndLine() {
  QFETCH(bool, miss16);
  QFETCH(QString, at16);
  QFETCH(bool, miss17);
  QFETCH(bool, practise);
  QFETCH(QString, bank);
  QFETCH(QString, rightFirst);
  QFETCH(QString, typed);
  QFETCH(QString, line);
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  click("wordBankButton");
  click("startButton");
  while (phraseState().run->question < 16) answerRight();
  if (miss16) retype(QStringLiteral("rossz"));
  retype(at16);
  QCOMPARE(phraseState().run->question, 17);
  if (practise) {
    if (miss17) retype(QStringLiteral("rossz"));
    // These two answers settle entries 17 and 18 and end the ordinary run, which makes the
    // practise run available.
    answerRight();
    answerRight();
    QCOMPARE(recorder.last().prompt, accomplished);
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    // Start is enabled between runs and disabled during one, so this waits until the practise run
    // is really under way.
    QTRY_VERIFY(!button("startButton")->isEnabled());
  }
  QCOMPARE(bankText(), bank);
  if (!rightFirst.isEmpty()) {
    retype(rightFirst);
    // Naming the first parent must not change the bank: one word is used by entry 16 and the other
    // is still wanted by entry 17.
    QCOMPARE(bankText(), bank);
  }
  // Every word that the entry on screen takes is in the bank.
  for (const QString& word :
       phrases::acceptedAnswers(phraseState().run->question, phraseState().lists))
    QVERIFY2(bankText().contains(word), qPrintable(word));
  recorder.clear();
  retype(typed);
  QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
  QCOMPARE(mistakeText(), line);
}

// A practise run asks each missed entry until it is answered right, as the ordinary run does, and
// ends only then: at its end the progress line has reached its last phrase, and each entry missed
// again is listed again.
void PhraseWindowTest::practiseRunEndsWhenAllAreRight_data() {
  QTest::addColumn<int>("code");
  QTest::newRow("exercise 3") << 3;
  QTest::newRow("exercise 4") << 4;
}

void PhraseWindowTest::practiseRunEndsWhenAllAreRight() {
  QFETCH(int, code);
  testsupport::Recorder recorder(messageBoxes);
  QString progressAtEnd;
  // Reads the progress line at the moment the closing message appears, because the line need not
  // keep that text once the run is over.
  recorder.onMessage = [&](const testsupport::Message& message) {
    if (message.prompt == accomplished) progressAtEnd = progressText();
  };
  QVERIFY(open(code));
  click("startButton");
  // Misses the first four phrases and answers each of them afterwards. Next is enabled only during
  // a run, so the loop stops at its end, and the limit of 20 is well above the ten phrases of the
  // longer run.
  for (int step = 0; step < 20 && button("nextButton")->isEnabled(); ++step) {
    if (step < 4) retype(QStringLiteral("rossz"));
    retype(phraseState().expectedAnswer());
  }
  QCOMPARE(recorder.last().prompt, accomplished);
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(!button("startButton")->isEnabled());

  // Clears the messages of the ordinary run so that the count below concerns the practise run
  // alone. The handler set above must still work afterwards, since the text it stores is checked
  // again.
  recorder.clear();
  progressAtEnd.clear();
  for (int step = 1; step <= 4; ++step) {
    const int entry = phraseState().run->question;
    QCOMPARE(progressText(), QStringLiteral("Phrase %1 of 4").arg(step));
    retype(QStringLiteral("rossz"));
    // A wrong answer keeps the entry on screen and ends nothing.
    QCOMPARE(phraseState().run->question, entry);
    QCOMPARE(progressText(), QStringLiteral("Phrase %1 of 4").arg(step));
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
    QVERIFY(button("nextButton")->isEnabled());
    retype(phraseState().expectedAnswer());
  }
  // Four wrong-answer messages and one at the end. A run that counted wrong answers as done would
  // have closed before the fourth phrase was right.
  QCOMPARE(recorder.messages.size(), 5);
  QCOMPARE(recorder.last().prompt, accomplished);
  QCOMPARE(progressAtEnd, QStringLiteral("Phrase 4 of 4"));
  // Three line breaks separate four lines, one for each entry missed again.
  QCOMPARE(child<QPlainTextEdit>("mistakeList")->toPlainText().count(u'\n'), 3);
  QVERIFY(button("practiseButton")->isVisible());
}

// Nothing moves, resizes or overlaps while the progress line counts, the mistake line says two
// lines, the word bank shows, the list of mistakes comes and a practise run begins; the list's
// place says what it is for while the list is not there.
void PhraseWindowTest::nothingMovesWhileTextsChange() {
  testsupport::Recorder recorder(messageBoxes);
  QVERIFY(open(4));
  auto* line = child<QLabel>("mistakeLine");
  auto* caption = child<QLabel>("mistakeListCaption");
  auto* panel = child<QWidget>("mistakePanel");
  // A sentence that takes two lines of the mistake line.
  const QString sentence = sentenceOfTwoRows(line);
  qobject_cast<phrases::PhraseWindow*>(window.data())
      ->setMistakeNamer([&sentence](const QStringList&, const QString&) {
        // Returned for any wrong answer, so the mistake line is filled whatever is typed. The
        // sentence is captured by reference, so the namer must not be called after this function
        // has returned.
        return framework::PhraseMistakeName{sentence, {}};
      });
  QVERIFY(caption->isVisible());
  QVERIFY(!caption->text().isEmpty());
  // The reference for each later check. It is taken after the namer is set and before Start, while
  // the progress line, the mistake line and the word bank show nothing yet.
  const testsupport::Places atOpening = placesOfControls();
  const auto verifyUnmovedNow = [&](const char* when) {
    // The layout settles first.
    letQueuedRoutinesRun();
    verifyUnmoved(atOpening, placesOfControls(), QLatin1String(when));
  };
  click("startButton");
  verifyUnmovedNow(" after Start");
  retype(QStringLiteral("rossz"));
  QCOMPARE(line->text(), sentence);
  // The height that the wrapped text needs at this width must not exceed the height reserved for
  // it, or the second row would be cut off.
  QVERIFY(line->heightForWidth(line->width()) <= line->height());
  // In the colours of the line itself, not of the window around it.
  const framework::MistakeLine alone(nullptr);
  for (const auto role : {QPalette::WindowText, QPalette::Window})
    QCOMPARE(line->palette().color(role), alone.palette().color(role));
  verifyUnmovedNow(" with two lines of mistake");
  QTest::keyClick(answerBox(), Qt::Key_W, Qt::AltModifier);
  auto* bank = child<QLabel>("wordBank");
  QTRY_VERIFY(bank->isVisible());
  QVERIFY(bank->heightForWidth(bank->width()) <= bank->height());
  verifyUnmovedNow(" with the word bank");
  while (phraseState().run->question < 18) retype(phraseState().expectedAnswer());
  // The longest progress text, with two digits on both sides, must fit as well as the first one.
  QCOMPARE(progressText(), QStringLiteral("Phrase 10 of 10"));
  verifyUnmovedNow(" at the last phrase");
  answerRight();
  QCOMPARE(recorder.last().prompt, accomplished);
  QVERIFY(panel->isVisible());
  QVERIFY(!caption->isVisible());
  // The panel and the caption are converted to window coordinates, since positions are relative to
  // each one's parent. The list must cover exactly the place that the caption held, so that
  // nothing around it shifts.
  QCOMPARE(QRect(panel->mapTo(window, QPoint()), panel->size()),
           QRect(caption->mapTo(window, QPoint()), caption->size()));
  verifyUnmovedNow(" with the list");
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(!panel->isVisible());
  // The caption comes back as soon as the panel goes, so the place is never left blank.
  QVERIFY(caption->isVisible());
  verifyUnmovedNow(" in the practise run");
}

// Creates a QApplication before the tests run, which widgets, focus and key events need, unlike
// the tests of the lists. The moc file below is included because the test class with its Q_OBJECT
// is defined in this source file.
QTEST_MAIN(PhraseWindowTest)
#include "tst_phrasewindow.moc"
