#include "phrases/d4window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "framework/wrongpart.h"
#include "shell/common.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/namedlabel.h"
#include "ui/random.h"
#include "ui/speech.h"

namespace phrases {

namespace {

const QString verbsInstruction =
    QStringLiteral("3. Select the right verb and complete the phrase.");
const QString verbsStartInstruction = QStringLiteral("3. Put in the missing word and suffix.");
const QString familyInstruction = QStringLiteral("4. Put in the right word.");
const QString startCaption = QStringLiteral("&Start");
const QString restartCaption = QStringLiteral("&Restart");
const QString accomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");

// The cue line is named by what it is and what it shows, so that it has a name even while empty.
void showCue(QLabel* label, const QString& cue) {
  ui::showNamedText(label, QStringLiteral("Cue"), cue);
}

// The part of the window title that names the exercise of the code.
QString titleSuffix(int code) {
  if (code == 3 || code == 4) return QStringLiteral(": %1. ").arg(code);
  return {};
}

// The go-to destination of each exercise of the window.
framework::Destination destinationOf(int exercise) {
  return exercise == 3 ? framework::Destination::exercise3 : framework::Destination::exercise4;
}

}  // namespace

D4State& d4State() {
  static D4State state;
  return state;
}

void registerWindow(const framework::WindowHook& hook) {
  framework::defineWindow(
      D4Window::name(), [] { return new D4Window(d4State()); }, hook);
}

D4Window* D4Window::openFor(int exercise) {
  if (!ui::Windows::isDefined(name())) return nullptr;
  common::excode = exercise;
  auto* window = qobject_cast<D4Window*>(ui::Windows::show(name()));
  if (!window) return nullptr;
  window->goToRow->markCurrent(destinationOf(exercise));
  window->Label2->setText(exercise == 3 ? verbsInstruction : familyInstruction);
  return window;
}

D4Window::D4Window(D4State& windowState) : framework::ExerciseWindow(true), state(windowState) {
  buildScreen();
  sizePhraseBoxes();
  connectCommands();
}

void D4Window::connectCommands() {
  setStartButton(Command1);
  const auto on = [this](QPushButton* button, auto routine) {
    connect(button, &QPushButton::clicked, this,
            [this, routine] { ui::guarded([this, routine] { (this->*routine)(); }); });
  };
  on(Command1, &D4Window::start);
  on(Command2, &D4Window::check);
  on(Command8, &D4Window::solution);
  on(Plus, &D4Window::plus);
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &D4Window::goTo, "d4 go-to");
  connect(Command4, &QPushButton::clicked, this, [this] {
    ui::guarded([this] {
      helpCommand(framework::oneGapHelp);
      Text1->setFocus();
    });
  });
  connect(Command9, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { charCommand(Label5); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { ui::guarded([this] { exitCommand(); }); });
  connect(Text1, &ui::AnswerBox::focusArrived, this,
          [this] { ui::guarded([this] { Text1->caretToEndUnlessHeld(); }); });
  // The caret goes to the end of the record, which brings the newest text into view.
  connect(Text4, &QTextEdit::textChanged, this,
          [this] { ui::guarded([this] { Text4->moveCursor(QTextCursor::End); }); });
}

bool D4Window::eventFilter(QObject* watched, QEvent* event) {
  // Like the answer box, the beginning box puts its caret at the end once the focus has arrived.
  if (watched == Text2 && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, Text2, [this] {
      ui::guarded([this] {
        if (Text2->hasFocus()) Text2->end(false);
      });
    });
  }
  return framework::ExerciseWindow::eventFilter(watched, event);
}

void D4Window::load() {
  // Nothing of the last visit carries over; Start sets each run's variables anew.
  state = D4State{};
  const int code = common::excode.value_or(0);
  openingSteps(titleSuffix(code));
  if (code == 4) {
    for (QLabel* verb : Label6) verb->hide();
    Label2->setText(familyInstruction);
    showPlus(true);
  } else if (code == 3) {
    Label2->setText(verbsStartInstruction);
  }
  // No question is on screen before Start.
  Command2->setEnabled(false);
  Command8->setEnabled(false);
  Command1->setFocus();
}

std::optional<RunKind> D4Window::chosenRun() const {
  if (common::excode == 3) return RunKind::Verbs;
  if (common::excode == 4) return state.plus ? RunKind::FamilyExtended : RunKind::Family;
  return std::nullopt;
}

void D4Window::Change() {
  Text4->clear();
  Text1->clear();
  Text2->clear();
  Text3->clear();
  Command1->setText(startCaption);
  Command1->setEnabled(true);
  showCue(Label3, {});
  state.plus = false;
}

// "&3" and "&4" switch this window; the other exercises are served elsewhere.
void D4Window::goTo(framework::Destination destination) {
  if (destination == framework::Destination::exercise3)
    switchTo(3);
  else if (destination == framework::Destination::exercise4)
    switchTo(4);
  else
    emit goToRequested(destination);
}

// The window becomes ready for the other exercise.
void D4Window::switchTo(int exercise) {
  const bool verbs = exercise == 3;
  Change();
  common::excode = exercise;
  // The title names the exercise that runs now, as the opening for it would have set it.
  setWindowTitle(common::apptitle + titleSuffix(exercise));
  // The first-person sign belongs to a question of exercise 3; none is on screen now.
  Image1->hide();
  goToRow->markCurrent(destinationOf(exercise));
  Label2->setText(verbs ? verbsInstruction : familyInstruction);
  for (QLabel* verb : Label6) verb->setVisible(verbs);
  goToRow->button(destinationOf(verbs ? 4 : 3))->setEnabled(true);
  showPlus(!verbs);
  Command2->setEnabled(false);
  Command8->setEnabled(false);
  Command1->setFocus();
}

void D4Window::start() {
  const std::optional<RunKind> run = chosenRun();
  if (!run) return;
  Command2->setEnabled(true);
  Command2->setDefault(true);
  Command8->setEnabled(true);
  if (Command1->text() == restartCaption) Text4->clear();
  showPlus(false);
  const bool verbs = *run == RunKind::Verbs;
  Label2->setText(verbs ? verbsStartInstruction : familyInstruction);
  state.lists.load();
  const RunRange range = runRange(*run);
  state.szaml = 0;
  state.ssz = range.first;
  state.hatar = range.length();
  if (verbs) {
    for (int label = 0; label < verbCount; ++label) paintVerb(label, verbOpenColour);
    state.tartvolt = false;
    state.maradvolt = false;
    huzas(range.first, range.last);
  } else {
    tov();
  }
  Text1->setFocus();
  Command1->setEnabled(false);
}

// Draws an unanswered question of exercise 3 from lower to upper, each with the same chance.
// Drawing among the unanswered entries alone gives the same chances as drawing again until an
// unanswered one comes, and cannot go on without end; with none left the run ends.
void D4Window::huzas(int lower, int upper) {
  QList<int> unanswered;
  for (int i = std::max(lower, 0); i <= std::min(upper, listSize - 1); ++i)
    if (!entry(state.lists.zaro, i).isEmpty()) unanswered.append(i);
  if (unanswered.isEmpty()) {
    vege();
    return;
  }
  state.ssz = unanswered.at(ui::pick(0, static_cast<int>(unanswered.size()) - 1));
  showQuestion();
  Image1->setVisible(state.ssz == 1);
  ++state.szaml;
  Text1->setFocus();
}

// The next question of exercise 4.
void D4Window::tov() {
  showQuestion();
  ++state.szaml;
  Text1->clear();
  Text1->setFocus();
}

void D4Window::showQuestion() {
  Text2->setText(entry(state.lists.eleje, state.ssz));
  Text3->setText(QLatin1Char(' ') + entry(state.lists.zaro, state.ssz));
  showCue(Label3, entry(state.lists.kerd1, state.ssz));
}

void D4Window::check() {
  // A pasted tab, line break or no-break space counts as a space.
  const QString collapsed = sp(framework::blanksToSpaces(Text1->text()), QStringLiteral("  "));
  if (collapsed != Text1->text()) Text1->setText(collapsed);
  const QString answer = trimSpaces(collapsed);
  if (isRightAnswer(state.ssz, answer, state.lists))
    talalt(answer);
  else
    hibauz();
}

void D4Window::talalt(const QString& answer) {
  const std::optional<RunKind> run = chosenRun();
  if (!run) return;
  const QString written = recordEntry(*run, state.ssz, answer, state.lists);
  appendRecord(written);
  ui::speak(written);
  if (state.ssz >= 0 && state.ssz < listSize) {
    state.lists.zaro.at(state.ssz).clear();
    state.lists.answered.at(state.ssz) = answer;
  }
  const RunRange range = runRange(*run);
  const bool verbs = *run == RunKind::Verbs;
  // A run goes on while it has questions left and never past its last entry.
  const bool more = state.szaml < state.hatar && (verbs || state.ssz < range.last);
  if (verbs) markVerb(szin(state.ssz, state.tartvolt, state.maradvolt));
  if (more && verbs) {
    huzas(range.first, range.last);
  } else if (more) {
    ++state.ssz;
    tov();
  } else {
    vege();
  }
  Text1->clear();
}

void D4Window::hibauz() {
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(Text1, acceptedAnswers(state.ssz, state.lists));
}

void D4Window::markVerb(std::optional<int> label) {
  if (label) paintVerb(*label, verbDoneColour);
}

void D4Window::vege() {
  const bool family = common::excode == 4;
  ui::beep();
  Command2->setDefault(false);
  Command2->setEnabled(false);
  Command8->setEnabled(false);
  ui::msgbox(accomplished, ui::Critical, common::apptitle);
  Command1->setEnabled(true);
  Command1->setText(restartCaption);
  Text2->clear();
  Text1->clear();
  Text3->clear();
  showCue(Label3, {});
  // After exercise 4 the extended variant is offered; a Restart alone runs the ordinary one.
  state.plus = false;
  showPlus(family);
  Command1->setFocus();
}

void D4Window::solution() {
  solutionCommand(state.expectedAnswer(), ui::Information, Text1);
}

// Plus chooses the extended variant of exercise 4 for the next Start.
void D4Window::plus() {
  state.plus = true;
  state.hatar = 0;
  state.szaml = 0;
  Text4->clear();
  Text1->clear();
  Command1->setEnabled(true);
  Command1->setFocus();
  showPlus(false);
}

void D4Window::showPlus(bool visible) {
  Plus->setVisible(visible);
  Label1->setVisible(visible);
}

void D4Window::appendRecord(const QString& text) {
  QTextCursor cursor(Text4->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(centred);
}

}  // namespace phrases
