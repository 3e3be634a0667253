#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "framework/programtexts.h"
#include "gaptext/gapcontent.h"
#include "gaptext/gaptextwindow.h"
#include "keymap/keymap.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
#include "shell/aboutwindow.h"
#include "shell/program.h"
#include "shell/programstate.h"
#include "support/messageboxes.h"
#include "support/paste.h"
#include "support/recorder.h"
#include "support/windows.h"
#include "ui/answerbox.h"
#include "ui/panel3d.h"
#include "ui/windows.h"

namespace {

QString accessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(kind) : QString();
}

// A caption as a screen reader says it: "&&" is an ampersand, a single "&" marks the mnemonic.
QString withoutMnemonic(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) plain += caption.at(++i);
      continue;
    }
    plain += caption.at(i);
  }
  return plain;
}

// The viewport and scroll bars of a text box and the inner widgets of a menu bar are parts of
// one control; the control itself is what gets checked.
bool partOfCompoundControl(const QWidget* widget, const QWidget* window) {
  for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p))
      return true;
  return false;
}

// A pure layout container (a plain panel, the frame around a picture) has a generic role, shows
// no caption of its own and only holds other controls, which are checked one by one. It needs no
// name. A captioned 3-D panel is a control even when it holds others, and a window is named by
// its title whatever it holds.
bool isLayoutContainer(QAccessibleInterface* iface, const QWidget* widget) {
  static const QList<QAccessible::Role> genericRoles{QAccessible::Client, QAccessible::Grouping,
                                                     QAccessible::Pane, QAccessible::Border};
  if (widget->isWindow() || !genericRoles.contains(iface->role())) return false;
  if (const auto* panel = qobject_cast<const ui::Panel3D*>(widget))
    if (!panel->caption().isEmpty()) return false;
  const auto children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return std::any_of(children.begin(), children.end(), [](QWidget* c) { return c->isVisible(); });
}

// What is wrong with the accessible name of one control, or nothing.
QString nameFault(QWidget* widget, QAccessibleInterface* iface) {
  const QString name = iface->text(QAccessible::Name);
  if (name.trimmed().isEmpty()) return QStringLiteral("no name");
  // Buttons and labels are named by what they show; a name set by hand must not hide it.
  QString shown;
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    shown = withoutMnemonic(button->text());
  else if (auto* label = qobject_cast<QLabel*>(widget))
    // A label that names a control shows the control's Alt key as a button does.
    shown = (label->buddy() ? withoutMnemonic(label->text()) : label->text()).trimmed();
  else if (auto* panel = qobject_cast<ui::Panel3D*>(widget))
    shown = panel->caption();
  if (!shown.isEmpty() && !name.contains(shown))
    return QStringLiteral("name \"%1\" hides \"%2\"").arg(name, shown);
  return {};
}

// Every visible control of the window without a proper accessible name, with the reason.
QStringList unnamedControls(QWidget* window) {
  QStringList faults;
  QList<QWidget*> widgets{window};
  widgets += window->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || partOfCompoundControl(widget, window)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    const QString who =
        QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    if (!iface) {
      faults << who + QStringLiteral(": no accessible interface");
      continue;
    }
    if (iface->role() == QAccessible::MenuBar) {
      // The menu bar is a row of menu items; each item is named by its caption.
      if (iface->childCount() == 0) faults << who + QStringLiteral(": no menu items");
      for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->text(QAccessible::Name).isEmpty())
          faults << who + QStringLiteral(": menu item %1 has no name").arg(i);
      continue;
    }
    if (isLayoutContainer(iface, widget)) continue;
    const QString fault = nameFault(widget, iface);
    if (!fault.isEmpty()) faults << who + QStringLiteral(": ") + fault;
  }
  return faults;
}

QWidget* window(const shell::Program& program, const QString& name) {
  return testsupport::loadedWindow(program.windows(), name);
}

// The expected answer of the question on screen, wherever the focus is.
QString expectedAnswer(shell::Program& program) {
  if (window(program, "possessiveWindow")) return program.states().possessive.solution;
  if (window(program, "phraseWindow")) return program.states().phrases.expectedAnswer();
  const gaptext::GapTextState& s = program.states().gapText;
  return s.run.solutions.value(s.currentGap);
}

void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(widget, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// One step of the way to a window state: "window.Button" clicks a button, "chooser.aboutItem"
// chooses the menu item, "answer" gives the right answer in the focused box and presses Enter.
bool perform(shell::Program& program, const QString& step) {
  QCoreApplication::processEvents();
  if (step == QLatin1String("answer")) {
    QWidget* box = QApplication::focusWidget();
    if (!box) return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, expectedAnswer(program));
    QTest::keyClick(box, Qt::Key_Return);
    return true;
  }
  const QStringList parts = step.split(QLatin1Char('.'));
  QWidget* w = window(program, parts.value(0));
  if (!w) return false;
  QApplication::setActiveWindow(w);
  if (auto* action = w->findChild<QAction*>(parts.value(1))) {
    action->trigger();
    return true;
  }
  auto* button = w->findChild<QAbstractButton*>(parts.value(1));
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

// The descriptions of a control each time the focus comes to it. The toolkit tells a screen reader
// of the focus once the focus event has been delivered, with what the description is then, which
// is what this filter sees (offscreen there is no screen reader to ask).
class DescriptionsAtFocus : public QObject {
 public:
  explicit DescriptionsAtFocus(QWidget* control) { control->installEventFilter(this); }
  QStringList seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) seen << accessibleText(watched, QAccessible::Description);
    return QObject::eventFilter(watched, event);
  }
};

// The answer with the case of its first letter turned: wrong, and a slip the program names.
QString withFirstLetterTurned(QString answer) {
  if (answer.isEmpty()) return answer;
  const QChar first = answer.at(0);
  answer[0] = first.isUpper() ? first.toLower() : first.toUpper();
  return answer;
}

// The words that name each possessor person, as the instructions of exercise 1 say them.
const QStringList personWords{"singular 1st person", "singular 2nd person", "singular 3rd person",
                              "plural 1st person",   "plural 2nd person",   "plural 3rd person"};

}  // namespace

// Every control of every window has an accessible name: its caption, or what it stands for.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:

  void init() {
    program.random().seed(7);
    testsupport::resetProgramState(program);
  }

  void cleanup() { testsupport::unloadAllWindows(program.windows()); }

  void everyVisibleControlIsNamed_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("chooser") << QStringList{} << "chooser";
    QTest::newRow("background") << QStringList{} << "background";
    QTest::newRow("About from the Help menu") << QStringList{"chooser.aboutItem"} << "about";
    QTest::newRow("1+ before Start")
        << QStringList{"chooser.exercise1PlusButton"} << "possessiveWindow";
    QTest::newRow("1+ question with key hint")
        << QStringList{"chooser.exercise1PlusButton", "possessiveWindow.startButton",
                       "possessiveWindow.charButton"}
        << "possessiveWindow";
    QTest::newRow("1c chosen, empty picture")
        << QStringList{"chooser.exercise1PlusButton", "possessiveWindow.goTo1c"}
        << "possessiveWindow";
    QTest::newRow("1a-f Plus, empty counts")
        << QStringList{"chooser.exercise1MixedButton", "possessiveWindow.plusButton"}
        << "possessiveWindow";
    QTest::newRow("1a-f Plus, counting")
        << QStringList{"chooser.exercise1MixedButton", "possessiveWindow.plusButton",
                       "possessiveWindow.startButton", "answer", "answer"}
        << "possessiveWindow";
    QTest::newRow("exercise 2 before Start")
        << QStringList{"chooser.exercise2Button"} << "gapTextWindow";
    QTest::newRow("exercise 2 running with key hint")
        << QStringList{"chooser.exercise2Button", "gapTextWindow.startButton", "answer",
                       "gapTextWindow.charButton"}
        << "gapTextWindow";
    QTest::newRow("exercise 3 before Start")
        << QStringList{"chooser.exercise3Button"} << "phraseWindow";
    QTest::newRow("exercise 3 running with key hint")
        << QStringList{"chooser.exercise3Button", "phraseWindow.startButton", "answer",
                       "phraseWindow.charButton"}
        << "phraseWindow";
    QTest::newRow("exercise 4 with the Plus offer")
        << QStringList{"chooser.exercise4Button"} << "phraseWindow";
    QTest::newRow("exercise 4 running")
        << QStringList{"chooser.exercise4Button", "phraseWindow.startButton", "answer"}
        << "phraseWindow";
  }

  void everyVisibleControlIsNamed() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    testsupport::Recorder recorder(program.messageBoxes());
    program.showChooser();
    for (const QString& step : steps) QVERIFY2(perform(program, step), qPrintable(step));
    QCoreApplication::processEvents();
    QVERIFY(recorder.messages.isEmpty());
    QWidget* w = window(program, shown);
    QVERIFY(w);
    const QStringList faults = unnamedControls(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }

  // The first window of the program, before it gives way to the chooser.
  void startupAboutIsNamed() {
    program.states().aboutMode = shell::AboutMode::StartUp;
    QWidget* about = program.showAbout();
    QVERIFY(about);
    const QStringList faults = unnamedControls(about);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }

  void answerBoxesSayWhatTheyAskFor_data() {
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* exercise, const char* launch, const char* shown,
                        const char* expected) {
      QTest::newRow(exercise) << QString(launch) << QString(shown) << QString(expected);
    };
    row("exercise 1", "exercise1PlusButton", "possessiveWindow",
        "Answer: the possessive form of the noun");
    row("exercise 3", "exercise3Button", "phraseWindow", "Answer: the missing words");
    row("exercise 4", "exercise4Button", "phraseWindow", "Answer: the missing words");
  }

  void answerBoxesSayWhatTheyAskFor() {
    QFETCH(QString, launch);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    program.showChooser();
    QVERIFY(perform(program, QStringLiteral("chooser.") + launch));
    QCOMPARE(
        accessibleText(window(program, shown)->findChild<QWidget*>("answerBox"), QAccessible::Name),
        expected);
  }

  // Each gap is named by its place in the text and described by the word it starts from and the
  // key map.
  void gapsAreNumberedAndDescribedByTheirBaseWord() {
    program.showChooser();
    QVERIFY(perform(program, QStringLiteral("chooser.exercise2Button")));
    const QStringList baseWords = gaptext::baseWordList();
    for (int i = 0; i < gaptext::gapCount; ++i) {
      QWidget* box =
          window(program, "gapTextWindow")->findChild<QWidget*>(QStringLiteral("gap_%1").arg(i));
      QVERIFY(box);
      QCOMPARE(accessibleText(box, QAccessible::Name), QStringLiteral("Gap %1").arg(i + 1));
      QCOMPARE(accessibleText(box, QAccessible::Description),
               baseWords.at(i) + '\n' + keymap::chart());
    }
  }

  // After a wrong answer the message closes and the focus comes back to the answer box: the screen
  // reader is given what went wrong and how far the run has got with the box, before the box's
  // own description (the key map). A right answer clears the mistake from it.
  void mistakeAndProgressAreReadWithTheBoxAfterTheMessage_data() {
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exercise 1") << "exercise1MixedButton"
                                << "possessiveWindow";
    QTest::newRow("exercise 2") << "exercise2Button"
                                << "gapTextWindow";
    QTest::newRow("exercise 3") << "exercise3Button"
                                << "phraseWindow";
    QTest::newRow("exercise 4") << "exercise4Button"
                                << "phraseWindow";
  }

  void mistakeAndProgressAreReadWithTheBoxAfterTheMessage() {
    QFETCH(QString, launch);
    QFETCH(QString, shown);
    auto recorder = std::make_unique<testsupport::Recorder>(program.messageBoxes());
    program.showChooser();
    QVERIFY(perform(program, QStringLiteral("chooser.") + launch));
    QVERIFY(perform(program, shown + QStringLiteral(".startButton")));
    QCoreApplication::processEvents();
    QWidget* w = window(program, shown);
    auto* box = qobject_cast<ui::AnswerBox*>(QApplication::focusWidget());
    QVERIFY(box);
    auto* mistakeLine = w->findChild<QLabel*>(QStringLiteral("mistakeLine"));
    auto* progressLine = w->findChild<QLabel*>(QStringLiteral("progressLine"));
    QVERIFY(mistakeLine && progressLine);
    // Since Start the box tells where the run stands, before its own description.
    const QString started = box->accessibleDescription();
    QVERIFY2(started.startsWith(progressLine->text() + u'\n'), qPrintable(started));
    const QString own = started.sliced(progressLine->text().size() + 1);
    QVERIFY(own.endsWith(keymap::chart()));

    const DescriptionsAtFocus descriptions(box);
    testsupport::paste(box, withFirstLetterTurned(expectedAnswer(program)));
    testsupport::enterWrongAnswer(w, box, recorder, true, framework::wrongAnswerText);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!mistakeLine->text().isEmpty());
    QVERIFY(!progressLine->text().isEmpty());
    const QStringList read = descriptions.seen;
    QVERIFY2(!read.isEmpty(), "the focus did not come back to the answer box");
    QCOMPARE(read.last(), mistakeLine->text() + u'\n' + progressLine->text() + u'\n' + own);

    QVERIFY(perform(program, QStringLiteral("answer")));
    QCoreApplication::processEvents();
    const QString after = accessibleText(box, QAccessible::Description);
    QVERIFY2(!after.contains(mistakeLine->text()) || mistakeLine->text().isEmpty(),
             qPrintable(after));
    QVERIFY2(after.endsWith(own), qPrintable(after));
  }

  // The picture of the possessor is named after the person it shows, question by question, and
  // the noun above the answer box names itself with the noun.
  void questionPictureAndNounFollowTheQuestion() {
    testsupport::Recorder recorder(program.messageBoxes());
    program.showChooser();
    QVERIFY(perform(program, QStringLiteral("chooser.exercise1MixedButton")));
    QWidget* possessiveWindow = window(program, "possessiveWindow");
    QWidget* picture = possessiveWindow->findChild<QWidget*>("picture");
    QWidget* noun = possessiveWindow->findChild<QWidget*>("nounLabel");
    const QString before = accessibleText(picture, QAccessible::Name);
    QVERIFY(!before.isEmpty());
    for (const QString& words : personWords) QVERIFY(!before.contains(words));

    QVERIFY(perform(program, QStringLiteral("possessiveWindow.startButton")));
    QSet<int> personsSeen;
    for (int question = 0; question < 12; ++question) {
      const possessive::PossessiveState& s = program.states().possessive;
      QVERIFY(s.person >= 1 && s.person <= 6);
      personsSeen << s.person;
      const QString pictureName = accessibleText(picture, QAccessible::Name);
      QVERIFY2(pictureName.contains(personWords.at(s.person - 1)), qPrintable(pictureName));
      const QString nounName = accessibleText(noun, QAccessible::Name);
      QVERIFY2(nounName.contains(grammar::nounAt(s.nouns, s.nounIndex)), qPrintable(nounName));
      QVERIFY(perform(program, QStringLiteral("answer")));
    }
    QVERIFY(recorder.messages.isEmpty());
    // Twelve questions with a person drawn for each show more than one picture.
    QVERIFY(personsSeen.size() > 1);
  }

 private:
  shell::Program program;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
