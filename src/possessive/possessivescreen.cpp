// The screen of the possessive window: its controls and where they stand. Nothing on it moves or
// changes its size while the learner works: every text that comes and goes has its room.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/mistakeline.h"
#include "framework/mistakepanel.h"
#include "framework/progresstexts.h"
#include "grammar/rulepractice.h"
#include "keymap/keymap.h"
#include "possessive/meanings.h"
#include "possessive/possessivewindow.h"
#include "ui/answerbox.h"
#include "ui/namedlabel.h"
#include "ui/widgetstyle.h"

namespace possessive {

namespace {

constexpr QLatin1StringView plusOfferText(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" "
    "button:");

constexpr int pictureSide = 48;
// Lines of the wrong-answer line and of the rule line: the longest of their sentences fits.
constexpr int sentenceLines = 2;

// A count beside its caption: bordered, centred, in the colours of its kind.
QLabel* makeCount(QWidget* parent, const char* name, const QColor& fore, const QColor& back) {
  QLabel* count = ui::makeLabel(parent, name);
  ui::setLabelColours(count, fore, back);
  count->setFrameStyle(QFrame::Box | QFrame::Plain);
  count->setAlignment(Qt::AlignCenter);
  count->setMinimumWidth(44);
  return count;
}

int linesHigh(const QWidget* widget, int lines) {
  return lines * widget->fontMetrics().lineSpacing();
}

}  // namespace

void PossessiveWindow::buildScreen() {
  setWindowTitle(QStringLiteral(" "));

  // Sub-exercise label and instruction; the instruction keeps two lines for every text it shows.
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
  instruction->setFixedHeight(linesHigh(instruction, 2));
  auto* instructionRow = new QHBoxLayout;
  instructionRow->addWidget(subExerciseLabel);
  instructionRow->addWidget(instruction, 1);

  // The rule of a rule practice run, above the question; its room stays when it is hidden.
  ruleLine = ui::makeLabel(this, "ruleLine");
  ruleLine->setWordWrap(true);
  ruleLine->setMargin(3);
  ui::setLabelColours(ruleLine, qRgb(0, 0, 0), qRgb(255, 255, 192));
  ruleLine->setFixedHeight(linesHigh(ruleLine, sentenceLines) + 6);
  ui::keepPlaceWhenHidden(ruleLine);
  ruleLine->hide();

  QVBoxLayout* body = this->body();
  body->addLayout(instructionRow);
  body->addWidget(ruleLine);
  body->addLayout(buildQuestionRow());
  body->addLayout(buildStartRow());
  buildRecordAndMistakes();
  body->addWidget(record);
  body->addWidget(mistakePanel);
  keyHint = ui::makeLabel(this, "keyHint", keymap::hint());
  ui::keepPlaceWhenHidden(keyHint);
  keyHint->hide();
  body->addWidget(keyHint);
  body->addLayout(buildPlusRow());
  body->addSpacing(6);
  buildGoToRow();
  body->addWidget(goToRow);
  body->addSpacing(6);
  body->addLayout(buildCommandRow());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* PossessiveWindow::buildPicture() {
  auto* pictureHolder = new QWidget(this);
  pictureHolder->setFixedSize(pictureSide, pictureSide);
  auto* pictureStack = new QGridLayout(pictureHolder);
  pictureStack->setContentsMargins(0, 0, 0, 0);
  pictureFrame = new QFrame(pictureHolder);
  pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(pictureFrame, qRgb(0, 0, 0), qRgb(255, 255, 255));
  auto* pictureFill = new QVBoxLayout(pictureFrame);
  pictureFill->setContentsMargins(2, 2, 2, 2);
  picture = ui::makeLabel(pictureFrame, "picture");
  picture->setScaledContents(true);
  picture->setAccessibleName(meaning::picture(0));
  pictureFill->addWidget(picture);
  pictureFrame->hide();
  blankPicture = ui::makeLabel(pictureHolder, "blankPicture");
  blankPicture->setAccessibleName(meaning::picture(0));
  blankPicture->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(blankPicture, qRgb(0, 0, 0), qRgb(255, 255, 255));
  blankPicture->hide();
  pictureStack->addWidget(pictureFrame, 0, 0);
  pictureStack->addWidget(blankPicture, 0, 0);
  return pictureHolder;
}

// The question: the person's picture (or a blank panel) with its caption, the noun over the answer
// box, Next and Solution; under them what went wrong.
QLayout* PossessiveWindow::buildQuestionRow() {
  QWidget* pictureHolder = buildPicture();
  // Beside the picture, so that the question row keeps its height.
  pictureCaption = ui::makeLabel(this, "pictureCaption");
  pictureCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  pictureCaption->setFixedHeight(pictureSide);
  int widestCaption = 0;
  for (int person = 1; person <= 6; ++person)
    widestCaption =
        std::max(widestCaption,
                 pictureCaption->fontMetrics().horizontalAdvance(grammar::personCaption(person)));
  pictureCaption->setFixedWidth(widestCaption + 4);
  ui::showNamedText(pictureCaption, meaning::caption, {});

  nounLabel = ui::makeLabel(this, "nounLabel");
  ui::setLabelColours(nounLabel, qRgb(255, 255, 255), qRgb(64, 64, 64));
  QFont nounFont = nounLabel->font();
  nounFont.setBold(true);
  nounFont.setPointSizeF(nounFont.pointSizeF() * 1.2);
  nounLabel->setFont(nounFont);
  nounLabel->setMinimumHeight(nounLabel->fontMetrics().height() + 4);
  ui::showNamedText(nounLabel, meaning::noun, {});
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
  // What went wrong is told under the answer box, in a row of its own that keeps the room of its
  // longest sentence, so that nothing moves when it speaks.
  mistakeLine = new framework::MistakeLine(this);
  mistakeLine->keepRoomForLines(sentenceLines);
  mistakeLine->setFixedHeight(mistakeLine->sizeHint().height());
  mistakeLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* questionRow = new QGridLayout;
  questionRow->addWidget(pictureHolder, 0, 0, Qt::AlignBottom);
  questionRow->addWidget(pictureCaption, 0, 1, Qt::AlignBottom);
  questionRow->addLayout(nounAndAnswer, 0, 2);
  questionRow->addWidget(nextButton, 0, 3, Qt::AlignBottom);
  questionRow->addWidget(solutionButton, 0, 4, Qt::AlignBottom);
  questionRow->addWidget(mistakeLine, 1, 2, 1, 3);
  questionRow->setColumnStretch(2, 1);
  return questionRow;
}

// Start, How is it built?, where the run stands, and the counts of the extended variant.
QLayout* PossessiveWindow::buildStartRow() {
  startButton = framework::makeButton(this, "startButton", QStringLiteral("&Start"));
  howButton = framework::makeButton(this, "howButton", QStringLiteral("Ho&w is it built?"));
  howButton->setAccessibleDescription(
      QStringLiteral("Tells how the rules build the form that the question asks for"));
  // Where the run stands; hidden until Start. Its room is that of its widest text, so that the
  // counts beside it stay in their places.
  progressLine = ui::makeLabel(this, "progressLine");
  progressLine->setFixedWidth(
      progressLine->fontMetrics().horizontalAdvance(framework::progress::nounsLine(888, 888, 888)) +
      4);
  ui::keepPlaceWhenHidden(progressLine);
  progressLine->hide();
  rightCaption = ui::makeLabel(this, "rightCaption", QStringLiteral("Helyes:"));
  rightCount = makeCount(this, "rightCount", qRgb(255, 255, 128), qRgb(128, 128, 0));
  missCaption = ui::makeLabel(this, "missCaption", QStringLiteral("Hiba:"));
  missCount = makeCount(this, "missCount", qRgb(128, 255, 255), qRgb(128, 0, 0));
  ui::showNamedText(rightCount, meaning::rightCount, {});
  ui::showNamedText(missCount, meaning::missCount, {});
  for (QLabel* label : {rightCaption, rightCount, missCaption, missCount}) {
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
  return startRow;
}

// The record of the run, and the list of mistakes that stays in view with the rules to practise.
void PossessiveWindow::buildRecordAndMistakes() {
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
  mistakePanel->setVisibleLines(4);
  QStringList rules;
  for (const grammar::MistakeKind kind : grammar::practisedKinds) rules << grammar::ruleLabel(kind);
  mistakePanel->offerRulePractice(rules);
  mistakePanel->keepInView();
}

QLayout* PossessiveWindow::buildPlusRow() {
  plusOffer = ui::makeLabel(this, "plusOffer", plusOfferText);
  plusOffer->setWordWrap(true);
  ui::keepPlaceWhenHidden(plusOffer);
  plusButton = framework::makeButton(this, "plusButton", QStringLiteral("&Plus"));
  ui::keepPlaceWhenHidden(plusButton);
  auto* plusRow = new QHBoxLayout;
  plusRow->addWidget(plusOffer, 1);
  plusRow->addWidget(plusButton, 0, Qt::AlignBottom);
  return plusRow;
}

// Go to exercise: the sub-exercises of this window, then the other exercises.
void PossessiveWindow::buildGoToRow() {
  goToRow = new framework::GoToRow(framework::GoToRow::Heading::above, this);
  for (const SubExercise& sub : subExercises)
    goToRow->addButton(sub.exercise, QString::fromUtf8(sub.caption));
  goToRow->addSpacing(12);
  for (const auto exercise : {framework::Exercise::exercise2, framework::Exercise::exercise3,
                              framework::Exercise::exercise4})
    goToRow->addButton(exercise);
}

QLayout* PossessiveWindow::buildCommandRow() {
  const CommonCommands common =
      buildCommonCommands(this, {framework::oneGapHelp, nullptr, keyHint, answerBox});
  helpButton = common.help;
  endingsButton = framework::makeButton(this, "endingsButton", QStringLiteral("En&dings"));
  endingsButton->setAccessibleDescription(
      QStringLiteral("Shows the table of the possessive endings"));
  // Tab goes along the row as it reads: Char, Help, Endings, Exit.
  setTabOrder(common.charKey, common.help);
  setTabOrder(common.help, endingsButton);
  auto* commandRow = new QHBoxLayout;
  commandRow->addWidget(common.charKey);
  commandRow->addWidget(common.help);
  commandRow->addWidget(endingsButton);
  commandRow->addStretch(1);
  commandRow->addWidget(common.exit);
  return commandRow;
}

}  // namespace possessive
