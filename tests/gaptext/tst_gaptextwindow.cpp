#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "framework/gotorow.h"
#include "framework/mistakeline.h"
#include "framework/programtexts.h"
#include "gaptext/gaptextwindow.h"
#include "keymap/keymap.h"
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

const QString completionText = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

// Ways of leaving the focus of a box and bringing it back to the same box.
enum class Return { CharAndClick, HelpByKey, OtherWindow, SolutionByClick, OptionsMenu };

}  // namespace

class GapTextWindowTest : public testsupport::WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void openingStartsFresh();
  void nothingIsJudgedBeforeStart();
  void oneBoxByEnter_data();
  void oneBoxByEnter();
  void closedBoxStaysBlackOnCyan();
  void leavingATypedBoxJudgesIt_data();
  void leavingATypedBoxJudgesIt();
  void onlyAChangedTextIsJudged_data();
  void onlyAChangedTextIsJudged();
  void returningToTheBoxJudgesNothing_data();
  void returningToTheBoxJudgesNothing();
  void realMessageBoxGivesTheFocusBack();
  void enterInLastBoxWrapsToTheOnlyOpenBox();
  void completionAndRestart();
  void closedCurrentBoxIsNotCountedAgain();
  void solution_data();
  void solution();
  void oneAltOShowsTheSolution();
  void ownCommands();
  void openingForTheExercise();
  void otherExercisesAreRequested_data();
  void otherExercisesAreRequested();
  void exitShowsTheChooser();
  void progressLine_data();
  void progressLine();
  void mistakeLine_data();
  void mistakeLine();
  void mistakesAndPractiseRun();
  void practiseRunEndsWhenAllAreRight();
  void rulesMissedAreOfferedForPractice();
  void nothingMovesWhileTextsChange();

 private:
  bool open();
  void clickStart();
  ui::AnswerBox* box(int index) const;
  QPushButton* goToButton(Exercise destination) const;
  void clickBox(int index);
  void typeInto(int index, const QString& text, bool replace);
  void answer(int index, const QString& text);
  void verifyFocusIn(int index, int wrongFrom = -1);
  testsupport::Places placesOfControls() const;

  // The window's variables, which outlive it.
  gaptext::GapTextState& gapTextState() const { return *state; }

  std::unique_ptr<gaptext::GapTextState> state = std::make_unique<gaptext::GapTextState>();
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

void GapTextWindowTest::initTestCase() {
  // The program's own font, which the answer boxes are measured in.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  QApplication::setFont(font);
}

void GapTextWindowTest::init() {
  gapTextState() = gaptext::GapTextState{};
  recorder = std::make_unique<testsupport::Recorder>(messageBoxes);
}

void GapTextWindowTest::cleanup() {
  windows.unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  recorder.reset();
  window = nullptr;
}

bool GapTextWindowTest::open() {
  auto* built = new gaptext::GapTextWindow(gapTextState(), services);
  built->setMistakeNamer(testsupport::nameSlipsOnly);
  testsupport::openExerciseWindow(windows, built);
  if (!take(built)) return false;
  letQueuedRoutinesRun();
  return true;
}

void GapTextWindowTest::clickStart() {
  click("startButton");
  letQueuedRoutinesRun();
}

ui::AnswerBox* GapTextWindowTest::box(int index) const {
  return window->findChild<ui::AnswerBox*>(QStringLiteral("gap_%1").arg(index));
}

QPushButton* GapTextWindowTest::goToButton(Exercise destination) const {
  return window->findChild<framework::GoToRow*>()->button(destination);
}

void GapTextWindowTest::clickBox(int index) {
  click(box(index));
  letQueuedRoutinesRun();
}

// Clicks the box unless it has the focus already, and types the text after the box's text, or over
// it when replace is set.
void GapTextWindowTest::typeInto(int index, const QString& text, bool replace) {
  if (!box(index)->hasFocus()) clickBox(index);
  if (replace) selectAll(box(index));
  type(box(index), text);
}

void GapTextWindowTest::answer(int index, const QString& text) {
  typeInto(index, text, true);
  pressEnter(box(index));
}

// The box has the focus and is the current box. It shows the caret after its text, or, when
// wrongFrom is given, its text selected from there to the end.
void GapTextWindowTest::verifyFocusIn(int index, int wrongFrom) {
  QTRY_COMPARE(QApplication::focusWidget(), box(index));
  QCOMPARE(gapTextState().currentGap, index);
  // Whatever arrival of the focus is still queued runs before the selection is read.
  letFocusArrive(box(index));
  const QString text = box(index)->text();
  if (wrongFrom >= 0 && wrongFrom < text.size()) {
    QCOMPARE(box(index)->selectionStart(), wrongFrom);
    QCOMPARE(box(index)->selectedText(), text.mid(wrongFrom));
  } else {
    QVERIFY(!box(index)->hasSelectedText());
  }
  QCOMPARE(box(index)->cursorPosition(), text.size());
}

void GapTextWindowTest::openingStartsFresh() {
  // A visit that ended with a key typed in box 7 and five boxes right.
  gapTextState().run.solutions = gaptext::solutionList();
  gapTextState().currentGap = 7;
  gapTextState().typedSinceJudgment = true;
  std::fill_n(gapTextState().run.closed.begin(), 5, true);
  QVERIFY(open());
  verifyFocusIn(0);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(gapTextState().run.gapsClosed(), 0);
  QVERIFY(!gapTextState().typedSinceJudgment);
  QVERIFY(!gapTextState().started());
  QCOMPARE(window->windowTitle(), framework::programTitle + QStringLiteral(": 2. "));
  QCOMPARE(window->findChild<QLabel*>("instruction")->text(),
           QStringLiteral("2. Put in the missing suffixes."));
  QVERIFY(window->findChild<QLabel*>("keyHint")->isHidden());
  QVERIFY(!button("nextButton")->isEnabled());
  QVERIFY(button("nextButton")->isDefault());
  const QStringList baseWords = gaptext::baseWordList();
  for (int i = 0; i < gaptext::gapCount; ++i) {
    QCOMPARE(box(i)->text(), baseWords.at(i));
    QVERIFY(box(i)->isEnabled());
    QCOMPARE(box(i)->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(box(i)->palette().color(QPalette::Base), QColor(255, 255, 255));
  }
  for (int i = 0; i < gaptext::fixedPieceCount; ++i) {
    auto* piece = window->findChild<QLineEdit*>(QStringLiteral("fixedPiece_%1").arg(i));
    QVERIFY(piece);
    QCOMPARE(piece->text(), gaptext::fixedText(i));
    QVERIFY(piece->isReadOnly());
    QCOMPARE(piece->focusPolicy(), Qt::NoFocus);
  }
}

void GapTextWindowTest::nothingIsJudgedBeforeStart() {
  QVERIFY(open());
  typeInto(3, QStringLiteral("m"), false);
  clickBox(7);
  pressEnter(box(7));
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(recorder->beeps, 0);
  QVERIFY(box(3)->isEnabled());
  QCOMPARE(box(3)->text(), QStringLiteral("Az anyam"));
  // Start brings the base words back; what was typed before is not judged either.
  QTest::keyClicks(box(7), QStringLiteral("x"));
  clickStart();
  verifyFocusIn(0);
  QVERIFY(recorder->messages.isEmpty());
  QCOMPARE(box(3)->text(), QStringLiteral("Az anya"));
  QCOMPARE(box(7)->text(), QStringLiteral("egy báty"));
}

void GapTextWindowTest::oneBoxByEnter_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("replace");
  QTest::addColumn<bool>("right");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("wrongFrom");  // where the selection of a wrong answer begins
  QTest::newRow("completed in place") << 0 << "om" << false << true << "családom" << -1;
  QTest::newRow("spaces inside and around")
      << 1 << "  Az  apám  " << true << true << " Az apám " << -1;
  QTest::newRow("small initial") << 1 << "az apám" << true << false << "az apám" << 0;
  QTest::newRow("accent missing") << 3 << "m" << false << false << "Az anyam" << 6;
  QTest::newRow("ő typed by its key") << 14 << "m" << false << true << "időm" << -1;
  QTest::newRow("box 24 solution") << 24 << "nak" << false << true << "A kislánynak" << -1;
  QTest::newRow("box 24 second answer") << 24 << "uknak" << false << true << "A kislányuknak" << -1;
  QTest::newRow("box 24 other plural") << 24 << "oknak" << false << false << "A kislányoknak" << 9;
  QTest::newRow("too short") << 4 << "j" << false << false << "igazgatónőj" << 11;
}

void GapTextWindowTest::oneBoxByEnter() {
  QFETCH(int, index);
  QFETCH(QString, typed);
  QFETCH(bool, replace);
  QFETCH(bool, right);
  QFETCH(QString, shown);
  QFETCH(int, wrongFrom);
  QVERIFY(open());
  clickStart();
  typeInto(index, typed, replace);
  pressEnter(box(index));

  QCOMPARE(box(index)->text(), shown);
  QVERIFY(!gapTextState().typedSinceJudgment);
  if (right) {
    QVERIFY(recorder->messages.isEmpty());
    QCOMPARE(recorder->beeps, 0);
    QVERIFY(!box(index)->isEnabled());
    QCOMPARE(gapTextState().run.gapsClosed(), 1);
    verifyFocusIn(index + 1);
  } else {
    QCOMPARE(recorder->beeps, 1);
    QCOMPARE(recorder->messages.size(), 1);
    QCOMPARE(recorder->last().prompt, framework::wrongAnswerText);
    QCOMPARE(recorder->last().icon, ui::MessageIcon::warning);
    QCOMPARE(recorder->last().title, framework::programTitle);
    QVERIFY(box(index)->isEnabled());
    QCOMPARE(gapTextState().run.gapsClosed(), 0);
    verifyFocusIn(index, wrongFrom);
  }
}

// Judged by what is drawn: a disabled box must not fall back to the toolkit's grey.
void GapTextWindowTest::closedBoxStaysBlackOnCyan() {
  QVERIFY(open());
  clickStart();
  answer(0, QStringLiteral("családom"));
  QVERIFY(!box(0)->isEnabled());
  const QImage closed = box(0)->grab().toImage();
  const QImage openBox = box(1)->grab().toImage();
  QCOMPARE(closed.pixelColor(2, 2), QColor(0, 255, 255));
  QCOMPARE(openBox.pixelColor(2, 2), QColor(255, 255, 255));
  const auto hasInk = [](const QImage& image, auto isInk) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (isInk(image.pixelColor(x, y))) return true;
    return false;
  };
  QVERIFY(hasInk(closed, [](const QColor& c) { return c.lightness() < 40; }));
  QVERIFY(hasInk(openBox, [](const QColor& c) { return c.blue() > 200 && c.red() < 60; }));
}

void GapTextWindowTest::leavingATypedBoxJudgesIt_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("byTab");
  QTest::addColumn<int>("focusAfter");
  QTest::addColumn<bool>("right");
  QTest::newRow("right, click on box 9") << "em" << false << 9 << true;
  QTest::newRow("wrong, click on box 9") << "ek" << false << 5 << false;
  QTest::newRow("right, Tab to box 6") << "em" << true << 6 << true;
  QTest::newRow("wrong, Tab to box 6") << "ek" << true << 5 << false;
}

void GapTextWindowTest::leavingATypedBoxJudgesIt() {
  QFETCH(QString, typed);
  QFETCH(bool, byTab);
  QFETCH(int, focusAfter);
  QFETCH(bool, right);
  QVERIFY(open());
  clickStart();
  typeInto(5, typed, false);
  if (byTab) {
    QTest::keyClick(box(5), Qt::Key_Tab);
    letQueuedRoutinesRun();
  } else {
    clickBox(9);
  }
  verifyFocusIn(focusAfter, right ? -1 : 8);
  QCOMPARE(box(5)->isEnabled(), !right);
  QCOMPARE(gapTextState().run.gapsClosed(), right ? 1 : 0);
  QCOMPARE(recorder->messages.size(), right ? 0 : 1);
  QCOMPARE(recorder->beeps, right ? 0 : 1);
  QCOMPARE(box(5)->text(), QStringLiteral("testvér") + typed);
  // Moving on without typing judges nothing more.
  recorder->clear();
  clickBox(10);
  verifyFocusIn(10);
  QVERIFY(recorder->messages.isEmpty());
}

// Keys that change no text leave a box untouched, so leaving it judges nothing; Shift+Tab
// included, which would otherwise bring the focus back and never let the learner move backwards.
void GapTextWindowTest::onlyAChangedTextIsJudged_data() {
  QTest::addColumn<QList<QKeyCombination>>("keys");
  QTest::addColumn<bool>("backwards");
  QTest::addColumn<bool>("judged");
  QTest::addColumn<int>("wrongFrom");  // where the selection of the wrong part starts, if any
  using Keys = QList<QKeyCombination>;
  QTest::newRow("Shift+Tab out of an untouched gap") << Keys{} << true << false << -1;
  QTest::newRow("arrows, Home and End, then Tab")
      << Keys{Qt::Key_Left, Qt::Key_Home, Qt::Key_Right, Qt::Key_End} << false << false << -1;
  QTest::newRow("Shift and Ctrl alone, then Shift+Tab")
      << Keys{Qt::Key_Shift, Qt::Key_Control} << true << false << -1;
  QTest::newRow("selecting with Shift+Home, then Tab")
      << Keys{Qt::ShiftModifier | Qt::Key_Home} << false << false << -1;
  // "testvér" falls short of the answer; "testvérx" goes wrong at the x.
  QTest::newRow("a letter typed and rubbed out, then Tab")
      << Keys{Qt::Key_X, Qt::Key_Backspace} << false << true << -1;
  QTest::newRow("a letter typed, then Shift+Tab") << Keys{Qt::Key_X} << true << true << 7;
}

void GapTextWindowTest::onlyAChangedTextIsJudged() {
  QFETCH(QList<QKeyCombination>, keys);
  QFETCH(bool, backwards);
  QFETCH(bool, judged);
  QFETCH(int, wrongFrom);
  QVERIFY(open());
  clickStart();
  clickBox(5);
  for (const QKeyCombination key : keys)
    QTest::keyClick(box(5), key.key(), key.keyboardModifiers());
  if (backwards)
    QTest::keyClick(box(5), Qt::Key_Backtab, Qt::ShiftModifier);
  else
    QTest::keyClick(box(5), Qt::Key_Tab);
  letQueuedRoutinesRun();
  verifyFocusIn(judged ? 5 : (backwards ? 4 : 6), wrongFrom);
  QCOMPARE(recorder->messages.size(), judged ? 1 : 0);
  if (judged) QCOMPARE(recorder->last().prompt, framework::wrongAnswerText);
  QVERIFY(box(5)->isEnabled());
}

// The focus comes back to a box with an unfinished word: nothing is judged, and the next move to
// another box still judges it.
void GapTextWindowTest::returningToTheBoxJudgesNothing_data() {
  QTest::addColumn<Return>("way");
  QTest::addColumn<QString>("message");
  QTest::newRow("Char, then a click back into the box") << Return::CharAndClick << QString();
  QTest::newRow("Alt+H, then OK") << Return::HelpByKey
                                  << "Click the \"Start\" button and put your solution in any";
  QTest::newRow("another window, then back") << Return::OtherWindow << QString();
  QTest::newRow("Solution") << Return::SolutionByClick << "The correct solution is: testvérem";
  QTest::newRow("Options menu opened and closed") << Return::OptionsMenu << QString();
}

void GapTextWindowTest::returningToTheBoxJudgesNothing() {
  QFETCH(Return, way);
  QFETCH(QString, message);
  recorder.reset();
  testsupport::MessageBoxCloser closer;
  QWidget otherProgram;
  QVERIFY(open());
  clickStart();
  typeInto(5, QStringLiteral("e"), false);
  const auto comeBack = [&] {
    // The window manager gives the activation back after a box closes; offscreen it is asked for.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  };
  switch (way) {
    case Return::CharAndClick:
      click("charButton");
      clickBox(5);
      break;
    case Return::HelpByKey:
      QTest::keyClick(box(5), Qt::Key_H, Qt::AltModifier);
      QTRY_COMPARE(closer.shown.size(), 1);
      comeBack();
      break;
    case Return::OtherWindow:
      otherProgram.show();
      otherProgram.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
      comeBack();
      break;
    case Return::SolutionByClick:
      click("solutionButton");
      QTRY_COMPARE(closer.shown.size(), 1);
      comeBack();
      break;
    case Return::OptionsMenu: {
      auto* bar = window->findChild<QMenuBar*>("menuBar");
      auto* options = window->findChild<QMenu*>("optionsMenu");
      QTest::mouseClick(bar, Qt::LeftButton, {},
                        bar->actionGeometry(options->menuAction()).center());
      QTRY_VERIFY(options->isVisible());
      QTest::keyClick(options, Qt::Key_Escape);
      QTRY_VERIFY(!options->isVisible());
      if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
      comeBack();
      break;
    }
  }
  letQueuedRoutinesRun();
  verifyFocusIn(5);
  QCOMPARE(box(5)->text(), QStringLiteral("testvére"));
  QCOMPARE(closer.shown.size(), message.isEmpty() ? 0 : 1);
  if (!message.isEmpty())
    QVERIFY2(closer.shown.first().startsWith(message), qPrintable(closer.shown.first()));

  // Moving on to another box judges the unfinished word now.
  QTest::keyClick(box(5), Qt::Key_Tab);
  QTRY_COMPARE(closer.shown.size(), message.isEmpty() ? 1 : 2);
  QCOMPARE(closer.shown.last(), framework::wrongAnswerText);
  comeBack();
  verifyFocusIn(5);
}

// The modal box takes the activation away while the focus is sent back to the box just judged.
void GapTextWindowTest::realMessageBoxGivesTheFocusBack() {
  recorder.reset();
  QVERIFY(open());
  clickStart();
  typeInto(5, QStringLiteral("ek"), false);
  QString shown;
  std::function<void()> closeBox = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(10, closeBox);
      return;
    }
    shown = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  };
  QTimer::singleShot(10, closeBox);
  clickBox(9);
  QTRY_COMPARE(shown, framework::wrongAnswerText);
  // The window manager gives the activation back to the window; the offscreen platform does not.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  verifyFocusIn(5, 8);
  QCOMPARE(box(5)->text(), QStringLiteral("testvérek"));
  // Typing replaces the wrong part alone.
  QTest::keyClick(box(5), Qt::Key_M);
  QTest::keyClick(box(5), Qt::Key_Return);
  QTRY_VERIFY(!box(5)->isEnabled());
  QCOMPARE(box(5)->text(), QStringLiteral("testvérem"));
}

void GapTextWindowTest::enterInLastBoxWrapsToTheOnlyOpenBox() {
  QVERIFY(open());
  clickStart();
  const QStringList solutions = gaptext::solutionList();
  for (int i = 0; i < gaptext::gapCount - 1; ++i)
    if (i != 2) answer(i, solutions.at(i));
  QCOMPARE(gapTextState().run.gapsClosed(), gaptext::gapCount - 2);
  answer(28, solutions.at(28));
  QVERIFY(recorder->messages.isEmpty());
  verifyFocusIn(2);
}

void GapTextWindowTest::completionAndRestart() {
  QVERIFY(open());
  clickStart();
  const QStringList solutions = gaptext::solutionList();
  for (int i = gaptext::gapCount - 1; i >= 0; --i) answer(i, solutions.at(i));
  QCOMPARE(gapTextState().run.gapsClosed(), gaptext::gapCount);
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, completionText);
  QCOMPARE(recorder->last().icon, ui::MessageIcon::critical);
  QCOMPARE(recorder->last().title, framework::programTitle);
  QCOMPARE(button("startButton")->text(), QStringLiteral("&Restart"));
  QVERIFY(!button("nextButton")->isEnabled());

  clickStart();
  verifyFocusIn(0);
  QCOMPARE(button("startButton")->text(), QStringLiteral("&Restart"));
  QVERIFY(button("nextButton")->isEnabled());
  QCOMPARE(gapTextState().run.gapsClosed(), 0);
  const QStringList baseWords = gaptext::baseWordList();
  for (int i = 0; i < gaptext::gapCount; ++i) {
    QVERIFY(box(i)->isEnabled());
    QCOMPARE(box(i)->text(), baseWords.at(i));
    QCOMPARE(box(i)->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(box(i)->palette().color(QPalette::Base), QColor(255, 255, 255));
  }
  // The second round counts from zero again.
  answer(0, solutions.at(0));
  QCOMPARE(gapTextState().run.gapsClosed(), 1);
  QCOMPARE(recorder->messages.size(), 1);
}

// A box closed by a judgment that no key led to (the text pasted with the mouse, Next clicked)
// stays the current box; Next must not count it a second time.
void GapTextWindowTest::closedCurrentBoxIsNotCountedAgain() {
  QVERIFY(open());
  clickStart();
  clickBox(5);
  box(5)->setText(QStringLiteral("testvérem"));
  click("nextButton");
  letQueuedRoutinesRun();
  QVERIFY(!box(5)->isEnabled());
  QCOMPARE(gapTextState().currentGap, 5);
  QCOMPARE(gapTextState().run.gapsClosed(), 1);
  click("nextButton");
  letQueuedRoutinesRun();
  QCOMPARE(gapTextState().run.gapsClosed(), 1);
  QVERIFY(recorder->messages.isEmpty());
}

void GapTextWindowTest::solution_data() {
  QTest::addColumn<bool>("started");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("shown");
  QTest::newRow("before Start") << false << 3 << "The correct solution is: ";
  QTest::newRow("after Start, box not yet judged")
      << true << 3 << "The correct solution is: Az anyám";
  QTest::newRow("a gap with a second answer")
      << true << 24 << "The correct solution is: A kislánynak\nAlso right: A kislányuknak.";
}

void GapTextWindowTest::solution() {
  QFETCH(bool, started);
  QFETCH(int, index);
  QFETCH(QString, shown);
  QVERIFY(open());
  if (started) clickStart();
  clickBox(index);
  click("solutionButton");
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, shown);
  QCOMPARE(recorder->last().icon, ui::MessageIcon::warning);
  QCOMPARE(recorder->last().title, framework::programTitle);
  verifyFocusIn(index);
}

// Alt+O is also the key of "&Options"; one press still shows the solution of the current box.
void GapTextWindowTest::oneAltOShowsTheSolution() {
  QVERIFY(open());
  clickStart();
  typeInto(3, QStringLiteral("m"), false);
  QTest::keyClick(box(3), Qt::Key_O, Qt::AltModifier);
  QTRY_COMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, QStringLiteral("The correct solution is: Az anyám"));
  verifyFocusIn(3);
  QCOMPARE(box(3)->text(), QStringLiteral("Az anyam"));
}

// "&2" only marks the exercise as the current one; Help and Char are this window's variants.
void GapTextWindowTest::ownCommands() {
  QVERIFY(open());
  click(goToButton(Exercise::exercise2));
  QVERIFY(!goToButton(Exercise::exercise2)->isEnabled());
  QVERIFY(window->isVisible());
  QCOMPARE(window->findChild<QLabel*>("instruction")->text(),
           QStringLiteral("2. Put in the missing suffixes."));

  click("helpButton");
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().icon, ui::MessageIcon::information);
  QVERIFY(recorder->last().prompt.startsWith(QStringLiteral(
      "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
      "\"Enter\" key. Go on.\r\n\r\n")));

  auto* hint = window->findChild<QLabel*>("keyHint");
  const QSize size = window->size();
  click("charButton");
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->text(), keymap::hint());
  QCOMPARE(window->size(), size);
  click("charButton");
  QVERIFY(hint->isHidden());

  // Escape closes nothing.
  QTest::keyClick(box(0), Qt::Key_Escape);
  letQueuedRoutinesRun();
  QVERIFY(testsupport::loadedWindow(windows, gaptext::GapTextWindow::name()));
}

// The way the program opens this one for other windows: exercise 2 is marked as the current one,
// with the instruction of the navigation (no full stop).
void GapTextWindowTest::openingForTheExercise() {
  QVERIFY(open());
  qobject_cast<gaptext::GapTextWindow*>(window)->showExercise();
  QCOMPARE(testsupport::loadedWindow(windows, gaptext::GapTextWindow::name()), window);
  QCOMPARE(window->findChild<QLabel*>("instruction")->text(),
           QStringLiteral("2. Put in the missing suffixes"));
  QList<Exercise> disabled;
  for (const auto destination : {Exercise::exercise1Mixed, Exercise::exercise1Plus,
                                 Exercise::exercise2, Exercise::exercise3, Exercise::exercise4})
    if (!goToButton(destination)->isEnabled()) disabled.append(destination);
  QCOMPARE(disabled, QList<Exercise>{Exercise::exercise2});
}

void GapTextWindowTest::otherExercisesAreRequested_data() {
  QTest::addColumn<Exercise>("destination");
  QTest::newRow("&1a-f") << Exercise::exercise1Mixed;
  QTest::newRow("1&+") << Exercise::exercise1Plus;
  QTest::newRow("&3") << Exercise::exercise3;
  QTest::newRow("&4") << Exercise::exercise4;
}

// The go-to buttons of the other exercises ask the program to go there; the window stays as it
// is until the program opens the other one.
void GapTextWindowTest::otherExercisesAreRequested() {
  QFETCH(Exercise, destination);
  QVERIFY(open());
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window),
                      &framework::ExerciseWindow::goToRequested);
  click(goToButton(destination));
  QCOMPARE(requests.size(), 1);
  QCOMPARE(requests.first().first().value<Exercise>(), destination);
  QVERIFY(testsupport::loadedWindow(windows, gaptext::GapTextWindow::name()));
}

void GapTextWindowTest::exitShowsTheChooser() {
  QVERIFY(open());
  click("exitButton");
  QVERIFY(testsupport::loadedWindow(windows, QStringLiteral("chooser")));
  QVERIFY(!testsupport::loadedWindow(windows, gaptext::GapTextWindow::name()));
}

void GapTextWindowTest::progressLine_data() {
  QTest::addColumn<bool>("started");
  QTest::addColumn<QStringList>("answers");  // typed into gaps 0, 1, 2... in turn, each by Enter
  QTest::addColumn<QString>("line");
  QTest::newRow("before Start") << false << QStringList{} << "";
  QTest::newRow("Start") << true << QStringList{} << "0 of 29 gaps closed";
  QTest::newRow("a wrong answer closes nothing")
      << true << QStringList{"családam"} << "0 of 29 gaps closed";
  QTest::newRow("three right") << true << QStringList{"családom", "Az apám", "egy kórházban"}
                               << "3 of 29 gaps closed";
}

void GapTextWindowTest::progressLine() {
  QFETCH(bool, started);
  QFETCH(QStringList, answers);
  QFETCH(QString, line);
  QVERIFY(open());
  if (started) clickStart();
  for (qsizetype i = 0; i < answers.size(); ++i) answer(static_cast<int>(i), answers.at(i));
  auto* progress = window->findChild<QLabel*>("progressLine");
  QCOMPARE(progress->isVisible(), started);
  QCOMPARE(progress->text(), line);
  // Read by a screen reader as what it shows.
  QCOMPARE(QAccessible::queryAccessibleInterface(progress)->text(QAccessible::Name), line);
}

// After the wrong-answer message, the line under the text names the gap and the kind of mistake;
// it is read by screen readers and goes when the learner moves on.
void GapTextWindowTest::mistakeLine_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line");
  QTest::newRow("accent slip") << 3 << "Az anyam"
                               << "Gap 4: Accent in anyam: the second a → á.";
  QTest::newRow("small initial") << 1 << "az apám"
                                 << "Gap 2: Capital letter in az: a → A.";
  QTest::newRow("a word it cannot tell") << 0 << "ház"
                                         << "";
}

void GapTextWindowTest::mistakeLine() {
  QFETCH(int, index);
  QFETCH(QString, typed);
  QFETCH(QString, line);
  QVERIFY(open());
  clickStart();
  auto* mistake = window->findChild<QLabel*>("mistakeLine");
  answer(index, typed);
  QCOMPARE(recorder->last().prompt, framework::wrongAnswerText);
  QCOMPARE(mistake->text(), line);
  QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(mistake);
  QVERIFY(readOut->text(QAccessible::Name).endsWith(line));
  // The focus coming back from the message keeps the line; moving to another gap clears it.
  QTRY_COMPARE(QApplication::focusWidget(), box(index));
  letFocusArrive(box(index));
  QCOMPARE(mistake->text(), line);
  clickBox(index + 5);
  QVERIFY(mistake->text().isEmpty());
  // So does a right answer in the gap.
  answer(index, typed);
  answer(index, gaptext::solutionList().at(index));
  QVERIFY(!box(index)->isEnabled());
  QVERIFY(mistake->text().isEmpty());
}

// The list at the end of a run names each missed gap once, most tries first; practising again
// opens only those gaps, and a run without mistakes ends without list or command.
void GapTextWindowTest::mistakesAndPractiseRun() {
  QVERIFY(open());
  clickStart();
  auto* panel = window->findChild<QWidget*>("mistakePanel");
  auto* list = window->findChild<QPlainTextEdit*>("mistakeList");
  QPushButton* practise = button("practiseButton");
  QVERIFY(!panel->isVisible());
  const QStringList solutions = gaptext::solutionList();
  answer(1, QStringLiteral("az apám"));
  answer(3, QStringLiteral("Az anyam"));
  answer(3, QStringLiteral("Az anyámm"));
  for (int i = 0; i < gaptext::gapCount; ++i) answer(i, solutions.at(i));
  QCOMPARE(recorder->last().prompt, completionText);
  QVERIFY(panel->isVisible());
  QVERIFY(list->isReadOnly());
  QCOMPARE(list->toPlainText(),
           QStringLiteral("Gap 4 (Az anya): Az anyam, Az anyámm → Az anyám, "
                          "3 tries\nGap 2 (Az apa): az apám → Az apám, 2 tries"));
  click("copyMistakesButton");
  QCOMPARE(QGuiApplication::clipboard()->text(), list->toPlainText());

  // Alt+A practises the two gaps again.
  recorder->clear();
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(!panel->isVisible());
  QList<int> open;
  for (int i = 0; i < gaptext::gapCount; ++i) {
    if (box(i)->isEnabled()) {
      open.append(i);
      QCOMPARE(box(i)->text(), gaptext::baseWordList().at(i));
    } else {
      QCOMPARE(box(i)->text(), solutions.at(i));
      QCOMPARE(box(i)->palette().color(QPalette::Base), QColor(0, 255, 255));
    }
  }
  QCOMPARE(open, (QList<int>{1, 3}));
  verifyFocusIn(1);
  QCOMPARE(progressText(), QStringLiteral("27 of 29 gaps closed"));
  answer(1, solutions.at(1));
  QVERIFY(recorder->messages.isEmpty());
  answer(3, solutions.at(3));
  QCOMPARE(recorder->messages.size(), 1);
  QCOMPARE(recorder->last().prompt, completionText);
  QVERIFY(!panel->isVisible());
  QVERIFY(list->toPlainText().isEmpty());
  QVERIFY(!practise->isVisible());

  // A new ordinary run opens all gaps again.
  clickStart();
  for (int i = 0; i < gaptext::gapCount; ++i) QVERIFY(box(i)->isEnabled());
}

// A practise run closes a gap only when it is answered right, as the ordinary run does, and ends
// only when every gap is closed: at its end the progress line counts them all, and each gap missed
// again is listed again.
// The rules that the namer names are offered at the end of the run, each with how often, in the
// order of their numbers; a command asks exercise 1 to practise its rule in the sub-exercise of
// the answer that first missed it. An answer named by no rule adds to no count.
void GapTextWindowTest::rulesMissedAreOfferedForPractice() {
  const QHash<QString, framework::MissedRule> rules{
      {"stem, one owned", {4, "Stem", Exercise::exercise1Plus}},
      {"stem, several owned", {4, "Stem", Exercise::exercise1Mixed}},
      {"j", {6, "-j-", Exercise::exercise1Mixed}},
  };
  QVERIFY(open());
  qobject_cast<gaptext::GapTextWindow*>(window)->setMistakeNamer(
      [&rules](const QStringList&, const QString& answer) {
        return framework::PhraseMistakeName{QStringLiteral("named"), rules.value(answer)};
      });
  clickStart();
  answer(0, QStringLiteral("j"));
  answer(2, QStringLiteral("stem, one owned"));
  answer(3, QStringLiteral("stem, several owned"));
  answer(5, QStringLiteral("no rule"));
  const QStringList solutions = gaptext::solutionList();
  for (int i = 0; i < gaptext::gapCount; ++i) answer(i, solutions.at(i));
  QCOMPARE(recorder->last().prompt, completionText);
  QStringList offered;
  std::vector<QPushButton*> commands;
  for (int i = 0; i < 3; ++i) {
    auto* slot = window->findChild<QPushButton*>(QStringLiteral("ruleButton%1").arg(i));
    if (slot && slot->isVisible()) {
      offered << slot->text();
      commands.push_back(slot);
    }
  }
  QCOMPARE(offered, QStringList({"Stem: 2", "-j-: 1"}));
  QSignalSpy requests(qobject_cast<framework::ExerciseWindow*>(window),
                      &framework::ExerciseWindow::rulePracticeRequested);
  for (QPushButton* command : commands) QTest::mouseClick(command, Qt::LeftButton);
  QCOMPARE(requests.size(), 2);
  QCOMPARE(requests.at(0), QVariantList({QVariant::fromValue(Exercise::exercise1Plus), 4}));
  QCOMPARE(requests.at(1), QVariantList({QVariant::fromValue(Exercise::exercise1Mixed), 6}));
}

void GapTextWindowTest::practiseRunEndsWhenAllAreRight() {
  QVERIFY(open());
  clickStart();
  const QStringList solutions = gaptext::solutionList();
  const QList<int> missed{2, 5, 9, 20};
  for (const int gap : missed) answer(gap, QStringLiteral("rossz"));
  for (int i = 0; i < gaptext::gapCount; ++i) answer(i, solutions.at(i));
  QCOMPARE(recorder->last().prompt, completionText);
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(box(2)->isEnabled());

  recorder->clear();
  QString progressAtEnd;
  recorder->onMessage = [&](const testsupport::Message& message) {
    if (message.prompt == completionText) progressAtEnd = progressText();
  };
  // Every gap of the run answered wrong: none closes and the run goes on.
  for (const int gap : missed) answer(gap, QStringLiteral("rossz"));
  QCOMPARE(recorder->messages.size(), missed.size());
  for (const testsupport::Message& message : recorder->messages)
    QCOMPARE(message.prompt, framework::wrongAnswerText);
  QCOMPARE(progressText(), QStringLiteral("25 of 29 gaps closed"));
  for (const int gap : missed) QVERIFY(box(gap)->isEnabled());
  QVERIFY(button("nextButton")->isEnabled());
  for (const int gap : missed) answer(gap, solutions.at(gap));
  QCOMPARE(recorder->messages.size(), missed.size() + 1);
  QCOMPARE(recorder->last().prompt, completionText);
  QCOMPARE(progressAtEnd, QStringLiteral("29 of 29 gaps closed"));
  QCOMPARE(window->findChild<QPlainTextEdit*>("mistakeList")->toPlainText().count(u'\n'), 3);
  QVERIFY(button("practiseButton")->isVisible());
}

// Where the controls stand in the window, and the window's own size.
testsupport::Places GapTextWindowTest::placesOfControls() const {
  QList<QWidget*> controls{box(0), box(14), box(28)};
  for (const char* name : {"instruction", "progressLine", "mistakeLine", "keyHint", "startButton",
                           "nextButton", "exitButton", "mistakeListPlace", "goToRow"})
    controls.append(child(QLatin1String(name)));
  return placesOf(controls);
}

// Nothing moves, resizes or overlaps while the progress line counts, the mistake line says two
// lines, the list of mistakes comes and a practise run begins; the list's place says what it is
// for while the list is not there.
void GapTextWindowTest::nothingMovesWhileTextsChange() {
  QVERIFY(open());
  auto* line = window->findChild<QLabel*>("mistakeLine");
  auto* caption = window->findChild<QLabel*>("mistakeListCaption");
  auto* panel = window->findChild<QWidget*>("mistakePanel");
  // A sentence that takes two lines of the mistake line.
  const QString sentence = sentenceOfTwoRows(line);
  qobject_cast<gaptext::GapTextWindow*>(window.data())
      ->setMistakeNamer([&sentence](const QStringList&, const QString&) {
        return framework::PhraseMistakeName{sentence, {}};
      });
  QVERIFY(caption->isVisible());
  QVERIFY(!caption->text().isEmpty());
  const testsupport::Places atOpening = placesOfControls();
  const auto verifyUnmovedNow = [&](const char* when) {
    // The layout settles first.
    letQueuedRoutinesRun();
    verifyUnmoved(atOpening, placesOfControls(), QLatin1String(when));
  };
  clickStart();
  verifyUnmovedNow(" after Start");
  answer(0, QStringLiteral("rossz"));
  QCOMPARE(line->text(), QStringLiteral("Gap 1: ") + sentence);
  QVERIFY(line->heightForWidth(line->width()) <= line->height());
  // In the colours of the line itself, not of the window around it.
  const framework::MistakeLine alone(nullptr);
  for (const auto role : {QPalette::WindowText, QPalette::Window})
    QCOMPARE(line->palette().color(role), alone.palette().color(role));
  verifyUnmovedNow(" with two lines of mistake");
  const QStringList solutions = gaptext::solutionList();
  for (int i = 0; i < 10; ++i) answer(i, solutions.at(i));
  QCOMPARE(progressText(), QStringLiteral("10 of 29 gaps closed"));
  verifyUnmovedNow(" at ten gaps closed");
  for (int i = 10; i < gaptext::gapCount; ++i) answer(i, solutions.at(i));
  QCOMPARE(recorder->last().prompt, completionText);
  QVERIFY(panel->isVisible());
  QVERIFY(!caption->isVisible());
  QCOMPARE(QRect(panel->mapTo(window, QPoint()), panel->size()),
           QRect(caption->mapTo(window, QPoint()), caption->size()));
  verifyUnmovedNow(" with the list");
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(!panel->isVisible());
  QVERIFY(caption->isVisible());
  verifyUnmovedNow(" in the practise run");
}

QTEST_MAIN(GapTextWindowTest)
#include "tst_gaptextwindow.moc"
