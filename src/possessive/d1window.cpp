/*
 * Runs the exercise in which the learner types the possessive form of a noun for a person from 1
 * to 6. Opening the window or choosing a sub-exercise puts it back to a state with no question;
 * Start then fills the noun bank and the first question is asked. Each press of Next judges the
 * typed form: a wrong one leaves the question standing, a right one moves to the next question,
 * until the run completes and its mistakes are offered for practice. Nouns, counts and the current
 * question live in a PossessiveState that outlives the window, while the practice queue and the
 * log of mistakes belong to the window. Ordinary and practice runs share the judging and differ in
 * how the next question is found.
 */
#include "possessive/d1window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/feedbacktexts.h"
#include "framework/mistakeline.h"
#include "framework/mistakepanel.h"
#include "framework/progresstexts.h"
#include "framework/shared.h"
#include "framework/wrongpart.h"
#include "keymap/keymap.h"
#include "possessive/explanation.h"
#include "possessive/mistakes.h"
#include "speech/speech.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/namedlabel.h"
#include "ui/pictures.h"
#include "ui/random.h"
#include "ui/widgetstyle.h"

namespace possessive {

namespace {

// Names the button by the caption that completeRun gives it right after this message, so the two
// texts have to change together. Practice runs end with it too.
constexpr QLatin1StringView completedText(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");
constexpr QLatin1StringView plusOfferText(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" "
    "button:");

// Side of the square that holds the picture, and also the height of the caption beside it, so that
// both line up in the question row.
constexpr int pictureSide = 48;

// The meanings go to showNamedText with every new value of the noun and the two counts, the empty
// text included, so a label keeps one meaning while its text changes.
constexpr QLatin1StringView nounMeaning("Noun");
constexpr QLatin1StringView rightCountMeaning("Right at the first try");
constexpr QLatin1StringView missCountMeaning("Right after a mistake");

constexpr QLatin1StringView captionMeaning("Possessor");

// The accessible name of a person's picture, person 1 to 6, with its caption, or of the empty
// picture.
QString pictureName(int person) {
  static const std::array<const char*, 6> persons{"singular 1st person", "singular 2nd person",
                                                  "singular 3rd person", "plural 1st person",
                                                  "plural 2nd person",   "plural 3rd person"};
  // 0 is what the window passes when no person is to be shown. The check also keeps the index
  // below in range: person 4 reads entry 3, "plural 1st person".
  if (person < 1 || person > 6) return QStringLiteral("Possessor: none");
  return QStringLiteral("Possessor: ") +
         QLatin1String(persons.at(static_cast<std::size_t>(person - 1))) + QStringLiteral(" (") +
         framework::progress::personCaption(person) + u')';
}

// How the kind of possession reads in the list of mistakes.
QString possessionWords(Possession kind) {
  return kind == Possession::singular ? QStringLiteral("singular possession")
                                      : QStringLiteral("plural possession");
}

// A count beside its caption: bordered, centred, in the colours of its kind.
QLabel* makeCount(QWidget* parent, const char* name, std::uint32_t fore, std::uint32_t back) {
  QLabel* count = ui::makeLabel(parent, name);
  ui::setLabelColours(count, fore, back);
  count->setFrameStyle(QFrame::Box | QFrame::Plain);
  count->setAlignment(Qt::AlignCenter);
  // Small counts, say 9 and then 10, take the same width, so the captions beside them do not move.
  count->setMinimumWidth(44);
  return count;
}

// The number of a question in the list of mistakes: a noun and a person.
int logNumber(const Question& question) {
  // Noun 12 with person 3 gives 123. The person has to stay below 10, or two different questions
  // would share a number and be logged as one.
  return question.nounIndex * 10 + question.person;
}

// Undoes logNumber: 123 gives noun 123 / 10 = 12 and person 123 % 10 = 3. The number does not hold
// the kind of possession, so the caller supplies it; that works because one run has a single kind.
Question loggedQuestion(int number, Possession kind) {
  return {number / 10, number % 10, kind};
}

// How a question reads in the list of mistakes: "ház, te (your), plural possession".
QString askedText(const Question& question) {
  return nounOf(question) + QStringLiteral(", ") +
         framework::feedback::personWords(question.person) + QStringLiteral(", ") +
         possessionWords(question.kind);
}

}  // namespace

// Built at the first call and kept until the program ends, so a window made later works on the
// same state and the reference it holds stays valid.
PossessiveState& possessiveState() {
  static PossessiveState state;
  return state;
}

void registerWindow(const framework::WindowHook& hook) {
  framework::defineWindow(
      PossessiveWindow::name(), [] { return new PossessiveWindow(possessiveState()); }, hook);
}

// Gives null when the window has not been registered or when the shown window is of another class.
// The code is set before the window is shown, so that whatever reads it during opening finds the
// new choice; showChosen comes last, so that its instruction replaces the general one that load
// puts in.
PossessiveWindow* PossessiveWindow::openFor(const SubExercise& sub) {
  if (!ui::Windows::isDefined(name())) return nullptr;
  framework::currentExercise = sub.code;
  auto* window = qobject_cast<PossessiveWindow*>(ui::Windows::show(name()));
  if (window) window->showChosen(sub);
  return window;
}

PossessiveWindow::PossessiveWindow(PossessiveState& windowState)
    : framework::ExerciseWindow(false), state(windowState) {
  // The widgets have to exist before connectCommands, which connects through their pointers.
  buildScreen();
  connectCommands();
}

// Makes the widgets row by row and stacks the rows in the body at the end. The widgets have the
// window or one of its children as parent, so Qt deletes them with it. Signals are left to
// connectCommands, so nothing set here runs a handler.
void PossessiveWindow::buildScreen() {
  setWindowTitle(QStringLiteral(" "));

  // Sub-exercise label and instruction.
  subExerciseLabel = ui::makeLabel(this, "subExerciseLabel");
  QFont bold = subExerciseLabel->font();
  bold.setBold(true);
  subExerciseLabel->setFont(bold);
  subExerciseLabel->setMinimumWidth(44);
  subExerciseLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  instruction = ui::makeLabel(this, "instruction",
                              QStringLiteral("Put in the correct  possessive suffixes:"));
  instruction->setWordWrap(true);
  instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for two lines even when the instruction takes one, so that changing the sub-exercise does
  // not shift the rows below.
  instruction->setMinimumHeight(2 * instruction->fontMetrics().lineSpacing());
  auto* instructionRow = new QHBoxLayout;
  instructionRow->addWidget(subExerciseLabel);
  instructionRow->addWidget(instruction, 1);

  // The question: the person's picture (or a blank panel), the noun over the answer box.
  auto* pictureHolder = new QWidget(this);
  pictureHolder->setFixedSize(pictureSide, pictureSide);
  auto* pictureStack = new QGridLayout(pictureHolder);
  pictureStack->setContentsMargins(0, 0, 0, 0);
  // The framed picture and the blank panel share one grid cell, and at most one of them is meant
  // to be visible: whoever shows one hides the other. The holder has a fixed size, so the row does
  // not shrink while both are hidden.
  pictureFrame = new QFrame(pictureHolder);
  pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(pictureFrame, 0x000000, 0xFFFFFF);
  auto* pictureFill = new QVBoxLayout(pictureFrame);
  pictureFill->setContentsMargins(2, 2, 2, 2);
  picture = ui::makeLabel(pictureFrame, "picture");
  picture->setScaledContents(true);
  picture->setAccessibleName(pictureName(0));
  pictureFill->addWidget(picture);
  pictureFrame->hide();
  blankPicture = ui::makeLabel(pictureHolder, "blankPicture");
  blankPicture->setAccessibleName(pictureName(0));
  blankPicture->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(blankPicture, 0x000000, 0xFFFFFF);
  blankPicture->hide();
  pictureStack->addWidget(pictureFrame, 0, 0);
  pictureStack->addWidget(blankPicture, 0, 0);
  // Beside the picture, so that the question row keeps its height.
  pictureCaption = ui::makeLabel(this, "pictureCaption");
  pictureCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  pictureCaption->setFixedHeight(pictureSide);
  // The width is fixed to the longest of the six captions plus 4 pixels, so that a new person does
  // not move the noun and the answer box sideways.
  int widestCaption = 0;
  for (int person = 1; person <= 6; ++person)
    widestCaption = std::max(widestCaption, pictureCaption->fontMetrics().horizontalAdvance(
                                                framework::progress::personCaption(person)));
  pictureCaption->setFixedWidth(widestCaption + 4);
  ui::showNamedText(pictureCaption, captionMeaning, {});

  nounLabel = ui::makeLabel(this, "nounLabel");
  ui::setLabelColours(nounLabel, 0xFFFFFF, 0x404040);
  QFont nounFont = nounLabel->font();
  nounFont.setBold(true);
  nounFont.setPointSizeF(nounFont.pointSizeF() * 1.2);
  nounLabel->setFont(nounFont);
  // Measured after the larger bold font is set; measured before, it would be too low. It also
  // keeps the label's height while no noun is shown.
  nounLabel->setMinimumHeight(nounLabel->fontMetrics().height() + 4);
  ui::showNamedText(nounLabel, nounMeaning, {});
  answerBox = new ui::AnswerBox(this);
  answerBox->setObjectName(QStringLiteral("answerBox"));
  answerBox->setAccessibleName(QStringLiteral("Answer: the possessive form of the noun"));
  QFont answerFont = answerBox->font();
  answerFont.setPointSizeF(answerFont.pointSizeF() * 1.2);
  answerBox->setFont(answerFont);
  auto* nounAndAnswer = new QVBoxLayout;
  nounAndAnswer->setSpacing(2);
  nounAndAnswer->addWidget(nounLabel);
  nounAndAnswer->addWidget(answerBox);

  nextButton = framework::makeButton(this, "nextButton", QStringLiteral("&Next"));
  nextButton->setDefault(true);
  solutionButton = framework::makeButton(this, "solutionButton", QStringLiteral("S&olution"));
  // What went wrong is told under the answer box, in a row of its own, so that the question row
  // and its buttons stay where they are.
  mistakeLine = new framework::MistakeLine(this);
  // One line is reserved even while there is nothing to say, so the first wrong answer does not
  // push the rows below down.
  mistakeLine->setMinimumHeight(mistakeLine->fontMetrics().lineSpacing());
  auto* questionRow = new QGridLayout;
  questionRow->addWidget(pictureHolder, 0, 0, Qt::AlignBottom);
  questionRow->addWidget(pictureCaption, 0, 1, Qt::AlignBottom);
  questionRow->addLayout(nounAndAnswer, 0, 2);
  questionRow->addWidget(nextButton, 0, 3, Qt::AlignBottom);
  questionRow->addWidget(solutionButton, 0, 4, Qt::AlignBottom);
  // Second row, from column 2 over three columns: under the answer box, Next and Solution, and not
  // under the picture.
  questionRow->addWidget(mistakeLine, 1, 2, 1, 3);
  questionRow->setColumnStretch(2, 1);

  // Start and the counts of the extended variant.
  startButton = framework::makeButton(this, "startButton", QStringLiteral("&Start"));
  howButton = framework::makeButton(this, "howButton", QStringLiteral("Ho&w is it built?"));
  howButton->setAccessibleDescription(
      QStringLiteral("Tells how the rules build the form that the question asks for"));
  // Where the run stands; hidden until Start.
  progressLine = ui::makeLabel(this, "progressLine");
  progressLine->hide();
  rightCaption = ui::makeLabel(this, "rightCaption", QStringLiteral("Helyes:"));
  rightCount = makeCount(this, "rightCount", 0x80FFFF, 0x008080);
  missCaption = ui::makeLabel(this, "missCaption", QStringLiteral("Hiba:"));
  missCount = makeCount(this, "missCount", 0xFFFF80, 0x000080);
  ui::showNamedText(rightCount, rightCountMeaning, {});
  ui::showNamedText(missCount, missCountMeaning, {});
  for (QLabel* label : {rightCaption, rightCount, missCaption, missCount}) {
    // These four are shown only by the extended variant. Keeping their place means that Plus
    // changes what is visible in the row and not its size.
    ui::keepPlaceWhenHidden(label);
    label->hide();
  }
  auto* startRow = new QHBoxLayout;
  startRow->addWidget(startButton);
  startRow->addWidget(howButton);
  startRow->addSpacing(12);
  startRow->addWidget(progressLine);
  startRow->addStretch(1);
  startRow->addWidget(rightCaption);
  startRow->addWidget(rightCount);
  startRow->addSpacing(12);
  startRow->addWidget(missCaption);
  startRow->addWidget(missCount);

  // The record of the run.
  record = new QPlainTextEdit(this);
  record->setObjectName(QStringLiteral("record"));
  record->setAccessibleName(QStringLiteral("Record of your answers"));
  record->setAccessibleDescription(
      QStringLiteral("A star marks an answer that was right only after a mistake"));
  record->setReadOnly(true);
  record->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  record->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  record->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  record->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  record->setFixedHeight(5 * record->fontMetrics().lineSpacing() + 12);

  mistakePanel = new framework::MistakePanel(this);

  keyHint = ui::makeLabel(this, "keyHint", keymap::hint());
  ui::keepPlaceWhenHidden(keyHint);
  keyHint->hide();

  plusOffer = ui::makeLabel(this, "plusOffer", plusOfferText);
  plusOffer->setWordWrap(true);
  ui::keepPlaceWhenHidden(plusOffer);
  plusButton = framework::makeButton(this, "plusButton", QStringLiteral("&Plus"));
  ui::keepPlaceWhenHidden(plusButton);
  auto* plusRow = new QHBoxLayout;
  plusRow->addWidget(plusOffer, 1);
  plusRow->addWidget(plusButton, 0, Qt::AlignBottom);

  // Go to exercise: the sub-exercises of this window, then the other exercises.
  goToRow = new framework::GoToRow(framework::GoToRow::Heading::above, this);
  // The buttons come from the same table of sub-exercises whose destinations goTo looks up, so a
  // new entry there gets its button here without further code.
  for (const SubExercise& sub : subExercises)
    goToRow->addButton(sub.destination, QString::fromUtf8(sub.caption));
  goToRow->addSpacing(12);
  for (const auto destination :
       {framework::Destination::exercise2, framework::Destination::exercise3,
        framework::Destination::exercise4})
    goToRow->addButton(destination);

  charButton = framework::makeButton(this, "charButton", QStringLiteral("&Char"));
  helpButton = framework::makeButton(this, "helpButton", QStringLiteral("&Help"));
  exitButton = framework::makeButton(this, "exitButton", QStringLiteral("&Exit"));
  auto* commandRow = new QHBoxLayout;
  commandRow->addWidget(charButton);
  commandRow->addWidget(helpButton);
  commandRow->addStretch(1);
  commandRow->addWidget(exitButton);

  QVBoxLayout* body = this->body();
  body->addLayout(instructionRow);
  body->addSpacing(6);
  body->addLayout(questionRow);
  body->addLayout(startRow);
  body->addWidget(record);
  body->addWidget(mistakePanel);
  body->addWidget(keyHint);
  body->addLayout(plusRow);
  body->addSpacing(6);
  body->addWidget(goToRow);
  body->addSpacing(6);
  body->addLayout(commandRow);
  // The window takes the size its layout asks for and the user cannot resize it. A widget that
  // appears without a reserved place therefore makes the whole window grow, which is why so many
  // places are kept above.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Each handler is connected through connectGuarded under a name of its own; a new command should
// follow suit. Lambdas stand where the shared command needs arguments, such as the hint and the
// answer box for Char.
void PossessiveWindow::connectCommands() {
  ui::connectGuarded(startButton, &QPushButton::clicked, this, &PossessiveWindow::start,
                     "PossessiveWindow::start");
  ui::connectGuarded(nextButton, &QPushButton::clicked, this, &PossessiveWindow::judgeAnswer,
                     "PossessiveWindow::judgeAnswer");
  ui::connectGuarded(exitButton, &QPushButton::clicked, this, &PossessiveWindow::exitCommand,
                     "PossessiveWindow exit");
  ui::connectGuarded(solutionButton, &QPushButton::clicked, this, &PossessiveWindow::solution,
                     "PossessiveWindow::solution");
  preferToOptionsMenu(solutionButton);
  setStartButton(startButton);
  ui::connectGuarded(howButton, &QPushButton::clicked, this, &PossessiveWindow::showHowItIsBuilt,
                     "PossessiveWindow::showHowItIsBuilt");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::practiseRequested, this,
                     &PossessiveWindow::practiseMissed, "PossessiveWindow::practiseMissed");
  ui::connectGuarded(plusButton, &QPushButton::clicked, this, &PossessiveWindow::chooseExtended,
                     "PossessiveWindow::chooseExtended");
  ui::connectGuarded(
      charButton, &QPushButton::clicked, this, [this] { charCommand(keyHint, answerBox); },
      "PossessiveWindow char");
  ui::connectGuarded(
      helpButton, &QPushButton::clicked, this, [this] { helpCommand(framework::oneGapHelp); },
      "PossessiveWindow help");
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &PossessiveWindow::goTo,
                     "PossessiveWindow::goTo");
  // The caret goes after the last character whenever the answer box gets the focus, and to the
  // end of the record whenever the record changes, so that the newest entry is in view.
  ui::connectGuarded(answerBox, &ui::AnswerBox::focusArrived, answerBox,
                     &ui::AnswerBox::caretToEndUnlessHeld, "PossessiveWindow answer box arrival");
  ui::connectGuarded(
      record, &QPlainTextEdit::textChanged, this,
      [this] {
        // Moving the cursor does not alter the text, so this does not set off textChanged again.
        record->moveCursor(QTextCursor::End);
        record->ensureCursorVisible();
      },
      "PossessiveWindow record");
}

// Sets a general title and instruction; showChosen later puts the text of the chosen sub-exercise
// in place of the instruction.
void PossessiveWindow::load() {
  ui::guarded("PossessiveWindow::load", [this] {
    openingSteps(QStringLiteral(": 1. "));
    instruction->setText(QStringLiteral("Put in the correct possesive suffixes."));
    // Every visit starts as a sub-exercise choice leaves the window: the standard variant, zero
    // counts, no question.
    resetForChoice();
  });
}

// Read anew at each use and not stored, so a change of currentExercise counts from the next call
// on. It is 0 while no exercise is chosen.
int PossessiveWindow::exerciseCode() const {
  return framework::currentExercise.value_or(0);
}

// The sub-exercise buttons choose in this window; the other exercises are served elsewhere.
void PossessiveWindow::goTo(framework::Destination destination) {
  if (const SubExercise* sub = subExerciseFor(destination))
    chooseSubExercise(*sub);
  else
    emit goToRequested(destination);
}

// The reset comes first because it clears what the previous sub-exercise left on screen and in the
// state; showChosen then writes the new label and instruction. Picture 0 takes away the last
// person asked.
void PossessiveWindow::chooseSubExercise(const SubExercise& sub) {
  enableGoToButtons();
  resetForChoice();
  framework::currentExercise = sub.code;
  showChosen(sub);
  showPicture(0);
}

void PossessiveWindow::showChosen(const SubExercise& sub) {
  goToRow->markCurrent(sub.destination);
  subExerciseLabel->setText(QString::fromUtf8(sub.label));
  instruction->setText(QString::fromUtf8(sub.instruction));
  blankPicture->hide();
  pictureFrame->show();
}

void PossessiveWindow::enableGoToButtons() {
  goToRow->enableAll();
}

// Back to how things stand before the first Start, for load, a sub-exercise choice and Plus alike.
// It leaves the noun bank and the person alone, since start sets both before it asks anything.
void PossessiveWindow::resetForChoice() {
  startButton->setEnabled(true);
  startButton->setText(QStringLiteral("&Start"));
  // No question is on screen until Start.
  setQuestionShown(false);
  progressLine->hide();
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  mistakes.clear();
  nounsToRepeat.clear();
  practiseQueue.clear();
  plusOffer->show();
  plusButton->show();
  answerBox->clear();
  ui::showNamedText(nounLabel, nounMeaning, {});
  for (QLabel* label : {rightCount, missCount, rightCaption, missCaption}) label->hide();
  ui::showNamedText(rightCount, rightCountMeaning, {});
  ui::showNamedText(missCount, missCountMeaning, {});
  record->clear();
  state.nounIndex = 0;
  state.rightFirstTry = 0;
  state.target = 0;
  // A new choice always returns to the standard variant. completeRun does not touch this flag, so
  // Restart repeats an extended run as extended.
  state.extended = false;
  state.rightAfterMistake = 0;
  // A miss left over from the run before must not mark the first question of the new one.
  state.answeredWrongOnce = false;
}

// resetForChoice has to run first: it switches the extended variant off, shows the Plus offer and
// hides the counts, and the lines after it turn each of these round.
void PossessiveWindow::chooseExtended() {
  resetForChoice();
  state.extended = true;
  plusOffer->hide();
  plusButton->hide();
  startButton->setFocus();
  for (QLabel* label : {rightCount, missCount, rightCaption, missCaption}) label->show();
  showPicture(0);
}

void PossessiveWindow::start() {
  // An empty queue is what marks an ordinary run for answeredRight and showProgress, so a practice
  // run must leave nothing behind.
  practiseQueue.clear();
  beginRun();
  blankPicture->show();
  pictureFrame->hide();
  const SubExercise* sub = subExerciseOf(exerciseCode());
  if (!sub) return;
  fillNounBank(state.nouns);
  blankPicture->hide();
  pictureFrame->show();
  setWindowTitle(framework::appTitle + QStringLiteral(": 1."));
  takeOutExcluded(state.nouns);
  // Person 0 in the table means a person drawn at random, and askNoun then draws again for each
  // noun. With a fixed person the value set here holds for the whole run.
  if (sub->person == 0)
    drawPerson(1, 6);
  else
    state.person = sub->person;
  subExerciseLabel->setText(QString::fromUtf8(sub->label));
  const int last = state.extended ? extendedLast : standardLast;
  // Counted after the excluded nouns are taken out; counted before, the target would include nouns
  // that are not asked, and the progress line would promise too many.
  state.target = countInPlay(state.nouns, 0, last);
  showProgress();
  askNoun(0, last);
}

// What an ordinary and a practice run have in common at their start. It clears the log of mistakes
// but not the practice queue, which start empties beforehand and practiseMissed fills afterwards.
void PossessiveWindow::beginRun() {
  mistakes.clear();
  nounsToRepeat.clear();
  practiseDone = 0;
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  record->clear();
  // Start is spent until the run ends; the answer box takes the keys.
  answerBox->setFocus();
  // Disabled only after the focus has moved: Qt passes the focus of a widget that gets disabled on
  // to the next one in the tab order, which need not be the answer box.
  startButton->setEnabled(false);
}

// A run of the questions missed in the last one, in the order of its list of mistakes. The nouns
// answered in the last run come back into play, so that each missed one can be asked.
void PossessiveWindow::practiseMissed() {
  const std::vector<int> missed = mistakes.missedQuestions();
  const Possession kind = possessionOf(exerciseCode());
  if (missed.empty() || kind == Possession::none) return;
  std::vector<Question> queue;
  // The queue is built before beginRun, which clears the log that the numbers come from.
  for (const int number : missed) queue.push_back(loggedQuestion(number, kind));
  beginRun();
  practiseQueue = std::move(queue);
  fillNounBank(state.nouns);
  takeOutExcluded(state.nouns);
  state.rightFirstTry = 0;
  // The target is the number of missed questions, not of nouns: the same noun missed for two
  // persons counts twice.
  state.target = static_cast<int>(practiseQueue.size());
  showProgress();
  askPractiseQuestion();
}

void PossessiveWindow::drawPerson(int lowest, int highest) {
  state.person = ui::pick(lowest, highest);
}

void PossessiveWindow::askNextNoun() {
  askNoun(0, state.extended ? extendedLast : standardLast);
}

// Asks a noun drawn from those in play, or ends the run when the target is reached or nothing is
// left to draw. With a target of 20, the run ends on the call after the 20th noun answered right
// at the first try; nouns right only after a mistake do not bring the end nearer.
void PossessiveWindow::askNoun(int lowest, int highest) {
  const std::optional<int> drawn =
      state.rightFirstTry < state.target ? drawInPlay(state.nouns, lowest, highest) : std::nullopt;
  if (!drawn) {
    completeRun();
    return;
  }
  state.nounIndex = *drawn;
  const SubExercise* sub = subExerciseOf(exerciseCode());
  if (sub && sub->person == 0) drawPerson(1, 6);
  // buildAnswer works from the state, so noun and person have to be in it by now.
  buildAnswer(state, exerciseCode());
  showQuestion();
}

// practiseDone is both the number of questions finished and the index of the next one: a queue of
// 3 asks 0, 1 and 2 and completes the run at 3. The person comes from the queue and is not drawn,
// so the learner meets the very question that was missed.
void PossessiveWindow::askPractiseQuestion() {
  if (practiseDone >= practiseQueue.size()) {
    completeRun();
    return;
  }
  const Question& question = practiseQueue.at(practiseDone);
  state.nounIndex = question.nounIndex;
  state.person = question.person;
  buildAnswer(state, exerciseCode());
  showQuestion();
}

// The box starts with the noun itself, so the learner adds to it and does not type it all.
void PossessiveWindow::showQuestion() {
  const QString noun = nounAt(state.nouns, state.nounIndex);
  answerBox->setText(QStringLiteral(" ") + noun);
  ui::showNamedText(nounLabel, nounMeaning, QStringLiteral("  ") + noun);
  showPicture(state.person);
  mistakeLine->clearLine();
  // Solution stays enabled when no question is on screen, so the question that state.solution
  // belongs to is remembered here and not worked out when the button is pressed.
  solutionQuestion = currentQuestion();
  setQuestionShown(true);
  // Through another control, so that the answer box receives the focus anew.
  helpButton->setFocus();
  answerBox->setFocus();
}

// Ends both kinds of run. The log of mistakes is kept, because practiseMissed reads it when the
// panel asks for practice; beginRun clears it. The counts go to 0 so that the next run starts from
// nothing.
void PossessiveWindow::completeRun() {
  ui::msgbox(completedText, ui::Critical, framework::appTitle);
  setQuestionShown(false);
  practiseQueue.clear();
  mistakePanel->showLog(mistakes);
  state.rightFirstTry = 0;
  state.target = 0;
  startButton->setEnabled(true);
  startButton->setText(QStringLiteral("&Restart"));
  // Comes after enabling, since a disabled button cannot take the focus.
  startButton->setFocus();
}

// The steps that follow a judgement read the answer from the state and not from the box, which
// answeredRight empties.
void PossessiveWindow::judgeAnswer() {
  if (checkAnswer(state, answerBox->text(), exerciseCode())) {
    speech::speak(state.answer);
    answeredRight();
  } else {
    answeredWrong();
  }
}

// Leaves noun and person as they are, so Next judges the same question again. The flag stays set
// however many wrong tries follow, and each of them is logged under the same number.
void PossessiveWindow::answeredWrong() {
  const Question question = currentQuestion();
  state.answeredWrongOnce = true;
  mistakes.wrong(logNumber(question), askedText(question), state.solution, state.answer);
  showProgress();
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(answerBox, acceptedAnswers(state, exerciseCode()));
  // Inside the class the bare name means the label, which hides the function of that name; the
  // namespace in front reaches the function.
  mistakeLine->say(possessive::mistakeLine(question, classifyAnswer(question, state.answer)));
}

// Right at once takes the noun out of play and brings the run nearer its target. Right after a
// mistake gets a star, and in an ordinary run the noun stays in play: missed once and then right,
// it is recorded with "*", and when it is drawn again and answered at once it is recorded without
// and leaves.
void PossessiveWindow::answeredRight() {
  mistakes.right(logNumber(currentQuestion()));
  if (!state.answeredWrongOnce) {
    appendRecord(state.answer + QStringLiteral("; "));
    blank(state.nouns, state.nounIndex);
    ++state.rightFirstTry;
    ui::showNamedText(rightCount, rightCountMeaning, QString::number(state.rightFirstTry));
  } else {
    appendRecord(state.answer + QStringLiteral("*; "));
    // Cleared as soon as it has been used, or the next question would be starred as well.
    state.answeredWrongOnce = false;
    ++state.rightAfterMistake;
    ui::showNamedText(missCount, missCountMeaning, QString::number(state.rightAfterMistake));
    nounsToRepeat.insert(state.nounIndex);
  }
  answerBox->clear();
  ui::showNamedText(nounLabel, nounMeaning, {});
  answerBox->setFocus();
  mistakeLine->clearLine();
  if (practiseQueue.empty()) {
    showProgress();
    askNextNoun();
  } else {
    // Raised before the progress is shown: with the first question right at once, the line would
    // otherwise reckon 0 - 1 nouns to repeat.
    ++practiseDone;
    showProgress();
    askPractiseQuestion();
  }
}

// In an ordinary run the nouns to repeat are those right only after a mistake that are still in
// play; a practise run asks each question once, so those are the ones its next list will hold.
void PossessiveWindow::showProgress() {
  // In an ordinary run a noun stays in the set after it has been answered at once, so the check
  // for being in play is what drops it from the count. In practice, 4 questions done with 3 right
  // at once leave 1.
  int toRepeat = 0;
  if (practiseQueue.empty())
    toRepeat =
        static_cast<int>(std::count_if(nounsToRepeat.begin(), nounsToRepeat.end(),
                                       [this](int noun) { return inPlay(state.nouns, noun); }));
  else
    toRepeat = static_cast<int>(practiseDone) - state.rightFirstTry;
  progressLine->setText(
      framework::progress::nounsLine(state.rightFirstTry, state.target, toRepeat));
  progressLine->show();
}

// Next and the explanation work on the current question; without one they would take noun 0 and
// whatever person was left in the state.
void PossessiveWindow::setQuestionShown(bool shown) {
  nextButton->setEnabled(shown);
  howButton->setEnabled(shown);
}

// Put together from the live state at each call, so it has to be taken before the next question is
// asked.
Question PossessiveWindow::currentQuestion() const {
  return {state.nounIndex, state.person, possessionOf(exerciseCode())};
}

void PossessiveWindow::solution() {
  // Empty until the first question has been shown, and then there are no other right forms to pass
  // on.
  const QStringList others = solutionQuestion ? alsoRight(*solutionQuestion) : QStringList{};
  // However Solution was pressed, the learner goes on typing in the answer box.
  solutionCommand(state.solution, ui::Exclamation, answerBox, others);
}

// Like Solution, it counts nothing against the question.
void PossessiveWindow::showHowItIsBuilt() {
  ui::msgbox(howIsItBuilt(currentQuestion()), ui::Information, framework::appTitle);
  answerBox->setFocus();
}

// A person outside 1 to 6 clears the picture. The accessible name and the caption are updated
// along with it, so that they do not go on naming the person before.
void PossessiveWindow::showPicture(int person) {
  if (person >= 1 && person <= 6)
    picture->setPixmap(ui::personPicture(person, devicePixelRatioF()));
  else
    picture->clear();
  picture->setAccessibleName(pictureName(person));
  ui::showNamedText(pictureCaption, captionMeaning, framework::progress::personCaption(person));
}

// This cursor works on the document, apart from the one the learner selects with, and the
// read-only setting does not stop it. The insertion sets off textChanged, which brings the new
// entry into view.
void PossessiveWindow::appendRecord(const QString& entry) {
  // Added at the end of the text, so that a long run does not rewrite its whole record each time.
  QTextCursor end(record->document());
  end.movePosition(QTextCursor::End);
  end.insertText(entry);
}

}  // namespace possessive
