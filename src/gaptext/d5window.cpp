#include "gaptext/d5window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/wrongpart.h"
#include "shell/common.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/speech.h"
#include "ui/widgetstyle.h"
#include "ui/windows.h"

namespace gaptext {

namespace {

constexpr std::uint32_t grey = 0x808080;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t blue = 0xFF0000;
constexpr std::uint32_t cyan = 0xFFFF00;

// Room beside the widest text of a piece: the line edit's own inner margins and the caret.
constexpr int fixedPieceMargin = 8;
constexpr int answerBoxMargin = 16;
constexpr int pieceSpacing = 3;
constexpr int lineSpacing = 4;

const QString twoSpaces = QStringLiteral("  ");

int textWidth(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

}  // namespace

D5State& d5State() {
  static D5State state;
  return state;
}

D5Window::D5Window()
    : framework::ExerciseWindow(true),
      state(d5State()),
      Label2(new QLabel(QStringLiteral("2.  Put in the missing suffixes."), this)),
      Label3(new QLabel(common::keyHint, this)) {
  setWindowTitle(QStringLiteral("  "));
  ui::setColour(this, QPalette::Window, grey);

  Label2->setObjectName(QStringLiteral("Label2"));
  body()->addWidget(Label2);
  buildText();
  Label3->setObjectName(QStringLiteral("Label3"));
  ui::keepPlaceWhenHidden(Label3);
  Label3->hide();
  body()->addWidget(Label3);
  buildButtons();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void D5Window::buildText() {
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
      box->setObjectName(QStringLiteral("Text1_%1").arg(piece.index));
      // Gaps are counted from 1 in reading order; the base word is what the learner completes,
      // and the key map follows it.
      box->setAccessibleName(QStringLiteral("Gap %1").arg(piece.index + 1));
      box->setAccessibleDescription(text + u'\n' + common::keyChart());
      box->setFrame(false);
      box->setAlignment(Qt::AlignCenter);
      box->setText(text);
      ui::setBoxColours(box, black, white);
      const QString solution = QString::fromUtf8(piece.solution);
      const int widest = std::max(
          {textWidth(box, text), textWidth(box, solution), textWidth(box, alsoRight(piece.index))});
      box->setFixedWidth(widest + answerBoxMargin);
      const int boxIndex = piece.index;
      connect(box, &QLineEdit::textEdited, this, [this] { ui::guarded([this] { boxEdited(); }); });
      connect(box, &ui::AnswerBox::clicked, this,
              [this] { ui::guarded([this] { boxClicked(); }); });
      connect(box, &ui::AnswerBox::focusArrived, this,
              [this, boxIndex] { ui::guarded([this, boxIndex] { focusArrived(boxIndex); }); });
      Text1.at(index) = box;
      row->addWidget(box);
    } else {
      auto* fixedPiece = new QLineEdit(text, this);
      fixedPiece->setObjectName(QStringLiteral("Text2_%1").arg(piece.index));
      // A fixed piece never changes, so it is read out as what it says.
      fixedPiece->setAccessibleName(text);
      fixedPiece->setFrame(false);
      fixedPiece->setReadOnly(true);
      fixedPiece->setFocusPolicy(Qt::NoFocus);
      fixedPiece->setAttribute(Qt::WA_TransparentForMouseEvents);
      ui::setBoxColours(fixedPiece, white, grey);
      fixedPiece->setFixedWidth(textWidth(fixedPiece, text) + fixedPieceMargin);
      Text2.at(index) = fixedPiece;
      row->addWidget(fixedPiece);
    }
  }
  for (auto& row : rows) row->addStretch();
  body()->addLayout(lines);
}

void D5Window::buildButtons() {
  Command1 = framework::makeButton(this, "Command1", QStringLiteral("&Start"));
  Command2 = framework::makeButton(this, "Command2", QStringLiteral("&Next"));
  Command4 = framework::makeButton(this, "Command4", QStringLiteral("S&olution"));
  Command9 = framework::makeButton(this, "Command9", QStringLiteral("&Help"));
  Command10 = framework::makeButton(this, "Command10", QStringLiteral("&Char"));
  Command3 = framework::makeButton(this, "Command3", QStringLiteral("&Exit"));
  Command2->setDefault(true);
  // Nothing is judged before the first Start of a visit.
  Command2->setEnabled(false);
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : {Command1, Command2, Command4, Command9, Command10, Command3})
    commands->addWidget(button);
  body()->addLayout(commands);

  goToRow = new framework::GoToRow(framework::GoToRow::Heading::beside, this);
  using framework::Destination;
  for (const auto destination :
       {Destination::exercise1Mixed, Destination::exercise1Plus, Destination::exercise2,
        Destination::exercise3, Destination::exercise4})
    goToRow->addButton(destination);
  body()->addWidget(goToRow);

  const auto on = [this](QPushButton* button, void (D5Window::*routine)()) {
    connect(button, &QPushButton::clicked, this,
            [this, routine] { ui::guarded([this, routine] { (this->*routine)(); }); });
  };
  on(Command1, &D5Window::start);
  on(Command2, &D5Window::next);
  on(Command4, &D5Window::solution);
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &D5Window::goTo, "d5 go-to");
  preferToOptionsMenu(Command4);
  setStartButton(Command1);
  connect(Command9, &QPushButton::clicked, this, [this] {
    ui::guarded([this] {
      helpCommand(
          QStringLiteral("Click the \"Start\" button and put your solution in any of the "
                         "gaps. Then press the \"Enter\" key. Go on."));
    });
  });
  connect(Command10, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { charCommand(Label3); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { exitCommand(); }); });
}

void D5Window::load() {
  // Every visit starts fresh: nothing typed on an earlier visit is judged now.
  state = D5State{};
  openingSteps(QStringLiteral(": 2. "));
  Label2->setText(QStringLiteral("2. Put in the missing suffixes."));
  Text1.at(0)->setFocus();
}

ui::AnswerBox* D5Window::currentBox() const {
  return Text1.at(static_cast<std::size_t>(state.curbox));
}

void D5Window::paintBox(int index, std::uint32_t text, std::uint32_t background) {
  ui::setBoxColours(Text1.at(static_cast<std::size_t>(index)), text, background);
}

void D5Window::start() {
  state.basewords = alaplista();
  state.solutions = ige3lista();
  // From Start on, every box's solution counts as recorded, so Solution can show it at once.
  state.lastsol = state.solutions;
  for (int i = 0; i < boxCount; ++i) {
    paintBox(i, blue, white);
    ui::AnswerBox* box = Text1.at(static_cast<std::size_t>(i));
    box->setEnabled(true);
    box->setText(state.basewords.at(i));
  }
  state.rightcount = 0;
  // The base words are back, so whatever was typed before is gone and has nothing to judge.
  state.typedflag = 0;
  Command2->setEnabled(true);
  Text1.at(0)->setFocus();
}

void D5Window::next() {
  ui::AnswerBox* box = currentBox();
  // A closed box has been counted already.
  if (!state.started() || !box->isEnabled()) return;
  // The judgment consumes the typing before any message shows, so that a focus arrival while the
  // message is open (the edit menu of a right click closing, say) finds nothing left to judge.
  state.typedflag = 0;
  // A pasted tab, line break or no-break space counts as a space.
  box->setText(sp(framework::blanksToSpaces(box->text()), twoSpaces));
  if (isRight(state.curbox, box->text(), state.solutions.at(state.curbox))) {
    ui::speak(box->text());
    oke();
  } else {
    hiba();
  }
}

void D5Window::solution() {
  solutionCommand(state.lastsol.value(state.curbox), ui::Exclamation, currentBox());
}

// "&2" stays in this window; the other exercises are served elsewhere.
void D5Window::goTo(framework::Destination destination) {
  if (destination == framework::Destination::exercise2)
    chooseExercise2();
  else
    emit goToRequested(destination);
}

// Marks exercise 2 as the current one.
void D5Window::chooseExercise2() {
  goToRow->markCurrent(framework::Destination::exercise2);
  Label2->setText(QStringLiteral("2. Put in the missing suffixes."));
}

// Only a change of the text counts as typing: Shift, Alt, arrows or Tab alone leave a box
// untouched.
void D5Window::boxEdited() {
  state.clickflag = 0;
  state.typedflag = 1;
}

void D5Window::boxClicked() {
  state.clickflag = 1;
}

void D5Window::focusArrived(int index) {
  boxClicked();
  // Only a move from the current box into another one judges the box that was left. The focus
  // also comes back to the same box when the window is activated again, a menu or message box
  // closes, or the learner returns after Char, Help or Solution: the word may be unfinished.
  if (index != state.curbox && state.typedflag == 1) next();
  const auto focused = std::find(Text1.begin(), Text1.end(), focusWidget());
  state.curbox = focused != Text1.end() ? static_cast<int>(focused - Text1.begin()) : index;
  currentBox()->caretToEndUnlessHeld();
}

void D5Window::mousePressEvent(QMouseEvent* event) {
  // The fixed pieces let the mouse through to the window, which tells a click on the text.
  const QPoint at = event->position().toPoint();
  const bool onText = std::any_of(Text2.begin(), Text2.end(), [at](const QLineEdit* piece) {
    return piece && piece->geometry().contains(at);
  });
  if (onText) ui::guarded([this] { textClicked(); });
  framework::ExerciseWindow::mousePressEvent(event);
}

// A click on a word of the text leaves the gap being typed in, as a click on another gap does:
// it is judged, and the learner's own choice of place stands.
void D5Window::textClicked() {
  if (state.typedflag != 1) return;
  state.clickflag = 1;
  next();
}

void D5Window::hiba() {
  wrongAnswerMessage();
  currentBox()->setFocus();
  // The answer stays; what goes wrong in it is selected for retyping, and the arrival of the
  // focus that the message brings leaves that selection in place.
  framework::selectWrongPart(currentBox(),
                             acceptedAnswers(state.curbox, state.solutions.value(state.curbox)));
}

void D5Window::oke() {
  paintBox(state.curbox, black, cyan);
  currentBox()->setEnabled(false);
  ++state.rightcount;
  if (state.rightcount == boxCount) {
    ui::msgbox(QStringLiteral("You have completed the exercise. If you want to restart it, click "
                              "the \"Restart\" button."),
               ui::Critical, common::apptitle);
    Command1->setText(QStringLiteral("&Restart"));
    Command2->setEnabled(false);
    return;
  }
  dodo();
}

void D5Window::dodo() {
  // After a move by mouse or Tab the learner's own choice of box stands.
  if (state.clickflag == 1) return;
  for (int step = 1; step < boxCount; ++step) {
    const int index = (state.curbox + step) % boxCount;
    ui::AnswerBox* box = Text1.at(static_cast<std::size_t>(index));
    if (box->isEnabled()) {
      state.curbox = index;
      box->setFocus();
      return;
    }
  }
}

void registerWindow(const framework::WindowHook& hook) {
  framework::defineWindow(
      D5Window::name(), [] { return new D5Window; }, hook);
}

D5Window* D5Window::openExercise() {
  auto* window = qobject_cast<D5Window*>(ui::Windows::show(name()));
  if (!window) return nullptr;
  window->goToRow->markCurrent(framework::Destination::exercise2);
  window->Label2->setText(QStringLiteral("2. Put in the missing suffixes"));
  return window;
}

}  // namespace gaptext
