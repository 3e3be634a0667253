#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "framework/mistakeline.h"
#include "framework/shared.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/app.h"
#include "support/paste.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/answerbox.h"
#include "ui/random.h"
#include "ui/windows.h"

namespace {

QWidget* openAndStart(const QString& name) {
  QWidget* window = ui::Windows::show(name);
  if (!window) return nullptr;
  QApplication::setActiveWindow(window);
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  QTest::mouseClick(window->findChild<QAbstractButton*>("startButton"), Qt::LeftButton);
  QCoreApplication::processEvents();
  return window;
}

// The possessive window with the noun of row and the person on screen.
ui::AnswerBox* askNoun(int code, int row, int person) {
  framework::currentExercise = code;
  QWidget* window = openAndStart(QStringLiteral("possessiveWindow"));
  if (!window) return nullptr;
  possessive::PossessiveState& s = possessive::possessiveState();
  s.nounIndex = row;
  s.person = person;
  possessive::buildAnswer(s, code);
  return window->findChild<ui::AnswerBox*>("answerBox");
}

// The gap-text window with the answer box of the gap current.
ui::AnswerBox* askGap(int gap) {
  QWidget* window = openAndStart(QStringLiteral("gapTextWindow"));
  if (!window) return nullptr;
  auto* box = window->findChild<ui::AnswerBox*>(QStringLiteral("gap_%1").arg(gap));
  box->setFocus();
  QTest::qWait(1);
  return gaptext::gapTextState().currentGap == gap ? box : nullptr;
}

// The phrase window with the entry on screen, reached by right answers to the entries before it.
ui::AnswerBox* askEntry(int code, int entry) {
  framework::currentExercise = code;
  QWidget* window = ui::Windows::show(QStringLiteral("phraseWindow"));
  if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
  if (entry >= 19)
    QTest::mouseClick(window->findChild<QAbstractButton*>("plusButton"), Qt::LeftButton);
  QTest::mouseClick(window->findChild<QAbstractButton*>("startButton"), Qt::LeftButton);
  auto* box = window->findChild<ui::AnswerBox*>("answerBox");
  for (int step = 0; step < 14 && phrases::phraseState().question != entry; ++step) {
    box->setText(phrases::phraseState().expectedAnswer());
    QTest::keyClick(box, Qt::Key_Return);
  }
  return phrases::phraseState().question == entry ? box : nullptr;
}

}  // namespace

// Every standard form is accepted, pasted blanks included, in the three exercise windows.
class AnswerFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    shell::registerWindows();
    framework::loadMessages();
    ui::seedRandom(3);
  }

  void cleanup() { testsupport::unloadAllWindows(); }

  void acceptedOrRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("code");      // exercise code of exercises 1, 3 and 4
    QTest::addColumn<int>("question");  // noun row, gap or phrase entry
    QTest::addColumn<int>("person");    // possessor person (exercise 1)
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    const auto nounRow = [](const char* name, int code, int row, int person, const QString& answer,
                            bool accepted) {
      QTest::newRow(name) << "possessiveWindow" << code << row << person << answer << accepted;
    };
    const auto gapRow = [](const char* name, int gap, const QString& answer, bool accepted) {
      QTest::newRow(name) << "gapTextWindow" << 0 << gap << 0 << answer << accepted;
    };
    const auto phraseRow = [](const char* name, int code, int entry, const QString& answer,
                              bool accepted) {
      QTest::newRow(name) << "phraseWindow" << code << entry << 0 << answer << accepted;
    };
    constexpr int folyo = 134;
    constexpr int dolog = 3;
    constexpr int ocs = 185;
    nounRow("1+ line break after", 7, folyo, 1, "folyóm\n", true);
    nounRow("1+ tab and no-break space around", 7, folyo, 1, u"\tfolyóm\u00A0"_qs, true);
    nounRow("1+ tab inside", 7, dolog, 1, "dolg\tom", false);
    nounRow("1+ capital and a line break", 7, dolog, 1, "Dolgom\r\n", false);
    nounRow("1+ accent missing and a line break", 7, folyo, 1, "folyom\n", false);
    nounRow("1a öcs double cs", 1, ocs, 1, "öccseim", true);
    nounRow("1b öcs double cs", 2, ocs, 2, "öccseid", true);
    nounRow("1c öcs double cs", 3, ocs, 3, "öccsei", true);
    nounRow("1d öcs double cs", 11, ocs, 4, "öccseink", true);
    nounRow("1e öcs double cs", 22, ocs, 5, "öccseitek", true);
    nounRow("1f öcs double cs", 33, ocs, 6, "öccseik", true);
    nounRow("1a-f öcs double cs", 8, ocs, 5, "öccseitek", true);
    nounRow("1a-f öcs built", 8, ocs, 4, "öcséink", true);
    nounRow("1a öcs another person", 1, ocs, 1, "öccseid", false);
    nounRow("1e öcs back-vowel ending", 22, ocs, 5, "öccseitok", false);
    nounRow("1+ öcs plural form", 7, ocs, 1, "öccseim", false);
    gapRow("gap 1 tab inside, line break after", 1, "Az\tapám\n", true);
    gapRow("gap 1 no-break spaces", 1, u"\u00A0Az\u00A0\u00A0apám"_qs, true);
    gapRow("gap 24 second answer and a line break", 24, "A kislányuknak\r\n", true);
    gapRow("gap 0 capital and a tab", 0, "Családom\t", false);
    gapRow("gap 1 zero-width space inside", 1, u"Az\u200Bapám"_qs, false);
    phraseRow("exercise 3 tab inside, line break after", 3, 0, "két\tóráig tart\n", true);
    phraseRow("exercise 3 small initial and a tab", 3, 1, "három hétig maradok\t", false);
    phraseRow("exercise 4 no-break space after", 4, 9, u"fia\u00A0"_qs, true);
    phraseRow("entry 18 brother", 4, 18, "fivére", true);
    phraseRow("entry 18 younger brother", 4, 18, "öccse", true);
    phraseRow("entry 18 sister", 4, 18, "nővére", false);
    phraseRow("entry 21 formal", 4, 21, "Önöknek", true);
    phraseRow("entry 24 formal", 4, 24, "Önöknek", true);
    phraseRow("entry 24 as listed", 4, 24, "Nekik", true);
    phraseRow("entry 19 formal", 4, 19, "Önöknek", false);
    phraseRow("entry 21 formal without capital", 4, 21, "önöknek", false);
  }

  void acceptedOrRefused() {
    QFETCH(QString, window);
    QFETCH(int, code);
    QFETCH(int, question);
    QFETCH(int, person);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    testsupport::Recorder recorder;
    ui::AnswerBox* box = window == "possessiveWindow" ? askNoun(code, question, person)
                         : window == "gapTextWindow"  ? askGap(question)
                                                      : askEntry(code, question);
    QVERIFY(box);
    recorder.clear();
    testsupport::paste(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    const bool refused = recorder.last().prompt == framework::wrongAnswerMessage;
    QCOMPARE(!refused, accepted);
  }

  // The program as a whole names a gap's or phrase's wrong answer by the noun bank's forms.
  void mistakesNamedByTheNounBank_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("gap, another person")
        << "gapTextWindow" << 0 << 0 << "családod"
        << "Gap 1: családod is the form for te (your); the sentence "
           "asks for én (my).";
    QTest::newRow("phrase, another person")
        << "phraseWindow" << 4 << 25 << "szükségetek"
        << "szükségetek is the form for ti (your, plural); the sentence asks for mi (our).";
    // Named by exercise 1's kinds and rules, family words outside the noun bank too.
    QTest::newRow("gap 14, the stem") << "gapTextWindow" << 0 << 13 << "dologom"
                                      << "Gap 14: Stem: dolog changes its stem before this ending.";
    QTest::newRow("gap 2, the stem, not an accent")
        << "gapTextWindow" << 0 << 1 << "Az apam"
        << "Gap 2: Stem: the final a of apa becomes á before this ending.";
    QTest::newRow("exercise 4, another person's family word")
        << "phraseWindow" << 4 << 9 << "fiam"
        << "fiam is the form for én (my); the sentence asks for ő (his/her).";
    QTest::newRow("exercise 3, an accent in its word")
        << "phraseWindow" << 3 << 5 << "Hány percig all"
        << "Accent in all: a → á.";
    QTest::newRow("gap, a word the bank does not explain") << "gapTextWindow" << 0 << 0 << "xyz"
                                                           << "";
  }
  void mistakesNamedByTheNounBank() {
    QFETCH(QString, window);
    QFETCH(int, code);
    QFETCH(int, question);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    testsupport::Recorder recorder;
    ui::AnswerBox* box = window == "gapTextWindow" ? askGap(question) : askEntry(code, question);
    QVERIFY(box);
    box->selectAll();
    testsupport::paste(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerMessage);
    auto* said = box->window()->findChild<framework::MistakeLine*>(QStringLiteral("mistakeLine"));
    QVERIFY(said);
    QCOMPARE(said->text(), line);
  }
};

QTEST_MAIN(AnswerFormsTest)
#include "tst_answerforms.moc"
