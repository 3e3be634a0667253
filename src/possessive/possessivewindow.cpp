#include "possessive/possessivewindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

#include "framework/mistakeline.h"
#include "framework/mistakepanel.h"
#include "framework/programtexts.h"
#include "framework/progresstexts.h"
#include "framework/wrongpart.h"
#include "grammar/explanation.h"
#include "grammar/mistakes.h"
#include "grammar/persons.h"
#include "grammar/rulepractice.h"
#include "possessive/endingswindow.h"
#include "possessive/meanings.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/namedlabel.h"
#include "ui/pictures.h"
#include "ui/random.h"

namespace possessive {

namespace {

constexpr QLatin1StringView completedText(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");

// How the kind of possession reads in the list of mistakes.
QString possessionWords(grammar::Possession kind) {
  return kind == grammar::Possession::singular ? QStringLiteral("singular possession")
                                               : QStringLiteral("plural possession");
}

// The number of a question in the list of mistakes: a noun, a kind of possession and a person.
int logNumber(const grammar::Question& question) {
  const int kind = question.kind == grammar::Possession::plural ? 1 : 0;
  return (question.nounIndex * 2 + kind) * 10 + question.person;
}

grammar::Question loggedQuestion(int number) {
  const int nounAndKind = number / 10;
  return {nounAndKind / 2, number % 10,
          nounAndKind % 2 == 1 ? grammar::Possession::plural : grammar::Possession::singular};
}

// How a question reads in the list of mistakes: "ház, te (your), plural possession".
QString askedText(const grammar::Question& question) {
  return grammar::nounOf(question) + QStringLiteral(", ") + grammar::personWords(question.person) +
         QStringLiteral(", ") + possessionWords(question.kind);
}

}  // namespace

PossessiveWindow::PossessiveWindow(PossessiveState& windowState,
                                   const framework::Services& services,
                                   framework::Exercise exercise)
    : framework::ExerciseWindow(false, services), state(windowState), chosen(exercise) {
  setObjectName(name());
  buildScreen();
  connectCommands();
  tieLinesToAnswerBoxes(mistakeLine, progressLine);
}

void PossessiveWindow::connectCommands() {
  ui::connectGuarded(startButton, &QPushButton::clicked, this, &PossessiveWindow::start,
                     "PossessiveWindow::start");
  ui::connectGuarded(nextButton, &QPushButton::clicked, this, &PossessiveWindow::judgeAnswer,
                     "PossessiveWindow::judgeAnswer");
  ui::connectGuarded(solutionButton, &QPushButton::clicked, this, &PossessiveWindow::solution,
                     "PossessiveWindow::solution");
  preferToOptionsMenu(solutionButton);
  setStartButton(startButton);
  ui::connectGuarded(howButton, &QPushButton::clicked, this, &PossessiveWindow::showHowItIsBuilt,
                     "PossessiveWindow::showHowItIsBuilt");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::practiseRequested, this,
                     &PossessiveWindow::practiseMissed, "PossessiveWindow::practiseMissed");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::rulePractiseRequested, this,
                     &PossessiveWindow::practiseRule, "PossessiveWindow::practiseRule");
  ui::connectGuarded(endingsButton, &QPushButton::clicked, this, &PossessiveWindow::showEndings,
                     "PossessiveWindow::showEndings");
  ui::connectGuarded(plusButton, &QPushButton::clicked, this, &PossessiveWindow::chooseExtended,
                     "PossessiveWindow::chooseExtended");
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &PossessiveWindow::goTo,
                     "PossessiveWindow::goTo");
  // The caret goes after the last character whenever the answer box gets the focus, and to the
  // end of the record whenever the record changes, so that the newest entry is in view.
  ui::connectGuarded(answerBox, &ui::AnswerBox::focusArrived, answerBox,
                     &ui::AnswerBox::caretToEndUnlessHeld, "PossessiveWindow answer box arrival");
  ui::connectGuarded(
      record, &QPlainTextEdit::textChanged, this,
      [this] {
        record->moveCursor(QTextCursor::End);
        record->ensureCursorVisible();
      },
      "PossessiveWindow record");
}

void PossessiveWindow::load() {
  ui::guarded("PossessiveWindow::load", [this] {
    openingSteps(QStringLiteral(": 1. "));
    instruction->setText(QStringLiteral("Put in the correct possessive suffixes."));
    // Every visit starts as a sub-exercise choice leaves the window: the standard variant, zero
    // counts, no question. A run does not outlive the window that ran it.
    state.run = {};
    resetForChoice();
  });
}

void PossessiveWindow::showExercise(framework::Exercise exercise) {
  if (const SubExercise* sub = subExerciseFor(exercise)) {
    chosen = exercise;
    showChosen(*sub);
  }
}

// The sub-exercise buttons choose in this window; the other exercises are served elsewhere.
void PossessiveWindow::goTo(framework::Exercise exercise) {
  if (const SubExercise* sub = subExerciseFor(exercise))
    chooseSubExercise(*sub);
  else
    emit goToRequested(exercise);
}

void PossessiveWindow::chooseSubExercise(const SubExercise& sub) {
  enableGoToButtons();
  resetForChoice();
  chosen = sub.exercise;
  showChosen(sub);
  showPicture(0);
}

void PossessiveWindow::showChosen(const SubExercise& sub) {
  goToRow->markCurrent(sub.exercise);
  subExerciseLabel->setText(QString::fromUtf8(sub.label));
  instruction->setText(QString::fromUtf8(sub.instruction));
  blankPicture->hide();
  pictureFrame->show();
}

void PossessiveWindow::enableGoToButtons() {
  goToRow->enableAll();
}

void PossessiveWindow::resetForChoice() {
  const bool wasPractising = state.run.practisedRule.has_value();
  state.run = {};
  state.nounIndex = 0;
  state.extended = false;
  state.rightAfterMistake = 0;
  state.aRunEnded = false;
  showStartButton();
  // No question is on screen until Start.
  setQuestionShown(false);
  progressLine->hide();
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  showRulePractice(wasPractising);
  plusOffer->show();
  plusButton->show();
  answerBox->clear();
  ui::showNamedText(nounLabel, meaning::noun, {});
  for (QLabel* label : {rightCount, missCount, rightCaption, missCaption}) label->hide();
  ui::showNamedText(rightCount, meaning::rightCount, {});
  ui::showNamedText(missCount, meaning::missCount, {});
  record->clear();
}

void PossessiveWindow::chooseExtended() {
  resetForChoice();
  state.extended = true;
  plusOffer->hide();
  plusButton->hide();
  startButton->setFocus();
  for (QLabel* label : {rightCount, missCount, rightCaption, missCaption}) label->show();
  showPicture(0);
}

// The run and its first question are drawn before anything changes: a start that has no question
// to ask leaves the window as it was.
void PossessiveWindow::start() {
  const SubExercise* sub = subExercise();
  if (!sub) return;
  grammar::NounTable nouns;
  grammar::fillNounBank(nouns);
  grammar::takeOutExcluded(nouns);
  const int last = lastNoun();
  PossessiveRun run;
  run.running = true;
  run.target = grammar::countInPlay(nouns, 0, last);
  // A sub-exercise without a fixed person draws one here and again with each noun, so that a seeded
  // generator gives the same questions as it always has.
  const int person = sub->person == 0 ? services().random.pick(1, 6) : sub->person;
  const std::optional<int> first =
      run.target > 0 ? grammar::drawInPlay(nouns, 0, last, services().random.picker())
                     : std::nullopt;
  if (!first) return;
  state.nouns = std::move(nouns);
  state.person = person;
  beginRun(std::move(run));
  blankPicture->hide();
  pictureFrame->show();
  setWindowTitle(framework::programTitle + QStringLiteral(": 1."));
  subExerciseLabel->setText(QString::fromUtf8(sub->label));
  showProgress();
  askNoun(*first);
}

void PossessiveWindow::beginRun(PossessiveRun run) {
  const bool wasPractising = state.run.practisedRule.has_value();
  state.run = std::move(run);
  showRulePractice(wasPractising);
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  record->clear();
  // Start is spent until the run ends; the answer box takes the keys.
  answerBox->setFocus();
  showStartButton();
}

void PossessiveWindow::showStartButton() {
  startButton->setEnabled(!state.run.running);
  startButton->setText(state.aRunEnded ? QStringLiteral("&Restart") : QStringLiteral("&Start"));
}

// A run of the questions missed in the last one, in the order of its list of mistakes.
void PossessiveWindow::practiseMissed() {
  const std::vector<int> missed = state.run.mistakes.missedQuestions();
  if (missed.empty() || possessionOf(chosen) == grammar::Possession::none) return;
  std::vector<grammar::Question> queue;
  for (const int number : missed) queue.push_back(loggedQuestion(number));
  beginQueuedRun(std::move(queue), std::nullopt);
}

// The nouns of the run just ended stay out of it; the sub-exercise gives the kind of possession
// and the person, as far as the rule leaves them.
void PossessiveWindow::practiseRule(int rule) {
  const auto kind = static_cast<grammar::MistakeKind>(rule);
  const SubExercise* sub = subExercise();
  if (!sub || !grammar::isPractisable(kind)) return;
  const grammar::PracticeSetting setting{sub->kind, sub->person};
  std::vector<grammar::Question> queue =
      grammar::chooseRulePractice(kind, setting, state.run.askedNouns, services().random.picker());
  if (queue.empty()) return;
  beginQueuedRun(std::move(queue), kind);
}

// The whole bank is in play, so that each question can be asked, and nothing leaves play: a noun
// may come again for another person.
void PossessiveWindow::beginQueuedRun(std::vector<grammar::Question> questions,
                                      std::optional<grammar::MistakeKind> rule) {
  PossessiveRun run;
  run.running = true;
  run.target = static_cast<int>(questions.size());
  run.questionQueue = std::move(questions);
  run.practisedRule = rule;
  beginRun(std::move(run));
  grammar::fillNounBank(state.nouns);
  showProgress();
  askQueuedQuestion();
}

void PossessiveWindow::showRulePractice(bool wasPractising) {
  if (const std::optional<grammar::MistakeKind> rule = state.run.practisedRule) {
    ui::showNamedText(ruleLine, meaning::rule, grammar::ruleSentence(*rule, possessionOf(chosen)));
    ruleLine->show();
    return;
  }
  ruleLine->hide();
  ui::showNamedText(ruleLine, meaning::rule, {});
  const SubExercise* sub = subExercise();
  if (wasPractising && sub) instruction->setText(QString::fromUtf8(sub->instruction));
}

QString PossessiveWindow::rulePracticeInstruction(grammar::Possession kind) const {
  const SubExercise* sub = subExercise();
  const bool fixedPerson =
      sub && sub->person != 0 && state.run.practisedRule != grammar::MistakeKind::otherPerson;
  const QString possessor =
      fixedPerson ? grammar::personName(sub->person) : QStringLiteral("as the picture shows");
  const QString asked =
      kind == grammar::Possession::singular
          ? QStringLiteral("One thing owned: put in the correct singular possessive suffixes.")
          : QStringLiteral("Several things owned: put in the correct plural possessive suffixes.");
  return QStringLiteral("Rule practice on new nouns. %1 (Possessor: %2)").arg(asked, possessor);
}

void PossessiveWindow::drawPerson(int lowest, int highest) {
  state.person = services().random.pick(lowest, highest);
}

int PossessiveWindow::lastNoun() const {
  return state.extended ? grammar::extendedLast : grammar::standardLast;
}

void PossessiveWindow::askNextNoun() {
  const std::optional<int> drawn =
      state.run.rightFirstTry < state.run.target
          ? grammar::drawInPlay(state.nouns, 0, lastNoun(), services().random.picker())
          : std::nullopt;
  if (drawn)
    askNoun(*drawn);
  else
    completeRun();
}

void PossessiveWindow::askNoun(int noun) {
  state.nounIndex = noun;
  const SubExercise* sub = subExercise();
  if (sub && sub->person == 0) drawPerson(1, 6);
  state.run.kindAsked = possessionOf(chosen);
  grammar::buildAnswer(state, state.run.kindAsked);
  showQuestion();
}

void PossessiveWindow::askQueuedQuestion() {
  if (state.run.queuePosition >= state.run.questionQueue.size()) {
    completeRun();
    return;
  }
  const grammar::Question question = state.run.questionQueue.at(state.run.queuePosition);
  state.nounIndex = question.nounIndex;
  state.person = question.person;
  state.run.kindAsked = question.kind;
  grammar::buildAnswer(state, state.run.kindAsked);
  if (state.run.practisedRule) instruction->setText(rulePracticeInstruction(state.run.kindAsked));
  showQuestion();
}

void PossessiveWindow::showQuestion() {
  const QString noun = grammar::nounAt(state.nouns, state.nounIndex);
  state.run.askedNouns.insert(state.nounIndex);
  answerBox->setText(QStringLiteral(" ") + noun);
  ui::showNamedText(nounLabel, meaning::noun, QStringLiteral("  ") + noun);
  showPicture(state.person);
  mistakeLine->clearLine();
  solutionQuestion = currentQuestion();
  setQuestionShown(true);
  // Through another control, so that the answer box receives the focus anew.
  helpButton->setFocus();
  answerBox->setFocus();
}

void PossessiveWindow::completeRun() {
  messageBox(completedText, ui::MessageIcon::critical, framework::programTitle);
  setQuestionShown(false);
  // The run ends; its mistakes and the nouns it asked stay for the practise commands.
  const bool wasPractising = state.run.practisedRule.has_value();
  state.run.running = false;
  state.run.questionQueue.clear();
  state.run.practisedRule.reset();
  state.run.rightFirstTry = 0;
  state.run.target = 0;
  state.aRunEnded = true;
  showRulePractice(wasPractising);
  mistakePanel->showLog(state.run.mistakes, ruleOffers());
  showStartButton();
  startButton->setFocus();
}

std::vector<framework::MistakePanel::RuleOffer> PossessiveWindow::ruleOffers() const {
  std::vector<framework::MistakePanel::RuleOffer> offers;
  for (const framework::MistakeLog::RuleCount& missed : state.run.mistakes.ruleCounts())
    offers.push_back({missed.rule,
                      grammar::ruleLabel(static_cast<grammar::MistakeKind>(missed.rule)),
                      missed.count});
  return offers;
}

void PossessiveWindow::judgeAnswer() {
  if (grammar::checkAnswer(state, answerBox->text(), state.run.kindAsked)) {
    speak(state.answer);
    answeredRight();
  } else {
    answeredWrong();
  }
}

void PossessiveWindow::answeredWrong() {
  const grammar::Question question = currentQuestion();
  state.run.answeredWrongOnce = true;
  const grammar::Mistake mistake = grammar::classifyAnswer(question, state.answer);
  const int rule = grammar::isPractisable(mistake.kind) ? static_cast<int>(mistake.kind)
                                                        : framework::MistakeLog::noRule;
  state.run.mistakes.wrong(logNumber(question), askedText(question), state.solution, state.answer,
                           rule);
  showProgress();
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(answerBox, grammar::acceptedAnswers(state, state.run.kindAsked));
  mistakeLine->say(grammar::mistakeLine(question, mistake));
}

// A queued question right only after a mistake is asked again at the end of the queue; right at
// the first try it is done. In an ordinary run the noun then leaves play.
void PossessiveWindow::answeredRight() {
  const grammar::Question question = currentQuestion();
  state.run.mistakes.right(logNumber(question));
  if (!state.run.answeredWrongOnce) {
    appendRecord(state.answer + QStringLiteral("; "));
    if (state.run.questionQueue.empty()) grammar::blank(state.nouns, state.nounIndex);
    state.run.queuedToRepeat.erase(logNumber(question));
    ++state.run.rightFirstTry;
    ui::showNamedText(rightCount, meaning::rightCount, QString::number(state.run.rightFirstTry));
  } else {
    appendRecord(state.answer + QStringLiteral("*; "));
    state.run.answeredWrongOnce = false;
    ++state.rightAfterMistake;
    ui::showNamedText(missCount, meaning::missCount, QString::number(state.rightAfterMistake));
    state.run.nounsToRepeat.insert(state.nounIndex);
    if (!state.run.questionQueue.empty()) {
      state.run.queuedToRepeat.insert(logNumber(question));
      state.run.questionQueue.push_back(question);
    }
  }
  answerBox->clear();
  ui::showNamedText(nounLabel, meaning::noun, {});
  answerBox->setFocus();
  mistakeLine->clearLine();
  if (state.run.questionQueue.empty()) {
    showProgress();
    askNextNoun();
  } else {
    ++state.run.queuePosition;
    showProgress();
    askQueuedQuestion();
  }
}

// The questions to repeat: in an ordinary run the nouns right only after a mistake that are still
// in play, in a queued run the questions waiting to be asked again.
void PossessiveWindow::showProgress() {
  int toRepeat = 0;
  if (state.run.questionQueue.empty())
    toRepeat = static_cast<int>(
        std::count_if(state.run.nounsToRepeat.begin(), state.run.nounsToRepeat.end(),
                      [this](int noun) { return grammar::inPlay(state.nouns, noun); }));
  else
    toRepeat = static_cast<int>(state.run.queuedToRepeat.size());
  progressLine->setText(
      framework::progress::nounsLine(state.run.rightFirstTry, state.run.target, toRepeat));
  progressLine->show();
}

void PossessiveWindow::setQuestionShown(bool shown) {
  nextButton->setEnabled(shown);
  howButton->setEnabled(shown);
}

grammar::Question PossessiveWindow::currentQuestion() const {
  return {state.nounIndex, state.person, state.run.kindAsked};
}

void PossessiveWindow::solution() {
  const QStringList others =
      solutionQuestion ? grammar::alsoRight(*solutionQuestion) : QStringList{};
  // However Solution was pressed, the learner goes on typing in the answer box.
  solutionCommand(state.solution, ui::MessageIcon::warning, answerBox, others);
}

// Like Solution, it counts nothing against the question.
void PossessiveWindow::showHowItIsBuilt() {
  messageBox(grammar::howIsItBuilt(currentQuestion()), ui::MessageIcon::information,
             framework::programTitle);
  answerBox->setFocus();
}

// One table for the window, brought forward when it is open already.
void PossessiveWindow::showEndings() {
  if (!endingsWindow) endingsWindow = new EndingsWindow(this);
  endingsWindow->show();
  endingsWindow->raise();
  endingsWindow->activateWindow();
}

void PossessiveWindow::showPicture(int person) {
  if (person >= 1 && person <= 6)
    picture->setPixmap(ui::personPicture(person, devicePixelRatioF()));
  else
    picture->clear();
  picture->setAccessibleName(meaning::picture(person));
  ui::showNamedText(pictureCaption, meaning::caption, grammar::personCaption(person));
}

void PossessiveWindow::appendRecord(const QString& entry) {
  // Added at the end of the text, so that a long run does not rewrite its whole record each time.
  QTextCursor end(record->document());
  end.movePosition(QTextCursor::End);
  end.insertText(entry);
}

}  // namespace possessive
