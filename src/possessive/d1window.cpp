#include "possessive/d1window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "framework/wrongpart.h"
#include "shell/common.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/namedlabel.h"
#include "ui/pictures.h"
#include "ui/random.h"
#include "ui/speech.h"
#include "ui/widgetstyle.h"

namespace possessive {

namespace {

const QString completedText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");
const QString plusOffer = QStringLiteral(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" "
    "button:");

constexpr int pictureSide = 48;

const QString nounMeaning = QStringLiteral("Noun");
const QString rightCountMeaning = QStringLiteral("Right at the first try");
const QString missCountMeaning = QStringLiteral("Right after a mistake");

// The accessible name of a person's picture, person 1 to 6, or of the empty picture.
QString pictureName(int person) {
  static const std::array<const char*, 6> persons{"singular 1st person", "singular 2nd person",
                                                  "singular 3rd person", "plural 1st person",
                                                  "plural 2nd person",   "plural 3rd person"};
  const bool shown = person >= 1 && person <= 6;
  return QStringLiteral("Possessor: ") +
         (shown ? QLatin1String(persons.at(static_cast<std::size_t>(person - 1)))
                : QLatin1String("none"));
}

// A count beside its caption: bordered, centred, in the colours of its kind.
QLabel* makeCount(QWidget* parent, const char* name, std::uint32_t fore, std::uint32_t back) {
  QLabel* count = ui::makeLabel(parent, name);
  ui::setLabelColours(count, fore, back);
  count->setFrameStyle(QFrame::Box | QFrame::Plain);
  count->setAlignment(Qt::AlignCenter);
  count->setMinimumWidth(44);
  return count;
}

}  // namespace

D1State& d1State() {
  static D1State state;
  return state;
}

void registerWindow(const framework::WindowHook& hook) {
  framework::defineWindow(
      D1Window::name(), [] { return new D1Window(d1State()); }, hook);
}

D1Window* D1Window::openFor(const SubExercise& sub) {
  if (!ui::Windows::isDefined(name())) return nullptr;
  common::excode = sub.code;
  auto* window = qobject_cast<D1Window*>(ui::Windows::show(name()));
  if (window) window->showChosen(sub);
  return window;
}

D1Window::D1Window(D1State& state) : framework::ExerciseWindow(false), st(state) {
  buildScreen();
  connectCommands();
}

void D1Window::buildScreen() {
  setWindowTitle(QStringLiteral(" "));

  // Sub-exercise label and instruction.
  Label7 = ui::makeLabel(this, "Label7");
  QFont bold = Label7->font();
  bold.setBold(true);
  Label7->setFont(bold);
  Label7->setMinimumWidth(44);
  Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2 = ui::makeLabel(this, "instruction",
                         QStringLiteral("Put in the correct  possessive suffixes:"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setMinimumHeight(2 * Label2->fontMetrics().lineSpacing());
  auto* instructionRow = new QHBoxLayout;
  instructionRow->addWidget(Label7);
  instructionRow->addWidget(Label2, 1);

  // The question: the person's picture (or a blank panel), the noun over the answer box.
  auto* pictureHolder = new QWidget(this);
  pictureHolder->setFixedSize(pictureSide, pictureSide);
  auto* pictureStack = new QGridLayout(pictureHolder);
  pictureStack->setContentsMargins(0, 0, 0, 0);
  Picture1 = new QFrame(pictureHolder);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(Picture1, 0x000000, 0xFFFFFF);
  auto* pictureFill = new QVBoxLayout(Picture1);
  pictureFill->setContentsMargins(2, 2, 2, 2);
  Image7 = ui::makeLabel(Picture1, "Image7");
  Image7->setScaledContents(true);
  Image7->setAccessibleName(pictureName(0));
  pictureFill->addWidget(Image7);
  Picture1->hide();
  Label3 = ui::makeLabel(pictureHolder, "Label3");
  Label3->setAccessibleName(pictureName(0));
  Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui::setLabelColours(Label3, 0x000000, 0xFFFFFF);
  Label3->hide();
  pictureStack->addWidget(Picture1, 0, 0);
  pictureStack->addWidget(Label3, 0, 0);

  Label8 = ui::makeLabel(this, "Label8");
  ui::setLabelColours(Label8, 0xFFFFFF, 0x404040);
  QFont nounFont = Label8->font();
  nounFont.setBold(true);
  nounFont.setPointSizeF(nounFont.pointSizeF() * 1.2);
  Label8->setFont(nounFont);
  Label8->setMinimumHeight(Label8->fontMetrics().height() + 4);
  ui::showNamedText(Label8, nounMeaning, {});
  Text1 = new ui::AnswerBox(this);
  Text1->setObjectName(QStringLiteral("answerBox"));
  Text1->setAccessibleName(QStringLiteral("Answer: the possessive form of the noun"));
  QFont answerFont = Text1->font();
  answerFont.setPointSizeF(answerFont.pointSizeF() * 1.2);
  Text1->setFont(answerFont);
  auto* nounAndAnswer = new QVBoxLayout;
  nounAndAnswer->setSpacing(2);
  nounAndAnswer->addWidget(Label8);
  nounAndAnswer->addWidget(Text1);

  Command2 = framework::makeButton(this, "nextButton", QStringLiteral("&Next"));
  Command2->setDefault(true);
  Command4 = framework::makeButton(this, "solutionButton", QStringLiteral("S&olution"));
  auto* questionRow = new QHBoxLayout;
  questionRow->addWidget(pictureHolder, 0, Qt::AlignBottom);
  questionRow->addLayout(nounAndAnswer, 1);
  questionRow->addWidget(Command2, 0, Qt::AlignBottom);
  questionRow->addWidget(Command4, 0, Qt::AlignBottom);

  // Start and the counts of the extended variant.
  Command1 = framework::makeButton(this, "startButton", QStringLiteral("&Start"));
  Label10 = ui::makeLabel(this, "Label10", QStringLiteral("Helyes:"));
  Label1 = makeCount(this, "Label1", 0x80FFFF, 0x008080);
  Label11 = ui::makeLabel(this, "Label11", QStringLiteral("Hiba:"));
  Label9 = makeCount(this, "Label9", 0xFFFF80, 0x000080);
  ui::showNamedText(Label1, rightCountMeaning, {});
  ui::showNamedText(Label9, missCountMeaning, {});
  for (QLabel* label : {Label10, Label1, Label11, Label9}) {
    ui::keepPlaceWhenHidden(label);
    label->hide();
  }
  auto* startRow = new QHBoxLayout;
  startRow->addWidget(Command1);
  startRow->addStretch(1);
  startRow->addWidget(Label10);
  startRow->addWidget(Label1);
  startRow->addSpacing(12);
  startRow->addWidget(Label11);
  startRow->addWidget(Label9);

  // The record of the run.
  Text3 = new QPlainTextEdit(this);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setAccessibleName(QStringLiteral("Record of your answers"));
  Text3->setAccessibleDescription(
      QStringLiteral("A star marks an answer that was right only after a mistake"));
  Text3->setReadOnly(true);
  Text3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text3->setFixedHeight(5 * Text3->fontMetrics().lineSpacing() + 12);

  Label6 = ui::makeLabel(this, "keyHint", common::keyHint);
  ui::keepPlaceWhenHidden(Label6);
  Label6->hide();

  Label5 = ui::makeLabel(this, "Label5", plusOffer);
  Label5->setWordWrap(true);
  ui::keepPlaceWhenHidden(Label5);
  Command9 = framework::makeButton(this, "plusButton", QStringLiteral("&Plus"));
  ui::keepPlaceWhenHidden(Command9);
  auto* plusRow = new QHBoxLayout;
  plusRow->addWidget(Label5, 1);
  plusRow->addWidget(Command9, 0, Qt::AlignBottom);

  // Go to exercise: the sub-exercises of this window, then the other exercises.
  goToRow = new framework::GoToRow(framework::GoToRow::Heading::above, this);
  for (const SubExercise& sub : subExercises)
    goToRow->addButton(sub.destination, QString::fromUtf8(sub.caption));
  goToRow->addSpacing(12);
  for (const auto destination :
       {framework::Destination::exercise2, framework::Destination::exercise3,
        framework::Destination::exercise4})
    goToRow->addButton(destination);

  Command11 = framework::makeButton(this, "charButton", QStringLiteral("&Char"));
  Command12 = framework::makeButton(this, "helpButton", QStringLiteral("&Help"));
  Command3 = framework::makeButton(this, "exitButton", QStringLiteral("&Exit"));
  auto* commandRow = new QHBoxLayout;
  commandRow->addWidget(Command11);
  commandRow->addWidget(Command12);
  commandRow->addStretch(1);
  commandRow->addWidget(Command3);

  QVBoxLayout* body = this->body();
  body->addLayout(instructionRow);
  body->addSpacing(6);
  body->addLayout(questionRow);
  body->addLayout(startRow);
  body->addWidget(Text3);
  body->addWidget(Label6);
  body->addLayout(plusRow);
  body->addSpacing(6);
  body->addWidget(goToRow);
  body->addSpacing(6);
  body->addLayout(commandRow);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The hidden scratch box and the six person pictures.
  Text2 = new QLineEdit(QStringLiteral("Text2"), this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setAccessibleName(QStringLiteral("Scratch box"));
  Text2->hide();
  for (int person = 1; person <= 6; ++person) {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image%1").arg(person));
    image->setAccessibleName(pictureName(person));
    image->setPixmap(ui::personPicture(person, devicePixelRatioF()));
    image->hide();
    images.at(person - 1) = image;
  }
}

void D1Window::connectCommands() {
  connect(Command1, &QPushButton::clicked, this, [this] { ui::guarded([this] { start(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { ui::guarded([this] { next(); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { exitCommand(); }); });
  connect(Command4, &QPushButton::clicked, this, [this] { ui::guarded([this] { solution(); }); });
  preferToOptionsMenu(Command4);
  setStartButton(Command1);
  connect(Command9, &QPushButton::clicked, this, [this] { ui::guarded([this] { plus(); }); });
  connect(Command11, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { charCommand(Label6, Text1); }); });
  connect(Command12, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { helpCommand(framework::oneGapHelp); }); });
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &D1Window::goTo, "d1 go-to");
  // The caret goes after the last character whenever the answer box gets the focus, and to the
  // end of the record whenever the record changes, so that the newest entry is in view.
  connect(Text1, &ui::AnswerBox::focusArrived, this,
          [this] { ui::guarded([this] { Text1->caretToEndUnlessHeld(); }); });
  connect(Text3, &QPlainTextEdit::textChanged, this, [this] {
    ui::guarded([this] {
      Text3->moveCursor(QTextCursor::End);
      Text3->ensureCursorVisible();
    });
  });
}

void D1Window::load() {
  ui::guarded([this] {
    openingSteps(QStringLiteral(": 1. "));
    Label2->setText(QStringLiteral("Put in the correct possesive suffixes."));
    // Every visit starts as a sub-exercise choice leaves the window: the standard variant, zero
    // counts, no question.
    change();
  });
}

int D1Window::exercise() const {
  return common::excode.value_or(0);
}

// The sub-exercise buttons choose in this window; the other exercises are served elsewhere.
void D1Window::goTo(framework::Destination destination) {
  if (const SubExercise* sub = subExerciseFor(destination))
    chooseSubExercise(*sub);
  else
    emit goToRequested(destination);
}

void D1Window::chooseSubExercise(const SubExercise& sub) {
  fals();
  change();
  common::excode = sub.code;
  showChosen(sub);
  showPicture(0);
}

void D1Window::showChosen(const SubExercise& sub) {
  goToRow->markCurrent(sub.destination);
  Label7->setText(QString::fromUtf8(sub.label));
  Label2->setText(QString::fromUtf8(sub.instruction));
  Label3->hide();
  Picture1->show();
}

void D1Window::fals() {
  goToRow->enableAll();
}

void D1Window::change() {
  Command1->setEnabled(true);
  Command1->setText(QStringLiteral("&Start"));
  // No question is on screen until Start.
  Command2->setEnabled(false);
  Label5->show();
  Command9->show();
  Text1->clear();
  ui::showNamedText(Label8, nounMeaning, {});
  for (QLabel* label : {Label1, Label9, Label10, Label11}) label->hide();
  ui::showNamedText(Label1, rightCountMeaning, {});
  ui::showNamedText(Label9, missCountMeaning, {});
  Text3->clear();
  st.nounIndex = 0;
  st.rightFirstTry = 0;
  st.target = 0;
  st.extended = false;
  st.rightAfterMistake = 0;
  // A miss left over from the run before must not mark the first question of the new one.
  st.answeredWrongOnce = false;
}

void D1Window::plus() {
  change();
  st.extended = true;
  Label5->hide();
  Command9->hide();
  Command1->setFocus();
  for (QLabel* label : {Label1, Label9, Label10, Label11}) label->show();
  showPicture(0);
}

void D1Window::start() {
  Text3->clear();
  Label3->show();
  Picture1->hide();
  // Start is spent until the run ends; the answer box takes the keys.
  Text1->setFocus();
  Command1->setEnabled(false);
  const SubExercise* sub = subExerciseOf(exercise());
  if (!sub) return;
  fillNounBank(st.nouns);
  Label3->hide();
  Picture1->show();
  setWindowTitle(common::apptitle + QStringLiteral(": 1."));
  takeOutExcluded(st.nouns);
  if (sub->person == 0)
    szem(1, 6);
  else
    st.person = sub->person;
  Label7->setText(QString::fromUtf8(sub->label));
  const int last = st.extended ? extendedLast : standardLast;
  st.target = countInPlay(st.nouns, 0, last);
  kerdes(0, last);
}

void D1Window::szem(int r, int s) {
  st.person = ui::pick(r, s);
}

void D1Window::randi() {
  kerdes(0, st.extended ? extendedLast : standardLast);
}

void D1Window::kerdes(int lo, int hi) {
  const std::optional<int> drawn =
      st.rightFirstTry < st.target ? drawInPlay(st.nouns, lo, hi) : std::nullopt;
  if (!drawn) {
    complete();
    return;
  }
  st.nounIndex = *drawn;
  const QString noun = nounAt(st.nouns, st.nounIndex);
  Text1->setText(QStringLiteral(" ") + noun);
  ui::showNamedText(Label8, nounMeaning, QStringLiteral("  ") + noun);
  const SubExercise* sub = subExerciseOf(exercise());
  if (sub && sub->person == 0) szem(1, 6);
  buildAnswer(st, exercise());
  showPicture(st.person);
  Command2->setEnabled(true);
  // Through another control, so that the answer box receives the focus anew.
  Command12->setFocus();
  Text1->setFocus();
}

void D1Window::complete() {
  ui::msgbox(completedText, ui::Critical, common::apptitle);
  Command2->setEnabled(false);
  st.rightFirstTry = 0;
  st.target = 0;
  Command1->setEnabled(true);
  Command1->setText(QStringLiteral("&Restart"));
  Command1->setFocus();
}

void D1Window::next() {
  if (checkAnswer(st, Text1->text(), exercise())) {
    ui::speak(st.answer);
    helyes();
  } else {
    rossz();
  }
}

void D1Window::rossz() {
  st.answeredWrongOnce = true;
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(Text1, acceptedAnswers(st, exercise()));
}

void D1Window::helyes() {
  if (!st.answeredWrongOnce) {
    appendRecord(st.answer + QStringLiteral("; "));
    blank(st.nouns, st.nounIndex);
    ++st.rightFirstTry;
    ui::showNamedText(Label1, rightCountMeaning, QString::number(st.rightFirstTry));
  } else {
    appendRecord(st.answer + QStringLiteral("*; "));
    st.answeredWrongOnce = false;
    ++st.rightAfterMistake;
    ui::showNamedText(Label9, missCountMeaning, QString::number(st.rightAfterMistake));
  }
  Text1->clear();
  ui::showNamedText(Label8, nounMeaning, {});
  Text1->setFocus();
  randi();
}

void D1Window::solution() {
  // However Solution was pressed, the learner goes on typing in the answer box.
  solutionCommand(st.solution, ui::Exclamation, Text1);
}

void D1Window::showPicture(int person) {
  if (person >= 1 && person <= 6)
    Image7->setPixmap(images.at(person - 1)->pixmap());
  else
    Image7->clear();
  Image7->setAccessibleName(pictureName(person));
}

void D1Window::appendRecord(const QString& entry) {
  // Added at the end of the text, so that a long run does not rewrite its whole record each time.
  QTextCursor end(Text3->document());
  end.movePosition(QTextCursor::End);
  end.insertText(entry);
}

}  // namespace possessive
