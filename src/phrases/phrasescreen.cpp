#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/mistakeline.h"
#include "framework/mistakelistplace.h"
#include "framework/mistakepanel.h"
#include "framework/progresstexts.h"
#include "keymap/keymap.h"
#include "phrases/phrasewindow.h"
#include "ui/answerbox.h"
#include "ui/namedlabel.h"
#include "ui/pictures.h"
#include "ui/widgetstyle.h"

// The screen of the phrase window.
namespace phrases {

namespace {

constexpr QLatin1StringView plusHintText(
    "If you want to practise with an extended variant of the selected exercise, click the "
    "\"Plus\" button.");

constexpr QRgb windowGrey = qRgb(128, 128, 128);
constexpr QRgb white = qRgb(255, 255, 255);

QLineEdit* makePhraseBox(QWidget* parent, const char* name, Qt::Alignment alignment) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setAlignment(alignment);
  return box;
}

// The widest of the texts as the box shows them, with room for the frame and the caret.
int boxWidthFor(const QLineEdit* box, const QStringList& texts, int leastWidth) {
  const QFontMetrics metrics = box->fontMetrics();
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  return std::max(leastWidth, widest + 2 * frame + 12);
}

}  // namespace

void PhraseWindow::buildScreen() {
  // The controls stand on a grey panel with white captions; the menu bar keeps its own colours.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panel"));
  ui::setLabelColours(panel, white, windowGrey);
  body()->setContentsMargins(0, 0, 0, 0);
  body()->addWidget(panel);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(8);
  addRecordAndCue(panel, column);
  addPhraseLine(panel, column);
  addTeachingLines(panel, column);
  addCommands(panel, column);
  // The window keeps the size its contents ask for.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The instruction, the record, the verb row and the cue line, from the top down.
void PhraseWindow::addRecordAndCue(QWidget* panel, QVBoxLayout* column) {
  instruction = ui::makeLabel(panel, "instruction");
  QFont instructionFont = instruction->font();
  instructionFont.setBold(true);
  instruction->setFont(instructionFont);
  // Where the run stands, beside the instruction.
  progressLine =
      framework::makeProgressLine(panel, framework::progress::phrasesLine(listSize, listSize));
  auto* heading = new QHBoxLayout;
  heading->addWidget(instruction, 1);
  heading->addWidget(progressLine);
  column->addLayout(heading);

  record = new QTextEdit(panel);
  record->setObjectName(QStringLiteral("record"));
  record->setAccessibleName(QStringLiteral("Record of the completed phrases"));
  record->setReadOnly(true);
  record->setAcceptRichText(false);
  record->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  record->setFixedHeight(record->fontMetrics().lineSpacing() * 8 + 8);
  column->addWidget(record);

  auto* verbRow = new QHBoxLayout;
  verbRow->setSpacing(6);
  for (int i = 0; i < verbCount; ++i) {
    auto* verb = ui::makeLabel(panel, QStringLiteral("verb_%1").arg(i).toLatin1().constData(),
                               verbCaptions().at(i));
    verb->setAlignment(Qt::AlignCenter);
    verb->setFrameShape(QFrame::Box);
    verb->setAutoFillBackground(true);
    verb->setMinimumHeight(verb->fontMetrics().lineSpacing() + 10);
    ui::setColour(verb, QPalette::Window, verbOpenColour);
    ui::keepPlaceWhenHidden(verb);
    verbRow->addWidget(verb, 1);
    verbs.at(i) = verb;
  }
  column->addLayout(verbRow);

  cue = ui::makeLabel(panel, "cue");
  cue->setAccessibleName(QStringLiteral("Cue"));
  cue->setAlignment(Qt::AlignCenter);
  cue->setMinimumHeight(cue->fontMetrics().lineSpacing() + 4);
  column->addWidget(cue);
}

// Beginning, answer and ending read as one line.
void PhraseWindow::addPhraseLine(QWidget* panel, QVBoxLayout* column) {
  auto* phraseLine = new QHBoxLayout;
  phraseLine->setSpacing(0);
  beginningBox = makePhraseBox(panel, "beginningBox", Qt::AlignRight | Qt::AlignVCenter);
  beginningBox->setAccessibleName(QStringLiteral("Beginning of the phrase"));
  beginningBox->installEventFilter(this);
  answerBox = new ui::AnswerBox(panel);
  answerBox->setObjectName(QStringLiteral("answerBox"));
  answerBox->setAccessibleName(QStringLiteral("Answer: the missing words"));
  answerBox->setAlignment(Qt::AlignCenter);
  endingBox = makePhraseBox(panel, "endingBox", Qt::AlignLeft | Qt::AlignVCenter);
  endingBox->setAccessibleName(QStringLiteral("End of the phrase"));
  endingBox->setReadOnly(true);
  phraseLine->addStretch(1);
  phraseLine->addWidget(beginningBox);
  phraseLine->addWidget(answerBox);
  phraseLine->addWidget(endingBox);
  phraseLine->addStretch(1);
  column->addLayout(phraseLine);
}

// Under the phrase: what went wrong in the last answer, and the word bank of exercise 4 with its
// switch.
void PhraseWindow::addTeachingLines(QWidget* panel, QVBoxLayout* column) {
  mistakeLine = new framework::MistakeLine(panel);
  // Room for two lines, as much as its longest sentence needs: the window keeps its size when the
  // line speaks.
  mistakeLine->keepRoomForLines(2);
  column->addWidget(mistakeLine);

  auto* bankRow = new QHBoxLayout;
  wordBankButton = framework::makeButton(panel, "wordBankButton", QStringLiteral("&Word bank"));
  wordBankButton->setCheckable(true);
  ui::keepPlaceWhenHidden(wordBankButton);
  wordBank = ui::makeLabel(panel, "wordBank");
  wordBank->setWordWrap(true);
  // Two lines hold the longest bank; the window keeps its size when the bank is shown. The label
  // measures its own two lines.
  wordBank->setText(QStringLiteral("X\nX"));
  wordBank->setMinimumHeight(wordBank->sizeHint().height());
  wordBank->clear();
  ui::keepPlaceWhenHidden(wordBank);
  wordBank->hide();
  bankRow->addWidget(wordBankButton, 0, Qt::AlignTop);
  bankRow->addWidget(wordBank, 1);
  column->addLayout(bankRow);
}

// The exercise's own commands, the extended-variant offer, the go-to row, the common commands
// and the key hint.
void PhraseWindow::addCommands(QWidget* panel, QVBoxLayout* column) {
  auto* commandRow = new QHBoxLayout;
  startButton = framework::makeButton(panel, "startButton", QStringLiteral("&Start"));
  firstPersonSign = ui::makeLabel(panel, "firstPersonSign");
  firstPersonSign->setPixmap(ui::personPicture(1, devicePixelRatioF()));
  const QString signMeaning = framework::progress::firstPersonSign();
  firstPersonSign->setAccessibleName(signMeaning);
  firstPersonSign->setToolTip(signMeaning);
  firstPersonSign->setAlignment(Qt::AlignCenter);
  firstPersonSign->setFixedSize(41, 41);
  ui::keepPlaceWhenHidden(firstPersonSign);
  firstPersonSign->hide();
  nextButton = framework::makeButton(panel, "nextButton", QStringLiteral("&Next"));
  nextButton->setDefault(true);
  solutionButton = framework::makeButton(panel, "solutionButton", QStringLiteral("So&lution"));
  plusButton = framework::makeButton(panel, "plusButton", QStringLiteral("&Plus"));
  ui::keepPlaceWhenHidden(plusButton);
  commandRow->addWidget(startButton);
  commandRow->addStretch(1);
  commandRow->addWidget(firstPersonSign);
  commandRow->addWidget(nextButton);
  commandRow->addWidget(solutionButton);
  commandRow->addStretch(1);
  commandRow->addWidget(plusButton);
  column->addLayout(commandRow);

  plusHint = ui::makeLabel(panel, "plusHint", plusHintText);
  plusHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  plusHint->setWordWrap(true);
  ui::keepPlaceWhenHidden(plusHint);
  column->addWidget(plusHint);
  showPlusOffer(false);

  mistakePanel = new framework::MistakePanel(panel);
  column->addWidget(new framework::MistakeListPlace(mistakePanel, panel));

  auto* goToAndCommon = new QHBoxLayout;
  goToRow = new framework::GoToRow(framework::GoToRow::Heading::beside, panel);
  using framework::Exercise;
  for (const auto exercise : {Exercise::exercise1Mixed, Exercise::exercise1Plus,
                              Exercise::exercise2, Exercise::exercise3, Exercise::exercise4})
    goToRow->addButton(exercise);
  goToAndCommon->addWidget(goToRow, 1);
  keyHint = ui::makeLabel(panel, "keyHint", keymap::hint());
  keyHint->setAlignment(Qt::AlignCenter);
  ui::keepPlaceWhenHidden(keyHint);
  keyHint->hide();
  const CommonCommands common =
      buildCommonCommands(panel, {framework::oneGapHelp, answerBox, keyHint, nullptr});
  for (QPushButton* button : {common.help, common.charKey, common.exit})
    goToAndCommon->addWidget(button);
  column->addLayout(goToAndCommon);
  column->addWidget(keyHint);
}

// The phrase boxes are at least as wide as the screen model has them and wide enough for the
// longest text they show, so that no phrase is cut off.
void PhraseWindow::sizePhraseBoxes() {
  Lists all;
  all.load();
  QStringList beginnings(all.beginnings.begin(), all.beginnings.end());
  QStringList answers(all.solutions.begin(), all.solutions.end());
  QStringList endings;
  for (const QString& ending : all.endings) endings << QLatin1Char(' ') + ending;
  beginningBox->setFixedWidth(boxWidthFor(beginningBox, beginnings, 201));
  answerBox->setFixedWidth(boxWidthFor(answerBox, answers, 217));
  endingBox->setFixedWidth(boxWidthFor(endingBox, endings, 193));
}

void PhraseWindow::paintVerb(int verb, const QColor& colour) {
  if (verb >= 0 && verb < verbCount) ui::setColour(verbs.at(verb), QPalette::Window, colour);
}

}  // namespace phrases
