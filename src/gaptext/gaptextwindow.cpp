#include "gaptext/gaptextwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/mistakeline.h"
#include "framework/mistakelistplace.h"
#include "framework/mistakepanel.h"
#include "framework/programtexts.h"
#include "framework/progresstexts.h"
#include "framework/wrongpart.h"
#include "keymap/keymap.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/widgetstyle.h"

namespace gaptext {

namespace {

constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb cyan = qRgb(0, 255, 255);

// Room beside the widest text of a piece: the line edit's own inner margins and the caret.
constexpr int fixedPieceMargin = 8;
constexpr int answerBoxMargin = 16;
constexpr int pieceSpacing = 3;
constexpr int lineSpacing = 4;

constexpr QLatin1StringView twoSpaces("  ");

constexpr QLatin1StringView help(
    "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
    "\"Enter\" key. Go on.");

int textWidth(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

// Gaps are counted from 1 in reading order, as the learner meets them.
QString gapName(int index) {
  return QStringLiteral("Gap %1").arg(index + 1);
}

// A run with every gap open.
GapRun openRun() {
  GapRun run;
  run.baseWords = baseWordList();
  run.solutions = solutionList();
  return run;
}

}  // namespace

GapTextWindow::GapTextWindow(GapTextState& windowState, const framework::Services& services)
    : framework::ExerciseWindow(true, services),
      state(windowState),
      instruction(new QLabel(QStringLiteral("2.  Put in the missing suffixes."), this)),
      progressLine(
          framework::makeProgressLine(this, framework::progress::gapsLine(gapCount, gapCount))),
      mistakeLine(new framework::MistakeLine(this)),
      mistakePanel(new framework::MistakePanel(this)),
      keyHint(new QLabel(keymap::hint(), this)) {
  setObjectName(name());
  setWindowTitle(QStringLiteral("  "));
  ui::setColour(this, QPalette::Window, grey);

  instruction->setObjectName(QStringLiteral("instruction"));
  auto* heading = new QHBoxLayout;
  heading->addWidget(instruction, 1);
  heading->addWidget(progressLine);
  body()->addLayout(heading);
  buildText();
  // Room for two lines, as much as its longest sentence needs: the window keeps its size when the
  // line speaks.
  mistakeLine->keepRoomForLines(2);
  body()->addWidget(mistakeLine);
  keyHint->setObjectName(QStringLiteral("keyHint"));
  ui::keepPlaceWhenHidden(keyHint);
  keyHint->hide();
  body()->addWidget(keyHint);
  buildButtons();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  tieLinesToAnswerBoxes(mistakeLine, progressLine);
}

void GapTextWindow::buildText() {
  auto* lines = new QVBoxLayout;
  lines->setSpacing(lineSpacing);
  std::array<QHBoxLayout*, lineCount> rows{};
  for (auto& row : rows) {
    row = new QHBoxLayout;
    row->setSpacing(pieceSpacing);
    lines->addLayout(row);
  }
  // The pieces come in reading order, so the answer boxes are made, and join the tab order, in
  // index order.
  for (const Piece& piece : pieces()) {
    QHBoxLayout* row = rows.at(static_cast<std::size_t>(piece.line - 1));
    const auto index = static_cast<std::size_t>(piece.index);
    const QString text = QString::fromUtf8(piece.text);
    if (piece.answer) {
      auto* box = new ui::AnswerBox(this);
      box->setObjectName(QStringLiteral("gap_%1").arg(piece.index));
      // Gaps are counted from 1 in reading order; the base word is what the learner completes,
      // and the key map follows it.
      box->setAccessibleName(gapName(piece.index));
      box->setAccessibleDescription(text + u'\n' + keymap::chart());
      box->setFrame(false);
      box->setAlignment(Qt::AlignCenter);
      box->setText(text);
      ui::setBoxColours(box, black, white);
      const QString solution = QString::fromUtf8(piece.solution);
      const int widest = std::max(
          {textWidth(box, text), textWidth(box, solution), textWidth(box, alsoRight(piece.index))});
      box->setFixedWidth(widest + answerBoxMargin);
      const int gap = piece.index;
      ui::connectGuarded(box, &QLineEdit::textEdited, this, &GapTextWindow::gapEdited,
                         "GapTextWindow::gapEdited");
      ui::connectGuarded(box, &ui::AnswerBox::clicked, this, &GapTextWindow::gapClicked,
                         "GapTextWindow::gapClicked");
      ui::connectGuarded(
          box, &ui::AnswerBox::focusArrived, this, [this, gap] { gapFocused(gap); },
          "GapTextWindow::gapFocused");
      gaps.at(index) = box;
      row->addWidget(box);
    } else {
      auto* fixedPiece = new QLineEdit(text, this);
      fixedPiece->setObjectName(QStringLiteral("fixedPiece_%1").arg(piece.index));
      // A fixed piece never changes, so it is read out as what it says.
      fixedPiece->setAccessibleName(text);
      fixedPiece->setFrame(false);
      fixedPiece->setReadOnly(true);
      fixedPiece->setFocusPolicy(Qt::NoFocus);
      fixedPiece->setAttribute(Qt::WA_TransparentForMouseEvents);
      ui::setBoxColours(fixedPiece, white, grey);
      fixedPiece->setFixedWidth(textWidth(fixedPiece, text) + fixedPieceMargin);
      fixedPieces.at(index) = fixedPiece;
      row->addWidget(fixedPiece);
    }
  }
  for (auto& row : rows) row->addStretch();
  body()->addLayout(lines);
}

void GapTextWindow::buildButtons() {
  startButton = framework::makeButton(this, "startButton", QStringLiteral("&Start"));
  nextButton = framework::makeButton(this, "nextButton", QStringLiteral("&Next"));
  solutionButton = framework::makeButton(this, "solutionButton", QStringLiteral("S&olution"));
  const CommonCommands common = buildCommonCommands(this, {help, nullptr, keyHint, nullptr});
  nextButton->setDefault(true);
  // Nothing is judged before the first Start of a visit.
  nextButton->setEnabled(false);
  auto* commands = new QHBoxLayout;
  for (QPushButton* button :
       {startButton, nextButton, solutionButton, common.help, common.charKey, common.exit})
    commands->addWidget(button);
  body()->addLayout(commands);
  // The list offers the rules of the possessive forms that wrong answers miss, as exercise 1 does.
  mistakePanel->offerRulePractice(framework::phraseRuleLabels());
  body()->addWidget(new framework::MistakeListPlace(mistakePanel, this));

  goToRow = new framework::GoToRow(framework::GoToRow::Heading::beside, this);
  using framework::Exercise;
  for (const auto exercise : {Exercise::exercise1Mixed, Exercise::exercise1Plus,
                              Exercise::exercise2, Exercise::exercise3, Exercise::exercise4})
    goToRow->addButton(exercise);
  body()->addWidget(goToRow);

  ui::connectGuarded(startButton, &QPushButton::clicked, this, &GapTextWindow::start,
                     "GapTextWindow::start");
  ui::connectGuarded(nextButton, &QPushButton::clicked, this, &GapTextWindow::judgeCurrentGap,
                     "GapTextWindow::judgeCurrentGap");
  ui::connectGuarded(solutionButton, &QPushButton::clicked, this, &GapTextWindow::solution,
                     "GapTextWindow::solution");
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &GapTextWindow::goTo,
                     "GapTextWindow::goTo");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::practiseRequested, this,
                     &GapTextWindow::practiseMissed, "GapTextWindow::practiseMissed");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::rulePractiseRequested, this,
                     &GapTextWindow::practiseRule, "GapTextWindow::practiseRule");
  preferToOptionsMenu(solutionButton);
  setStartButton(startButton);
}

void GapTextWindow::load() {
  // Every visit starts fresh: nothing typed on an earlier visit is judged now.
  state = GapTextState{};
  openingSteps(QStringLiteral(": 2. "));
  instruction->setText(QStringLiteral("2. Put in the missing suffixes."));
  gaps.at(0)->setFocus();
}

ui::AnswerBox* GapTextWindow::currentGapBox() const {
  return gaps.at(static_cast<std::size_t>(state.currentGap));
}

void GapTextWindow::paintGap(int index, const QColor& text, const QColor& background) {
  ui::setBoxColours(gaps.at(static_cast<std::size_t>(index)), text, background);
}

void GapTextWindow::start() {
  beginRun(openRun());
  gaps.at(0)->setFocus();
}

// Puts the run in place of the last: its open gaps show their base words, its closed ones their
// solutions, as done.
void GapTextWindow::beginRun(GapRun next) {
  state.run = std::move(next);
  for (int i = 0; i < gapCount; ++i) {
    ui::AnswerBox* box = gaps.at(static_cast<std::size_t>(i));
    const bool closed = state.run.isClosed(i);
    box->setText(closed ? state.run.solutions.at(i) : state.run.baseWords.at(i));
    if (closed)
      paintGap(i, black, cyan);
    else
      paintGap(i, blue, white);
    box->setEnabled(!closed);
  }
  // The base words are back, so whatever was typed before is gone and has nothing to judge.
  state.typedSinceJudgment = false;
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  nextButton->setEnabled(true);
  showProgress();
}

// A run of the gaps missed in the last run: they open again, every other gap stays closed with its
// solution, as done.
void GapTextWindow::practiseMissed() {
  const std::vector<int> missed = state.run.mistakes.missedQuestions();
  if (missed.empty()) return;
  GapRun next = openRun();
  int first = gapCount;
  for (int i = 0; i < gapCount; ++i) {
    const bool practised = std::find(missed.begin(), missed.end(), i) != missed.end();
    next.closed.at(static_cast<std::size_t>(i)) = !practised;
    if (practised) first = std::min(first, i);
  }
  beginRun(std::move(next));
  if (first < gapCount) gaps.at(static_cast<std::size_t>(first))->setFocus();
}

void GapTextWindow::showProgress() {
  progressLine->setText(framework::progress::gapsLine(state.run.gapsClosed(), gapCount));
  progressLine->show();
}

void GapTextWindow::judgeCurrentGap() {
  ui::AnswerBox* box = currentGapBox();
  // A closed gap has been counted already.
  if (!state.started() || state.run.isClosed(state.currentGap)) return;
  // The judgment consumes the typing before any message shows, so that a focus arrival while the
  // message is open (the edit menu of a right click closing, say) finds nothing left to judge.
  state.typedSinceJudgment = false;
  // A pasted tab, line break or no-break space counts as a space.
  box->setText(replaceRepeatedlyBySpace(grammar::blanksToSpaces(box->text()), twoSpaces));
  if (isRight(state.currentGap, box->text(), state.run.solutions.at(state.currentGap))) {
    speak(box->text());
    state.run.mistakes.right(state.currentGap);
    mistakeLine->clearLine();
    closeGap();
  } else {
    answeredWrong();
  }
}

void GapTextWindow::solution() {
  const QString shown = state.run.solutions.value(state.currentGap);
  QStringList others;
  if (!shown.isEmpty()) {
    others = acceptedAnswers(state.currentGap, shown);
    others.removeAll(shown);
  }
  solutionCommand(shown, ui::MessageIcon::warning, currentGapBox(), others);
}

// "&2" stays in this window; the other exercises are served elsewhere.
void GapTextWindow::goTo(framework::Exercise exercise) {
  if (exercise == framework::Exercise::exercise2)
    chooseExercise2();
  else
    emit goToRequested(exercise);
}

// Marks exercise 2 as the current one.
void GapTextWindow::chooseExercise2() {
  goToRow->markCurrent(framework::Exercise::exercise2);
  instruction->setText(QStringLiteral("2. Put in the missing suffixes."));
}

// Only a change of the text counts as typing: Shift, Alt, arrows or Tab alone leave a gap
// untouched.
void GapTextWindow::gapEdited() {
  state.enteredByClick = false;
  state.typedSinceJudgment = true;
}

void GapTextWindow::gapClicked() {
  state.enteredByClick = true;
}

void GapTextWindow::gapFocused(int index) {
  gapClicked();
  // Only a move from the current gap into another one judges the gap that was left. The focus
  // also comes back to the same gap when the window is activated again, a menu or message box
  // closes, or the learner returns after Char, Help or Solution: the word may be unfinished.
  if (index != state.currentGap && state.typedSinceJudgment) judgeCurrentGap();
  const auto focused = std::find(gaps.begin(), gaps.end(), focusWidget());
  const int left = state.currentGap;
  state.currentGap = focused != gaps.end() ? static_cast<int>(focused - gaps.begin()) : index;
  // The line spoke of the gap that was left.
  if (state.currentGap != left) mistakeLine->clearLine();
  currentGapBox()->caretToEndUnlessHeld();
}

void GapTextWindow::mousePressEvent(QMouseEvent* event) {
  // The fixed pieces let the mouse through to the window, which tells a click on the text.
  const QPoint at = event->position().toPoint();
  const bool onText =
      std::any_of(fixedPieces.begin(), fixedPieces.end(), [this, at](const QLineEdit* piece) {
        return piece && piece->rect().contains(piece->mapFrom(this, at));
      });
  if (onText) ui::guarded("GapTextWindow::textClicked", [this] { textClicked(); });
  framework::ExerciseWindow::mousePressEvent(event);
}

// A click on a word of the text leaves the gap being typed in, as a click on another gap does:
// it is judged, and the learner's own choice of place stands.
void GapTextWindow::textClicked() {
  if (!state.typedSinceJudgment) return;
  state.enteredByClick = true;
  judgeCurrentGap();
}

void GapTextWindow::answeredWrong() {
  const int gap = state.currentGap;
  const QString typed = currentGapBox()->text();
  GapRun& run = state.run;
  const QStringList accepted = acceptedAnswers(gap, run.solutions.value(gap));
  const framework::PhraseMistakeName named = nameMistake(accepted, typed.trimmed());
  run.mistakes.wrong(gap, gapName(gap) + QStringLiteral(" (") + run.baseWords.value(gap) + u')',
                     run.solutions.value(gap), typed, named.missed.rule);
  if (named.missed.rule != framework::MistakeLog::noRule)
    run.missedRules.emplace(named.missed.rule, named.missed);
  wrongAnswerMessage();
  currentGapBox()->setFocus();
  // The answer stays; what goes wrong in it is selected for retyping, and the arrival of the
  // focus that the message brings leaves that selection in place.
  framework::selectWrongPart(currentGapBox(), accepted);
  mistakeLine->say(named.line.isEmpty() ? QString()
                                        : gapName(gap) + QStringLiteral(": ") + named.line);
}

std::vector<framework::MistakePanel::RuleOffer> GapTextWindow::ruleOffers() const {
  std::vector<framework::MistakePanel::RuleOffer> offers;
  const GapRun& run = state.run;
  for (const framework::MistakeLog::RuleCount& missed : run.mistakes.ruleCounts())
    if (const auto named = run.missedRules.find(missed.rule); named != run.missedRules.end())
      offers.push_back({missed.rule, named->second.label, missed.count});
  return offers;
}

// Exercise 1 practises the rule on new nouns, in the kind of possession of the word first missed.
void GapTextWindow::practiseRule(int rule) {
  const auto& missedRules = state.run.missedRules;
  if (const auto named = missedRules.find(rule); named != missedRules.end())
    emit rulePracticeRequested(named->second.exercise, rule);
}

void GapTextWindow::closeGap() {
  paintGap(state.currentGap, black, cyan);
  state.run.closed.at(static_cast<std::size_t>(state.currentGap)) = true;
  currentGapBox()->setEnabled(false);
  showProgress();
  if (state.run.gapsClosed() == gapCount) {
    messageBox(QStringLiteral("You have completed the exercise. If you want to restart it, click "
                              "the \"Restart\" button."),
               ui::MessageIcon::critical, framework::programTitle);
    startButton->setText(QStringLiteral("&Restart"));
    nextButton->setEnabled(false);
    mistakePanel->showLog(state.run.mistakes, ruleOffers());
    return;
  }
  moveToNextOpenGap();
}

void GapTextWindow::moveToNextOpenGap() {
  // After a move by mouse or Tab the learner's own choice of gap stands.
  if (state.enteredByClick) return;
  for (int step = 1; step < gapCount; ++step) {
    const int index = (state.currentGap + step) % gapCount;
    if (!state.run.isClosed(index)) {
      state.currentGap = index;
      gaps.at(static_cast<std::size_t>(index))->setFocus();
      return;
    }
  }
}

void GapTextWindow::showExercise() {
  goToRow->markCurrent(framework::Exercise::exercise2);
  instruction->setText(QStringLiteral("2. Put in the missing suffixes"));
}

}  // namespace gaptext
