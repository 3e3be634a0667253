/*
 * Builds the controls of the phrase window in code and lays them out in one column on a grey
 * panel. The constructor calls buildScreen first, then sizePhraseBoxes, which measures with the
 * fonts of the finished boxes, and then connectCommands, which needs the buttons to exist. The
 * control pointers set here are the members through which the rest of the window shows questions
 * and reads answers. The widgets belong to the panel through Qt's parent ownership and are not
 * deleted by hand. Controls that come and go hold their place, as the window follows the size of
 * its layout.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "phrases/d4window.h"
#include "shell/common.h"
#include "ui/answerbox.h"
#include "ui/namedlabel.h"
#include "ui/pictures.h"
#include "ui/widgetstyle.h"

// The screen model of window d4.
namespace phrases {

namespace {

const QString plusHint = QStringLiteral(
    "If you want to practise with an extended variant of the selected exercise, click the "
    "\"Plus\" button.");

constexpr std::uint32_t windowGrey = 0x808080;
constexpr std::uint32_t white = 0xFFFFFF;

// Twips of the screen model at 96 dots per inch.
constexpr int twipsPerPixel = 15;

// The parent owns the box; the caller keeps a plain pointer.
QLineEdit* makePhraseBox(QWidget* parent, const char* name, Qt::Alignment alignment) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setAlignment(alignment);
  return box;
}

// The widest of the texts as the box shows them, with room for the frame and the caret.
int boxWidthFor(const QLineEdit* box, const QStringList& texts, int twips) {
  // The font is read at the time of the call, so a later change of font needs a new measurement.
  const QFontMetrics metrics = box->fontMetrics();
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  // The twips give the lower limit: 3015 / 15 is 201 pixels. A widest text of 190 with a frame of
  // 2 needs 190 + 4 + 12 = 206, so the box becomes 206 wide.
  return std::max(twips / twipsPerPixel, widest + 2 * frame + 12);
}

}  // namespace

// The order of the three add calls sets the order from top to bottom and, since Qt's default tab
// order follows creation, also the order in which Tab visits the controls.
void D4Window::buildScreen() {
  // The controls stand on a grey panel with white captions; the menu bar keeps its own colours.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panel"));
  ui::setLabelColours(panel, white, windowGrey);
  // Without margins the grey panel fills the body up to its edges.
  body()->setContentsMargins(0, 0, 0, 0);
  body()->addWidget(panel);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(8);
  addRecordAndCue(panel, column);
  addPhraseLine(panel, column);
  addCommands(panel, column);
  // The window keeps the size its contents ask for.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The instruction, the record, the verb row and the cue line, from the top down.
void D4Window::addRecordAndCue(QWidget* panel, QVBoxLayout* column) {
  // The label starts without text; load, openFor, switchTo and start write the instruction that
  // fits the exercise.
  Label2 = ui::makeLabel(panel, "instruction");
  QFont instructionFont = Label2->font();
  instructionFont.setBold(true);
  Label2->setFont(instructionFont);
  column->addWidget(Label2);

  Text4 = new QTextEdit(panel);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setAccessibleName(QStringLiteral("Record of the completed phrases"));
  Text4->setReadOnly(true);
  Text4->setAcceptRichText(false);
  // A bar that is there from the start keeps the text width constant, so the centred lines do not
  // shift when the record outgrows the box.
  Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Room for eight lines: with a line spacing of 16 pixels the height is 8 * 16 + 8 = 136.
  Text4->setFixedHeight(Text4->fontMetrics().lineSpacing() * 8 + 8);
  column->addWidget(Text4);

  auto* verbRow = new QHBoxLayout;
  verbRow->setSpacing(6);
  for (int i = 0; i < verbCount; ++i) {
    // The temporary byte array lives until the end of this statement, so the name pointer is valid
    // during the call.
    auto* verb = ui::makeLabel(panel, QStringLiteral("Label6_%1").arg(i).toLatin1().constData(),
                               verbCaptions().at(i));
    verb->setAlignment(Qt::AlignCenter);
    verb->setFrameShape(QFrame::Box);
    // A label does not fill its own background by default, and the colours that paintVerb sets
    // would not show.
    verb->setAutoFillBackground(true);
    verb->setMinimumHeight(verb->fontMetrics().lineSpacing() + 10);
    ui::setColour(verb, QPalette::Window, verbOpenColour);
    // Exercise 4 hides the verbs; if they gave up their space, the window would shrink and the
    // controls below would move.
    ui::keepPlaceWhenHidden(verb);
    verbRow->addWidget(verb, 1);
    // The position is the label number that verbToMark returns, so caption, label and mark stay in
    // step.
    Label6.at(i) = verb;
  }
  column->addLayout(verbRow);

  Label3 = ui::makeLabel(panel, "Label3");
  Label3->setAccessibleName(QStringLiteral("Cue"));
  Label3->setAlignment(Qt::AlignCenter);
  // Several entries have an empty cue; the minimum height keeps the line from collapsing for them.
  Label3->setMinimumHeight(Label3->fontMetrics().lineSpacing() + 4);
  column->addWidget(Label3);
}

// Beginning, answer and ending read as one line.
void D4Window::addPhraseLine(QWidget* panel, QVBoxLayout* column) {
  auto* phraseLine = new QHBoxLayout;
  // No gap from the layout: the space before the ending is part of the text that showQuestion
  // writes.
  phraseLine->setSpacing(0);
  // Aligned to the right, the beginning ends next to the answer box however short it is.
  Text2 = makePhraseBox(panel, "Text2", Qt::AlignRight | Qt::AlignVCenter);
  Text2->setAccessibleName(QStringLiteral("Beginning of the phrase"));
  // The filter lets eventFilter see the box gain focus and move its caret to the end.
  Text2->installEventFilter(this);
  Text1 = new ui::AnswerBox(panel);
  Text1->setObjectName(QStringLiteral("answerBox"));
  Text1->setAccessibleName(QStringLiteral("Answer: the missing words"));
  Text1->setAlignment(Qt::AlignCenter);
  Text3 = makePhraseBox(panel, "Text3", Qt::AlignLeft | Qt::AlignVCenter);
  Text3->setAccessibleName(QStringLiteral("End of the phrase"));
  Text3->setReadOnly(true);
  // The boxes have fixed widths, so equal stretches on both sides centre the phrase.
  phraseLine->addStretch(1);
  phraseLine->addWidget(Text2);
  phraseLine->addWidget(Text1);
  phraseLine->addWidget(Text3);
  phraseLine->addStretch(1);
  column->addLayout(phraseLine);
}

// The exercise's own commands, the extended-variant offer, the go-to row, the common commands
// and the key hint.
void D4Window::addCommands(QWidget* panel, QVBoxLayout* column) {
  auto* commandRow = new QHBoxLayout;
  Command1 = framework::makeButton(panel, "startButton", QStringLiteral("&Start"));
  Image1 = ui::makeLabel(panel, "Image1");
  Image1->setPixmap(ui::personPicture(1, devicePixelRatioF()));
  Image1->setAccessibleName(QStringLiteral("First-person sign"));
  Image1->setAlignment(Qt::AlignCenter);
  // 615 / 15 makes a square of 41 pixels.
  Image1->setFixedSize(615 / twipsPerPixel, 615 / twipsPerPixel);
  ui::keepPlaceWhenHidden(Image1);
  // The sign appears with entry 1, whose answer "Három hétig maradok" is in the first person;
  // huzas switches it for each question drawn.
  Image1->hide();
  Command2 = framework::makeButton(panel, "nextButton", QStringLiteral("&Next"));
  // Enter then stands for Next; vege takes the default away at the end of a run and start gives it
  // back.
  Command2->setDefault(true);
  Command8 = framework::makeButton(panel, "solutionButton", QStringLiteral("So&lution"));
  Plus = framework::makeButton(panel, "plusButton", QStringLiteral("&Plus"));
  ui::keepPlaceWhenHidden(Plus);
  commandRow->addWidget(Command1);
  commandRow->addStretch(1);
  commandRow->addWidget(Image1);
  commandRow->addWidget(Command2);
  commandRow->addWidget(Command8);
  commandRow->addStretch(1);
  commandRow->addWidget(Plus);
  column->addLayout(commandRow);

  Label1 = ui::makeLabel(panel, "Label1", plusHint);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setWordWrap(true);
  ui::keepPlaceWhenHidden(Label1);
  column->addWidget(Label1);
  // Has to follow the creation of both Plus and Label1, because showPlus uses the two pointers;
  // load shows them again for exercise 4.
  showPlus(false);

  auto* goToAndCommon = new QHBoxLayout;
  goToRow = new framework::GoToRow(framework::GoToRow::Heading::beside, panel);
  using framework::Destination;
  // Exercises 3 and 4 must stay in this row, since switchTo fetches their buttons from it and uses
  // them unchecked.
  for (const auto destination :
       {Destination::exercise1Mixed, Destination::exercise1Plus, Destination::exercise2,
        Destination::exercise3, Destination::exercise4})
    goToRow->addButton(destination);
  goToAndCommon->addWidget(goToRow, 1);
  Command4 = framework::makeButton(panel, "helpButton", QStringLiteral("&Help"));
  Command9 = framework::makeButton(panel, "charButton", QStringLiteral("&Char"));
  Command3 = framework::makeButton(panel, "exitButton", QStringLiteral("&Exit"));
  for (QPushButton* button : {Command4, Command9, Command3}) goToAndCommon->addWidget(button);
  column->addLayout(goToAndCommon);

  Label5 = ui::makeLabel(panel, "keyHint", common::keyHint);
  Label5->setAlignment(Qt::AlignCenter);
  ui::keepPlaceWhenHidden(Label5);
  // Hidden at first; connectCommands hands this label to charCommand when Char is clicked.
  Label5->hide();
  column->addWidget(Label5);
}

// The phrase boxes are at least as wide as the screen model has them and wide enough for the
// longest text they show, so that no phrase is cut off.
void D4Window::sizePhraseBoxes() {
  // A freshly loaded set is measured instead of the lists of the run, whose endings are emptied as
  // answers come in.
  Lists all;
  all.load();
  QStringList beginnings(all.eleje.begin(), all.eleje.end());
  QStringList answers(all.kerd2.begin(), all.kerd2.end());
  QStringList endings;
  // The space that showQuestion puts before the ending is measured too.
  for (const QString& ending : all.zaro) endings << QLatin1Char(' ') + ending;
  Text2->setFixedWidth(boxWidthFor(Text2, beginnings, 3015));
  Text1->setFixedWidth(boxWidthFor(Text1, answers, 3255));
  Text3->setFixedWidth(boxWidthFor(Text3, endings, 2895));
}

// A label outside 0 to 6 is ignored; at() would throw for it.
void D4Window::paintVerb(int label, std::uint32_t colour) {
  if (label >= 0 && label < verbCount) ui::setColour(Label6.at(label), QPalette::Window, colour);
}

}  // namespace phrases
