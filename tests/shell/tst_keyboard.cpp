#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <optional>

#include "framework/programtexts.h"
#include "gaptext/gapcontent.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/program.h"
#include "shell/programstate.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/windows.h"

namespace {

// The key of an English keyboard that types each Hungarian letter in an answer box.
const QHash<QChar, char> englishKey{
    {u'á', '\''}, {u'é', ';'}, {u'í', '`'},  {u'ó', '='}, {u'ö', '0'}, {u'ő', '['},
    {u'ú', ']'},  {u'ü', '-'}, {u'ű', '\\'}, {u'Á', '"'}, {u'É', ':'}, {u'Í', '~'},
    {u'Ó', '+'},  {u'Ö', ')'}, {u'Ő', '{'},  {u'Ú', '}'}, {u'Ü', '_'}, {u'Ű', '|'},
};

const QString possessiveCompleted = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");
const QString phrasesCompleted = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
const QString gapTextCompleted = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
constexpr ui::MessageIcon criticalIcon = ui::MessageIcon::critical;
constexpr ui::MessageIcon informationIcon = ui::MessageIcon::information;

// Where a key goes: the widget with the focus, else the active window.
QWidget* keyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

bool key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = keyTarget();
  if (!target) return false;
  QTest::keyClick(target, Qt::Key(k), modifiers);
  return true;
}

// A mnemonic: Alt and the underlined character. The button clicks itself a moment later.
bool alt(int k) {
  return key(k, Qt::AltModifier);
}

// The keys that type the text in an answer box on an English keyboard: each Hungarian letter by
// its key of the key map, every other character as it is. Nothing when a character cannot be
// typed so: a letter without a key, or one of the key map's own keys, which would turn into a
// Hungarian letter.
std::optional<QByteArray> englishKeys(const QString& text) {
  QByteArray keys;
  for (const QChar c : text) {
    if (const char k = englishKey.value(c, 0)) {
      keys += k;
      continue;
    }
    const bool plainAscii = c.unicode() >= 32 && c.unicode() < 127;
    if (!plainAscii || englishKey.values().contains(c.toLatin1())) return std::nullopt;
    keys += c.toLatin1();
  }
  return keys;
}

// Types the text as a learner with an English keyboard does.
bool typeOnEnglishKeyboard(const QString& text) {
  const std::optional<QByteArray> keys = englishKeys(text);
  if (!keys) {
    qWarning("\"%s\" cannot be typed on an English keyboard", qPrintable(text));
    return false;
  }
  for (const char k : *keys) {
    QWidget* target = keyTarget();
    if (!target) return false;
    QTest::keyClick(target, k);
  }
  return true;
}

// Replaces whatever the focused box holds by the answer and presses Enter.
bool answer(const QString& text) {
  return key(Qt::Key_A, Qt::ControlModifier) && typeOnEnglishKeyboard(text) && key(Qt::Key_Return);
}

int count(const testsupport::Recorder& recorder, const QString& prompt) {
  return static_cast<int>(std::count_if(recorder.messages.begin(), recorder.messages.end(),
                                        [&](const auto& m) { return m.prompt == prompt; }));
}

}  // namespace

// Whole runs of every exercise with the keyboard alone: mnemonics, Tab, Space, Enter and typing
// on an English keyboard. No mouse, no direct calls: every step is a key sent to the widget that
// has the focus, and each answer is typed as the learner types it.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { program.states().aboutMode = shell::AboutMode::Information; }

  void init() {
    program.random().seed(2);
    testsupport::resetProgramState(program);
    program.showChooser();
    QVERIFY(QTest::qWaitForWindowActive(window("chooser")));
  }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  // Exercise 1 from the chooser's launch key to the completion message and back with Exit. The
  // first answer is wrong on purpose: the focus stays in the answer box for the correction.
  void exerciseOne_data() {
    QTest::addColumn<int>("launch");
    QTest::addColumn<QString>("tabTo");  // a sub-exercise button without mnemonic, or none
    QTest::addColumn<bool>("extended");
    QTest::newRow("1+") << int(Qt::Key_Plus) << QString() << false;
    QTest::newRow("1a-f") << int(Qt::Key_1) << QString() << false;
    QTest::newRow("1c, chosen with Tab and Space") << int(Qt::Key_Plus) << "goTo1c" << false;
    QTest::newRow("1a-f extended with Plus") << int(Qt::Key_1) << QString() << true;
  }

  void exerciseOne() {
    QFETCH(int, launch);
    QFETCH(QString, tabTo);
    QFETCH(bool, extended);
    testsupport::Recorder recorder(program.messageBoxes());
    QVERIFY(alt(launch));
    QTRY_VERIFY(isActive("possessiveWindow"));
    QVERIFY(!window("chooser"));
    if (!tabTo.isEmpty()) {
      for (int tabs = 0; tabs < 60 && focusName() != tabTo; ++tabs) QVERIFY(key(Qt::Key_Tab));
      QCOMPARE(focusName(), tabTo);
      QVERIFY(key(Qt::Key_Space));
      QTRY_COMPARE(program.possessiveWindow()->exercise(), framework::Exercise::exercise1c);
    }
    if (extended) {
      QVERIFY(alt(Qt::Key_P));
      QTRY_VERIFY(program.states().possessive.extended);
    }
    QVERIFY(alt(Qt::Key_S));
    QTRY_VERIFY(program.states().possessive.run.target > 0);
    const int inPlay = program.states().possessive.run.target;

    QTRY_COMPARE(focusName(), QStringLiteral("answerBox"));
    QVERIFY(answer(QStringLiteral("x")));
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
    int answers = 0;
    // Every noun in play once, and the one answered wrong once more.
    for (; answers <= inPlay && count(recorder, possessiveCompleted) == 0; ++answers) {
      QTRY_COMPARE(focusName(), QStringLiteral("answerBox"));
      QVERIFY2(answer(program.states().possessive.solution),
               qPrintable(program.states().possessive.solution));
    }
    QCOMPARE(count(recorder, possessiveCompleted), 1);
    QCOMPARE(recorder.last().icon, criticalIcon);
    QCOMPARE(count(recorder, framework::wrongAnswerText), 1);
    QCOMPARE(answers, inPlay + 1);
    QCOMPARE(child<QAbstractButton>("possessiveWindow", "startButton")->text(),
             QStringLiteral("&Restart"));
    QCOMPARE(focusName(), QStringLiteral("startButton"));

    QVERIFY(alt(Qt::Key_E));
    QTRY_VERIFY(isActive("chooser"));
    QVERIFY(!window("possessiveWindow"));
  }

  // Exercise 2: Start, then each gap in turn; Enter judges the gap and moves on to the next.
  void exerciseTwo() {
    testsupport::Recorder recorder(program.messageBoxes());
    QVERIFY(alt(Qt::Key_2));
    QTRY_VERIFY(isActive("gapTextWindow"));
    QVERIFY(alt(Qt::Key_S));
    QTRY_VERIFY(program.states().gapText.started());

    for (int gap = 0; gap < gaptext::gapCount; ++gap) {
      const QString box = QStringLiteral("gap_%1").arg(gap);
      QTRY_COMPARE(focusName(), box);
      QTRY_COMPARE(program.states().gapText.currentGap, gap);
      if (gap == 1) {
        QVERIFY(answer(QStringLiteral("x")));
        QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
        QTRY_COMPARE(focusName(), box);
      }
      QVERIFY(answer(program.states().gapText.run.solutions.at(gap)));
    }
    QCOMPARE(count(recorder, gapTextCompleted), 1);
    QCOMPARE(recorder.last().icon, criticalIcon);
    QCOMPARE(recorder.messages.size(), 2);
    QCOMPARE(program.states().gapText.run.gapsClosed(), gaptext::gapCount);

    QVERIFY(alt(Qt::Key_E));
    QTRY_VERIFY(isActive("chooser"));
    QVERIFY(!window("gapTextWindow"));
  }

  // Exercises 3 and 4: Start, then each phrase; Enter judges it and brings the next.
  void exercisesThreeAndFour_data() {
    QTest::addColumn<int>("launch");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("phrases");
    QTest::newRow("exercise 3") << int(Qt::Key_3) << false << 9;
    QTest::newRow("exercise 4") << int(Qt::Key_4) << false << 10;
    QTest::newRow("exercise 4 extended with Plus")
        << int(Qt::Key_4) << true << phrases::runRange(phrases::RunKind::FamilyExtended).length();
  }

  void exercisesThreeAndFour() {
    QFETCH(int, launch);
    QFETCH(bool, extended);
    QFETCH(int, phrases);
    testsupport::Recorder recorder(program.messageBoxes());
    QVERIFY(alt(launch));
    QTRY_VERIFY(isActive("phraseWindow"));
    if (extended) {
      QVERIFY(alt(Qt::Key_P));
      QTRY_VERIFY(program.states().phrases.extendedChosen);
    }
    QVERIFY(alt(Qt::Key_S));
    QTRY_VERIFY(program.states().phrases.run && program.states().phrases.run->length > 0);

    QTRY_COMPARE(focusName(), QStringLiteral("answerBox"));
    QVERIFY(answer(QStringLiteral("x")));
    QCOMPARE(recorder.last().prompt, framework::wrongAnswerText);
    int answered = 0;
    for (; answered < phrases + 1 && count(recorder, phrasesCompleted) == 0; ++answered) {
      QTRY_COMPARE(focusName(), QStringLiteral("answerBox"));
      QVERIFY(answer(program.states().phrases.expectedAnswer()));
    }
    QCOMPARE(answered, phrases);
    QCOMPARE(count(recorder, phrasesCompleted), 1);
    QCOMPARE(recorder.last().icon, criticalIcon);
    QCOMPARE(recorder.messages.size(), 2);
    QCOMPARE(focusName(), QStringLiteral("startButton"));

    QVERIFY(alt(Qt::Key_E));
    QTRY_VERIFY(isActive("chooser"));
    QVERIFY(!window("phraseWindow"));
  }

  // Beyond the answers of the runs above: every answer that any question of the program accepts
  // can be typed on an English keyboard.
  void everyAcceptedAnswerCanBeTyped() {
    QStringList answers;
    possessive::PossessiveState s;
    grammar::fillNounBank(s.nouns);
    grammar::takeOutExcluded(s.nouns);
    QVERIFY(grammar::countInPlay(s.nouns, 0, grammar::extendedLast) > 0);
    for (const grammar::Possession kind :
         {grammar::Possession::singular, grammar::Possession::plural}) {
      for (int noun = 0; noun < grammar::nounCount; ++noun) {
        if (!grammar::inPlay(s.nouns, noun)) continue;
        for (int person = 1; person <= 6; ++person) {
          s.nounIndex = noun;
          s.person = person;
          grammar::buildAnswer(s, kind);
          answers += grammar::acceptedAnswers(s, kind);
        }
      }
    }
    phrases::Lists lists;
    lists.load();
    for (const QString& expected : lists.solutions) answers << expected;
    answers += gaptext::solutionList();
    for (int gap = 0; gap < gaptext::gapCount; ++gap) answers << gaptext::alsoRight(gap);

    QStringList untypable;
    for (const QString& text : answers)
      if (!englishKeys(text)) untypable << text;
    QVERIFY2(untypable.isEmpty(), qPrintable(untypable.join(QStringLiteral(" | "))));
  }

  // About from the Help menu by its mnemonics, closed by its OK with Enter or with Alt+O.
  void aboutOpensAndClosesByKeyboard_data() {
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter on OK") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
  }

  void aboutOpensAndClosesByKeyboard() {
    QFETCH(int, closeKey);
    QFETCH(int, modifiers);
    QVERIFY(alt(Qt::Key_H));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QTRY_VERIFY(isActive("about"));
    QTRY_COMPARE(focusName(), QStringLiteral("okButton"));

    QVERIFY(key(closeKey, Qt::KeyboardModifiers(modifiers)));
    QTRY_VERIFY(!window("about"));
    QVERIFY(window("chooser"));
  }

  // The information text behind the book is one Tab away from OK.
  void aboutInformationTextByKeyboard() {
    testsupport::Recorder recorder(program.messageBoxes());
    QVERIFY(alt(Qt::Key_H));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QTRY_COMPARE(focusName(), QStringLiteral("okButton"));
    QVERIFY(key(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("book"));
    QVERIFY(key(Qt::Key_Space));
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.last().icon, informationIcon);
    QCOMPARE(recorder.last().title, QStringLiteral("About Zumbó!"));
    QVERIFY(window("about"));

    QVERIFY(key(Qt::Key_Tab));
    QCOMPARE(focusName(), QStringLiteral("okButton"));
    QVERIFY(key(Qt::Key_Return));
    QTRY_VERIFY(!window("about"));
  }

 private:
  QWidget* window(const char* name) const {
    return testsupport::loadedWindow(program.windows(), QLatin1String(name));
  }

  template <typename T>
  T* child(const char* windowName, const char* name) const {
    QWidget* w = window(windowName);
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
  }

  bool isActive(const char* name) const {
    QWidget* w = window(name);
    return w && QApplication::activeWindow() == w;
  }

  shell::Program program;
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
