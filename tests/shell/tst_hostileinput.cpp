/*
 * Puts awkward text into the answer boxes of the possessive, phrase and gap-text windows and
 * checks both the verdict and the state afterwards. A row opens its window from the chooser, reads
 * the expected answer and what the window has kept so far, pastes a changed form of that answer
 * and presses Return. A right answer must be kept and move the window on; a wrong one must leave
 * everything as it was and allow a second try. The expected answer and the kept text have to be
 * read before Return, because a right answer changes both.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <utility>

#include "framework/programtexts.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/program.h"
#include "support/paste.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/answerbox.h"
#include "ui/windows.h"

namespace {

using Hostile = QString (*)(const QString& answer);

// Opens the window of the box kind and starts it, so that a question waits in the box.
ui::AnswerBox* openBox(shell::Program& program, const QString& kind) {
  program.showChooser();
  // Any kind other than the first two means the gap text, here and in the other helpers, so a
  // misspelt kind would not be noticed at this point.
  const QString launch = kind == "possessiveWindow" ? "exercise1MixedButton"
                         : kind == "phraseWindow"   ? "exercise3Button"
                                                    : "exercise2Button";
  QTest::mouseClick(
      testsupport::loadedWindow(program.windows(), "chooser")->findChild<QAbstractButton*>(launch),
      Qt::LeftButton);
  QWidget* window = testsupport::loadedWindow(program.windows(), kind);
  if (!window) return nullptr;
  QApplication::setActiveWindow(window);
  QTest::mouseClick(window->findChild<QAbstractButton*>("startButton"), Qt::LeftButton);
  QCoreApplication::processEvents();
  // The gap text has a box for each gap, so one is picked by name; the other windows have a single
  // box.
  const QString boxName = kind == "gapTextWindow" ? "gap_3" : "answerBox";
  auto* box = window->findChild<ui::AnswerBox*>(boxName);
  if (box) {
    // The gap text follows the focus to set its current gap, and expectedAnswer reads that gap.
    // The events must be handled before this returns.
    box->setFocus();
    QCoreApplication::processEvents();
  }
  return box;
}

QString expectedAnswer(shell::Program& program, const QString& kind) {
  if (kind == "possessiveWindow") return program.states().possessive.solution;
  if (kind == "phraseWindow") return program.states().phrases.expectedAnswer();
  // value() gives an empty string when there is no solution for the gap; the tests check the
  // answer's length before using it.
  return program.states().gapText.run.solutions.value(program.states().gapText.currentGap);
}

// What the window keeps of the right answers: the record of the possessive and phrase windows
// (accents composed), the number of gaps judged right in the gap text.
QString kept(shell::Program& program, const QString& kind) {
  QWidget* window = testsupport::loadedWindow(program.windows(), kind);
  if (!window) return QStringLiteral("<no window>");
  QString text;
  if (kind == "possessiveWindow")
    text = window->findChild<QPlainTextEdit*>(QStringLiteral("record"))->toPlainText();
  else if (kind == "phraseWindow")
    text = window->findChild<QTextEdit*>(QStringLiteral("record"))->toPlainText();
  else
    text = QString::number(program.states().gapText.run.gapsClosed());
  // Composing the accents lets a record made from a decomposed answer compare equal to the same
  // word in composed form.
  return text.normalized(QString::NormalizationForm_C);
}

// After a right answer the window has kept it and moved on: the possessive window shows the next
// noun in the box, the phrase window clears the box, the gap text closes the gap. afterMistake: the
// possessive window marks such an answer with a star.
void checkKeptRight(shell::Program& program, const QString& kind, ui::AnswerBox* box,
                    const QString& before, const QString& answer, bool afterMistake) {
  // A failed check in this helper returns only from the helper, not from the test. Both tests
  // therefore call it as their last step.
  const QString now = kept(program, kind);
  if (kind == "gapTextWindow") {
    // The kept text is a count here: "0" before the answer has to be "1" after it.
    QCOMPARE(now, QString::number(before.toInt() + 1));
    QVERIFY(!box->isEnabled());
    return;
  }
  // The record may only grow at its end, so what follows the old text is what this answer added.
  QVERIFY2(now.startsWith(before), qPrintable(now));
  const QString added = now.mid(before.size());
  if (kind == "possessiveWindow") {
    // For the answer "dolgom" this expects "dolgom; " at the first try and "dolgom*; " after a
    // mistake.
    QCOMPARE(added, answer + (afterMistake ? QStringLiteral("*; ") : QStringLiteral("; ")));
    const possessive::PossessiveState& next = program.states().possessive;
    // The state has already moved on, so nounIndex is that of the next noun, which the box shows
    // after one leading space.
    QCOMPARE(box->text(), QStringLiteral(" ") + grammar::nounAt(next.nouns, next.nounIndex));
  } else {
    // The phrase record adds more than the bare answer, so this looks for the answer inside the
    // addition instead of comparing the two.
    QVERIFY2(added.contains(answer), qPrintable(added + " lacks " + answer));
    QCOMPARE(box->text(), QString());
  }
}

}  // namespace

// Whatever lands in an answer box, the program judges it by its rules and stays usable.
class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    program.states().aboutMode = shell::AboutMode::Information;
    program.random().seed(11);
  }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void judgedByTheRulesAndStillUsable_data() {
    QTest::addColumn<QString>("kind");
    // An index into two arrays: cases here and inputs in the test itself. Both must keep the same
    // order and length; index 4, for instance, is "decomposed accents" here and the
    // NormalizationForm_D function there.
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("right");
    struct Case {
      const char* name;
      bool right;
    };
    const Case cases[] = {
        {"a megabyte of letters", false},
        {"a megabyte of spaces", false},
        {"control characters", true},
        {"a lone surrogate", false},
        {"decomposed accents", true},
        {"right-to-left marks", true},
        {"emoji", false},
        {"only spaces", false},
        {"empty", false},
        {"outer spaces and a tab", true},
        {"outer spaces", true},
    };
    // Three windows with eleven inputs each give 33 rows.
    for (const char* kind : {"possessiveWindow", "phraseWindow", "gapTextWindow"})
      for (int i = 0; i < int(std::size(cases)); ++i)
        QTest::addRow("%s: %s", kind, cases[i].name) << QString(kind) << i << cases[i].right;
  }

  void judgedByTheRulesAndStillUsable() {
    QFETCH(QString, kind);
    QFETCH(int, input);
    QFETCH(bool, right);
    // Each function makes the pasted text from the right answer, or ignores the answer. The first
    // two return 1 << 20, that is 1,048,576, characters.
    const Hostile inputs[] = {
        [](const QString&) { return QString(1 << 20, QLatin1Char('a')); },
        [](const QString&) { return QString(1 << 20, QLatin1Char(' ')); },
        [](const QString& a) { return QStringLiteral("\x01\x1b\x7f") + a; },
        [](const QString& a) { return a + QChar(0xD800); },
        [](const QString& a) { return a.normalized(QString::NormalizationForm_D); },
        [](const QString& a) { return QStringLiteral("\u200F") + a + QStringLiteral("\u202E"); },
        [](const QString& a) { return a + QStringLiteral("😀"); },
        [](const QString&) { return QStringLiteral("      "); },
        [](const QString&) { return QString(); },
        [](const QString& a) { return QStringLiteral(" \t") + a + QStringLiteral("  "); },
        [](const QString& a) { return QStringLiteral("   ") + a + QStringLiteral("  "); },
    };
    testsupport::Recorder recorder(program.messageBoxes());
    ui::AnswerBox* box = openBox(program, kind);
    QVERIFY(box);
    const QString answer = expectedAnswer(program, kind);
    // With an empty expected answer the rows that add something to it would test nothing of use.
    QVERIFY(!answer.isEmpty());

    const QString keptBefore = kept(program, kind);
    testsupport::paste(box, inputs[input](answer));
    // The box must cut the paste to its limit, which matters for the two inputs of over a million
    // characters.
    QVERIFY(box->text().size() <= box->maxLength());
    QTest::keyClick(box, Qt::Key_Return);
    const bool judgedWrong = recorder.last().prompt == framework::wrongAnswerText;
    QCOMPARE(!judgedWrong, right);
    if (!judgedWrong) {
      checkKeptRight(program, kind, box, keptBefore, answer, false);
      return;
    }
    // Nothing of a wrong answer is kept; the box stays open for the next try.
    QCOMPARE(kept(program, kind), keptBefore);
    QVERIFY(box->isEnabled());

    // The same question takes its right answer.
    recorder.clear();
    QWidget* window = testsupport::loadedWindow(program.windows(), kind);
    QApplication::setActiveWindow(window);
    box->setFocus();
    QCoreApplication::processEvents();
    testsupport::paste(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(recorder.last().prompt != framework::wrongAnswerText, qPrintable(box->text()));
    // keptBefore still holds because the refused answer added nothing. The possessive window must
    // now mark the answer with its star.
    checkKeptRight(program, kind, box, keptBefore, answer, true);
  }

  // A right answer with a character that shows nothing pasted into its middle is right, in every
  // window: format characters and control characters that are no blanks are dropped before the
  // answer is judged.
  void invisibleCharactersInsideARightAnswerAreDropped_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("character");
    // char32_t is needed because 0xE0001 does not fit into 16 bits; in the QString it becomes a
    // surrogate pair.
    const std::pair<const char*, char32_t> characters[] = {
        {"zero-width space", 0x200B},
        {"zero-width joiner", 0x200D},
        {"zero-width non-joiner", 0x200C},
        {"right-to-left mark", 0x200F},
        {"left-to-right mark", 0x200E},
        {"right-to-left override", 0x202E},
        {"word joiner", 0x2060},
        {"byte-order mark", 0xFEFF},
        {"soft hyphen", 0x00AD},
        {"language tag", 0xE0001},
        {"BEL", 0x0007},
        {"ESC", 0x001B},
        {"NUL", 0x0000},
        {"DEL", 0x007F},
    };
    // Gives 42 rows. The explicit length of 1 passed to fromUcs4 lets NUL through as a character
    // instead of ending the string there.
    for (const char* kind : {"possessiveWindow", "phraseWindow", "gapTextWindow"})
      for (const auto& [name, character] : characters)
        QTest::addRow("%s: %s", kind, name) << QString(kind) << QString::fromUcs4(&character, 1);
  }

  void invisibleCharactersInsideARightAnswerAreDropped() {
    QFETCH(QString, kind);
    QFETCH(QString, character);
    testsupport::Recorder recorder(program.messageBoxes());
    ui::AnswerBox* box = openBox(program, kind);
    QVERIFY(box);
    const QString answer = expectedAnswer(program, kind);
    // With a single letter the middle would be position 0, in front of the answer. Two letters or
    // more put the character truly inside: five letters give position 2.
    QVERIFY(answer.size() > 1);
    const QString keptBefore = kept(program, kind);
    QString pasted = answer;
    pasted.insert(answer.size() / 2, character);
    testsupport::paste(box, pasted);
    // If the box itself filtered the character out, the rest would pass without testing how the
    // answer is judged.
    QVERIFY2(box->text().contains(character), "the character did not reach the box");
    QTest::keyClick(box, Qt::Key_Return);
    // A right answer may bring up no message at all, so an empty recorder counts as accepted.
    QVERIFY2(recorder.messages.isEmpty() || recorder.last().prompt != framework::wrongAnswerText,
             qPrintable(box->text()));
    // Compares with the answer as it was before the insertion, so in the possessive window the
    // record must not contain the invisible character.
    checkKeptRight(program, kind, box, keptBefore, answer, false);
  }

 private:
  // Shared by all rows of both tests; cleanup unloads its windows in between, but its state and
  // random sequence carry on.
  shell::Program program;
};

QTEST_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"
