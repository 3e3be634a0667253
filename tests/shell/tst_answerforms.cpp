/*
 * Checks which spellings of an answer the possessive, gap-text and phrase windows accept, and how
 * a wrong one is explained. A table row opens a window through the shared shell::Program, brings a
 * chosen question on screen, pastes an answer, presses Return and reads the verdict from the last
 * recorded message box. The helpers reach their question in different ways: by writing the
 * possessive state, by focusing a gap, or by answering the phrases before it. They return nullptr
 * when the window or question cannot be reached, which fails the row at its QVERIFY. Windows are
 * unloaded after each row because the Program lives on.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "framework/mistakeline.h"
#include "framework/programtexts.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/program.h"
#include "support/paste.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "ui/answerbox.h"
#include "ui/windows.h"

namespace {

using framework::Exercise;

using Input = testsupport::WindowTest;

QWidget* openAndStart(shell::Program& program, framework::Exercise exercise) {
  QWidget* window = program.openExercise(exercise);
  if (!window) return nullptr;
  QApplication::setActiveWindow(window);
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  Input::click(window->findChild<QAbstractButton*>("startButton"));
  // The callers change state or move the focus right after this, so whatever the click on the
  // start button queued has to be finished first.
  Input::letQueuedRoutinesRun();
  return window;
}

// The possessive window with the noun of row and the person on screen.
ui::AnswerBox* askNoun(shell::Program& program, Exercise exercise, int row, int person) {
  QWidget* window = openAndStart(program, exercise);
  if (!window) return nullptr;
  // A reference to the program's live state, so the two writes below replace the question that the
  // start button chose.
  possessive::PossessiveState& s = program.states().possessive;
  s.nounIndex = row;
  s.person = person;
  // Must follow both writes: the answer is built from the noun and person, and would otherwise
  // still belong to the earlier question.
  grammar::buildAnswer(s, possessive::possessionOf(exercise));
  return window->findChild<ui::AnswerBox*>("answerBox");
}

// The gap-text window with the answer box of the gap current.
ui::AnswerBox* askGap(shell::Program& program, int gap) {
  QWidget* window = openAndStart(program, framework::Exercise::exercise2);
  if (!window) return nullptr;
  // Gap numbers count from 0 here and in the box names, while the program's messages count from 1.
  auto* box = window->findChild<ui::AnswerBox*>(QStringLiteral("gap_%1").arg(gap));
  box->setFocus();
  Input::letFocusArrive(box);
  // Return is judged against the current gap, so a focus change that did not arrive gives nullptr
  // instead of testing another gap.
  return program.states().gapText.currentGap == gap ? box : nullptr;
}

// The phrase window with the entry on screen, reached by right answers to the entries before it.
ui::AnswerBox* askEntry(shell::Program& program, Exercise exercise, int entry) {
  QWidget* window = program.openExercise(exercise);
  if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
  // Entries from 19 on need the plus button, and it has to be pressed before the run starts.
  if (entry >= 19)
    QTest::mouseClick(window->findChild<QAbstractButton*>("plusButton"), Qt::LeftButton);
  QTest::mouseClick(window->findChild<QAbstractButton*>("startButton"), Qt::LeftButton);
  auto* box = window->findChild<ui::AnswerBox*>("answerBox");
  const phrases::PhraseState& s = program.states().phrases;
  // s refers to the live state, so the condition sees each move to a new entry. From entry 0, with
  // one step per right answer, entry 5 takes five Returns. The limit of 14 ends the loop if the
  // entry never comes up.
  for (int step = 0; step < 14 && (!s.run || s.run->question != entry); ++step) {
    // Read afresh on each pass, since the expected answer changes with the entry.
    box->setText(s.expectedAnswer());
    QTest::keyClick(box, Qt::Key_Return);
  }
  return s.run && s.run->question == entry ? box : nullptr;
}

}  // namespace

// Every standard form is accepted, pasted blanks included, in the three exercise windows.
class AnswerFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // A fixed seed makes the program's random choices repeat from one run of the test to the next.
  void initTestCase() { program.random().seed(3); }

  // Qt Test calls this after each data row, so no row finds a window, or a half-finished run, left
  // by the one before.
  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void acceptedOrRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Exercise>("exercise");  // exercise 1's sub-exercise, 3 or 4
    QTest::addColumn<int>("question");       // noun row, gap or phrase entry
    QTest::addColumn<int>("person");         // possessor person (exercise 1)
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    // The three lambdas fill the same six columns. Gap and phrase rows put 0 for the person, which
    // their helpers do not take.
    const auto nounRow = [](const char* name, Exercise exercise, int row, int person,
                            const QString& answer, bool accepted) {
      QTest::newRow(name) << "possessiveWindow" << exercise << row << person << answer << accepted;
    };
    const auto gapRow = [](const char* name, int gap, const QString& answer, bool accepted) {
      QTest::newRow(name) << "gapTextWindow" << Exercise::exercise2 << gap << 0 << answer
                          << accepted;
    };
    const auto phraseRow = [](const char* name, Exercise exercise, int entry, const QString& answer,
                              bool accepted) {
      QTest::newRow(name) << "phraseWindow" << exercise << entry << 0 << answer << accepted;
    };
    // These are positions in the noun list, used as nounIndex. If the list is reordered they point
    // at other nouns and the rows below fail.
    constexpr int folyo = 134;
    constexpr int dolog = 3;
    constexpr int ocs = 185;
    nounRow("1+ line break after", Exercise::exercise1Plus, folyo, 1, "folyóm\n", true);
    nounRow("1+ tab and no-break space around", Exercise::exercise1Plus, folyo, 1,
            u"\tfolyóm\u00A0"_qs, true);
    // Only blanks at the ends are forgiven. A tab within the word splits it, so this is refused
    // although its letters are right.
    nounRow("1+ tab inside", Exercise::exercise1Plus, dolog, 1, "dolg\tom", false);
    // The line break alone would pass, as the first row shows, so the capital is what gets this
    // refused.
    nounRow("1+ capital and a line break", Exercise::exercise1Plus, dolog, 1, "Dolgom\r\n", false);
    nounRow("1+ accent missing and a line break", Exercise::exercise1Plus, folyo, 1, "folyom\n",
            false);
    nounRow("1a öcs double cs", Exercise::exercise1a, ocs, 1, "öccseim", true);
    nounRow("1b öcs double cs", Exercise::exercise1b, ocs, 2, "öccseid", true);
    nounRow("1c öcs double cs", Exercise::exercise1c, ocs, 3, "öccsei", true);
    // For the same noun and person both "öccseink" here and "öcséink" in the "built" row below are
    // right.
    nounRow("1d öcs double cs", Exercise::exercise1d, ocs, 4, "öccseink", true);
    nounRow("1e öcs double cs", Exercise::exercise1e, ocs, 5, "öccseitek", true);
    nounRow("1f öcs double cs", Exercise::exercise1f, ocs, 6, "öccseik", true);
    nounRow("1a-f öcs double cs", Exercise::exercise1Mixed, ocs, 5, "öccseitek", true);
    nounRow("1a-f öcs built", Exercise::exercise1Mixed, ocs, 4, "öcséink", true);
    nounRow("1a öcs another person", Exercise::exercise1a, ocs, 1, "öccseid", false);
    nounRow("1e öcs back-vowel ending", Exercise::exercise1e, ocs, 5, "öccseitok", false);
    // The same word is right in exercise 1a, so this row shows that the verdict depends on the
    // exercise as well as on noun and person.
    nounRow("1+ öcs plural form", Exercise::exercise1Plus, ocs, 1, "öccseim", false);
    // Here the tab stands where the answer has a space between two words, so it counts as that
    // space.
    gapRow("gap 1 tab inside, line break after", 1, "Az\tapám\n", true);
    gapRow("gap 1 no-break spaces", 1, u"\u00A0Az\u00A0\u00A0apám"_qs, true);
    gapRow("gap 24 second answer and a line break", 24, "A kislányuknak\r\n", true);
    gapRow("gap 0 capital and a tab", 0, "Családom\t", false);
    // A zero-width space is not a blank. Dropping it leaves "Azapám", which lacks the space
    // between the words.
    gapRow("gap 1 zero-width space inside", 1, u"Az\u200Bapám"_qs, false);
    phraseRow("exercise 3 tab inside, line break after", Exercise::exercise3, 0,
              "két\tóráig tart\n", true);
    phraseRow("exercise 3 small initial and a tab", Exercise::exercise3, 1, "három hétig maradok\t",
              false);
    phraseRow("exercise 4 no-break space after", Exercise::exercise4, 9, u"fia\u00A0"_qs, true);
    phraseRow("entry 18 brother", Exercise::exercise4, 18, "fivére", true);
    phraseRow("entry 18 younger brother", Exercise::exercise4, 18, "öccse", true);
    phraseRow("entry 18 sister", Exercise::exercise4, 18, "nővére", false);
    // The formal word is judged entry by entry: right for 21 and 24, wrong for 19. Entry 24 takes
    // "Nekik" as well.
    phraseRow("entry 21 formal", Exercise::exercise4, 21, "Önöknek", true);
    phraseRow("entry 24 formal", Exercise::exercise4, 24, "Önöknek", true);
    phraseRow("entry 24 as listed", Exercise::exercise4, 24, "Nekik", true);
    phraseRow("entry 19 formal", Exercise::exercise4, 19, "Önöknek", false);
    phraseRow("entry 21 formal without capital", Exercise::exercise4, 21, "önöknek", false);
  }

  void acceptedOrRefused() {
    QFETCH(QString, window);
    QFETCH(Exercise, exercise);
    QFETCH(int, question);
    QFETCH(int, person);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    testsupport::Recorder recorder(program.messageBoxes());
    ui::AnswerBox* box = window == "possessiveWindow" ? askNoun(program, exercise, question, person)
                         : window == "gapTextWindow"  ? askGap(program, question)
                                                      : askEntry(program, exercise, question);
    QVERIFY(box);
    // Opening the window and answering earlier entries may have recorded messages. Without this
    // the verdict could be read from one of those.
    recorder.clear();
    testsupport::paste(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    // There is no direct sign of acceptance: any last prompt other than wrongAnswerText counts as
    // accepted.
    const bool refused = recorder.last().prompt == framework::wrongAnswerText;
    QCOMPARE(!refused, accepted);
  }

  // The program as a whole names a gap's or phrase's wrong answer by the noun bank's forms.
  void mistakesNamedByTheNounBank_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("gap, another person")
        << "gapTextWindow" << Exercise::exercise2 << 0 << "családod"
        << "Gap 1: családod is the form for te (your); the sentence "
           "asks for én (my).";
    QTest::newRow("phrase, another person")
        << "phraseWindow" << Exercise::exercise4 << 25 << "szükségetek"
        << "szükségetek is the form for ti (your, plural); the sentence asks for mi (our).";
    // Named by exercise 1's kinds and rules, family words outside the noun bank too.
    QTest::newRow("gap 14, the stem") << "gapTextWindow" << Exercise::exercise2 << 13 << "dologom"
                                      << "Gap 14: Stem: dolog changes its stem before this ending.";
    // "apam" lacks only an accent, yet the stem rule is the expected explanation, since a turning
    // into á is what this ending does to the noun.
    QTest::newRow("gap 2, the stem, not an accent")
        << "gapTextWindow" << Exercise::exercise2 << 1 << "Az apam"
        << "Gap 2: Stem: the final a of apa becomes á before this ending.";
    QTest::newRow("exercise 4, another person's family word")
        << "phraseWindow" << Exercise::exercise4 << 9 << "fiam"
        << "fiam is the form for én (my); the sentence asks for ő (his/her).";
    QTest::newRow("exercise 3, an accent in its word")
        << "phraseWindow" << Exercise::exercise3 << 5 << "Hány percig all"
        << "Accent in all: a → á.";
    // The answer is still refused, but the mistake line has to exist and stay empty.
    QTest::newRow("gap, a word the bank does not explain")
        << "gapTextWindow" << Exercise::exercise2 << 0 << "xyz"
        << "";
  }
  void mistakesNamedByTheNounBank() {
    QFETCH(QString, window);
    QFETCH(Exercise, exercise);
    QFETCH(int, question);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    testsupport::Recorder recorder(program.messageBoxes());
    ui::AnswerBox* box = window == "gapTextWindow" ? askGap(program, question)
                                                   : askEntry(program, exercise, question);
    QVERIFY(box);
    // The paste then replaces whatever the box already holds instead of being added to it.
    box->selectAll();
    testsupport::paste(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
    auto* said = box->window()->findChild<framework::MistakeLine*>(QStringLiteral("mistakeLine"));
    QVERIFY(said);
    QCOMPARE(said->text(), line);
  }

 private:
  shell::Program program;
};

// QTEST_MAIN creates the QApplication before the test object, which matters because the Program is
// a member of that object.
QTEST_MAIN(AnswerFormsTest)
#include "tst_answerforms.moc"
