#include "phrases/phrasewindow.h"

#include <QCollator>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "framework/mistakeline.h"
#include "framework/mistakepanel.h"
#include "framework/progresstexts.h"
#include "framework/shared.h"
#include "framework/wrongpart.h"
#include "speech/speech.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/namedlabel.h"
#include "ui/random.h"

namespace phrases {

namespace {

constexpr QLatin1StringView verbsInstruction("3. Select the right verb and complete the phrase.");
constexpr QLatin1StringView verbsStartInstruction("3. Put in the missing word and suffix.");
constexpr QLatin1StringView familyInstruction("4. Put in the right word.");
constexpr QLatin1StringView startCaption("&Start");
constexpr QLatin1StringView restartCaption("&Restart");
constexpr QLatin1StringView accomplished(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");

// The cue line is named by what it is and what it shows, so that it has a name even while empty.
void showCue(QLabel* label, const QString& cue) {
  ui::showNamedText(label, QStringLiteral("Cue"), cue);
}

// The part of the window title that names the exercise of the code.
QString titleSuffix(int code) {
  if (code == 3 || code == 4) return QStringLiteral(": %1. ").arg(code);
  return {};
}

// The words of a word bank in Hungarian alphabetical order (á with a, ö after o, cs after c...).
void sortHungarian(QStringList& words) {
  QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
  std::sort(words.begin(), words.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

// The go-to destination of each exercise of the window.
framework::Destination destinationOf(int exercise) {
  return exercise == 3 ? framework::Destination::exercise3 : framework::Destination::exercise4;
}

}  // namespace

PhraseState& phraseState() {
  static PhraseState state;
  return state;
}

void registerWindow(const framework::WindowHook& hook) {
  framework::defineWindow(
      PhraseWindow::name(), [] { return new PhraseWindow(phraseState()); }, hook);
}

PhraseWindow* PhraseWindow::openFor(int exercise) {
  if (!ui::Windows::isDefined(name())) return nullptr;
  framework::currentExercise = exercise;
  auto* window = qobject_cast<PhraseWindow*>(ui::Windows::show(name()));
  if (!window) return nullptr;
  window->goToRow->markCurrent(destinationOf(exercise));
  window->instruction->setText(exercise == 3 ? verbsInstruction : familyInstruction);
  return window;
}

PhraseWindow::PhraseWindow(PhraseState& windowState)
    : framework::ExerciseWindow(true), state(windowState) {
  buildScreen();
  // The list offers the rules of the possessive forms that wrong answers miss, as exercise 1 does.
  mistakePanel->offerRulePractice(framework::phraseRuleLabels());
  sizePhraseBoxes();
  connectCommands();
  tieLinesToAnswerBoxes(mistakeLine, progressLine);
}

void PhraseWindow::connectCommands() {
  setStartButton(startButton);
  ui::connectGuarded(startButton, &QPushButton::clicked, this, &PhraseWindow::start,
                     "PhraseWindow::start");
  ui::connectGuarded(nextButton, &QPushButton::clicked, this, &PhraseWindow::judgeAnswer,
                     "PhraseWindow::judgeAnswer");
  ui::connectGuarded(solutionButton, &QPushButton::clicked, this, &PhraseWindow::solution,
                     "PhraseWindow::solution");
  ui::connectGuarded(plusButton, &QPushButton::clicked, this, &PhraseWindow::choosePlus,
                     "PhraseWindow::choosePlus");
  ui::connectGuarded(goToRow, &framework::GoToRow::goTo, this, &PhraseWindow::goTo,
                     "PhraseWindow::goTo");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::practiseRequested, this,
                     &PhraseWindow::practiseMissed, "PhraseWindow::practiseMissed");
  ui::connectGuarded(mistakePanel, &framework::MistakePanel::rulePractiseRequested, this,
                     &PhraseWindow::practiseRule, "PhraseWindow::practiseRule");
  ui::connectGuarded(wordBankButton, &QPushButton::toggled, this, &PhraseWindow::showWordBank,
                     "PhraseWindow::showWordBank");
  ui::connectGuarded(
      helpButton, &QPushButton::clicked, this,
      [this] {
        helpCommand(framework::oneGapHelp);
        answerBox->setFocus();
      },
      "PhraseWindow::helpCommand");
  ui::connectGuarded(
      charButton, &QPushButton::clicked, this, [this] { charCommand(keyHint); },
      "PhraseWindow::charCommand");
  ui::connectGuarded(exitButton, &QPushButton::clicked, this, &PhraseWindow::exitCommand,
                     "PhraseWindow::exitCommand");
  ui::connectGuarded(answerBox, &ui::AnswerBox::focusArrived, answerBox,
                     &ui::AnswerBox::caretToEndUnlessHeld, "PhraseWindow answer box arrival");
  // The caret goes to the end of the record, which brings the newest text into view.
  ui::connectGuarded(
      record, &QTextEdit::textChanged, this, [this] { record->moveCursor(QTextCursor::End); },
      "PhraseWindow record");
}

bool PhraseWindow::eventFilter(QObject* watched, QEvent* event) {
  // Like the answer box, the beginning box puts its caret at the end once the focus has arrived.
  if (watched == beginningBox && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, beginningBox, [this] {
      ui::guarded("PhraseWindow beginning box arrival", [this] {
        if (beginningBox->hasFocus()) beginningBox->end(false);
      });
    });
  }
  return framework::ExerciseWindow::eventFilter(watched, event);
}

void PhraseWindow::load() {
  // Nothing of the last visit carries over; Start sets each run's variables anew.
  state = PhraseState{};
  const int code = framework::currentExercise.value_or(0);
  openingSteps(titleSuffix(code));
  if (code == 4) {
    for (QLabel* verb : verbs) verb->hide();
    instruction->setText(familyInstruction);
    showPlusOffer(true);
  } else if (code == 3) {
    instruction->setText(verbsStartInstruction);
  }
  wordBankButton->setVisible(code == 4);
  showWordBank();
  // No question is on screen before Start.
  nextButton->setEnabled(false);
  solutionButton->setEnabled(false);
  startButton->setFocus();
}

std::optional<RunKind> PhraseWindow::chosenRun() const {
  if (framework::currentExercise == 3) return RunKind::Verbs;
  if (framework::currentExercise == 4)
    return state.extendedChosen ? RunKind::FamilyExtended : RunKind::Family;
  return std::nullopt;
}

void PhraseWindow::resetForExercise() {
  record->clear();
  answerBox->clear();
  beginningBox->clear();
  endingBox->clear();
  startButton->setText(startCaption);
  startButton->setEnabled(true);
  showCue(cue, {});
  state.extendedChosen = false;
  progressLine->clear();
  progressLine->hide();
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
}

// "&3" and "&4" switch this window; the other exercises are served elsewhere.
void PhraseWindow::goTo(framework::Destination destination) {
  if (destination == framework::Destination::exercise3)
    switchTo(3);
  else if (destination == framework::Destination::exercise4)
    switchTo(4);
  else
    emit goToRequested(destination);
}

// The window becomes ready for the other exercise.
void PhraseWindow::switchTo(int exercise) {
  const bool verbExercise = exercise == 3;
  resetForExercise();
  framework::currentExercise = exercise;
  // The title names the exercise that runs now, as the opening for it would have set it.
  setWindowTitle(framework::appTitle + titleSuffix(exercise));
  // The first-person sign belongs to a question of exercise 3; none is on screen now.
  firstPersonSign->hide();
  goToRow->markCurrent(destinationOf(exercise));
  instruction->setText(verbExercise ? verbsInstruction : familyInstruction);
  for (QLabel* verb : verbs) verb->setVisible(verbExercise);
  goToRow->button(destinationOf(verbExercise ? 4 : 3))->setEnabled(true);
  showPlusOffer(!verbExercise);
  wordBankButton->setVisible(!verbExercise);
  showWordBank();
  nextButton->setEnabled(false);
  solutionButton->setEnabled(false);
  startButton->setFocus();
}

void PhraseWindow::start() {
  const std::optional<RunKind> run = chosenRun();
  if (!run) return;
  state.practiseQueue.clear();
  beginRun(*run);
}

// Begins a run of the kind: an ordinary one, or with practiseQueue set, one of those entries.
void PhraseWindow::beginRun(RunKind kind) {
  state.runKind = kind;
  state.askedInRun.clear();
  state.mistakes.clear();
  state.missedRules.clear();
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  nextButton->setEnabled(true);
  nextButton->setDefault(true);
  solutionButton->setEnabled(true);
  if (startButton->text() == restartCaption) record->clear();
  showPlusOffer(false);
  const bool verbExercise = kind == RunKind::Verbs;
  instruction->setText(verbExercise ? verbsStartInstruction : familyInstruction);
  const List lastAnswers = state.lists.answered;
  state.lists.load();
  const RunRange range = runRange(kind);
  state.questionsShown = 0;
  state.question = range.first;
  state.runLength = range.length();
  if (verbExercise) {
    for (int verb = 0; verb < verbCount; ++verb) paintVerb(verb, verbOpenColour);
    state.tartAnswered = false;
    state.maradAnswered = false;
  }
  const auto& queue = state.practiseQueue;
  if (!queue.empty()) {
    // The entries not practised count as answered as they were in the last run: their verbs are
    // marked and the parents-in-law keep the word given.
    for (int i = range.first; i <= range.last; ++i) {
      if (std::find(queue.begin(), queue.end(), i) != queue.end()) continue;
      state.lists.endings.at(i).clear();
      state.lists.answered.at(i) = lastAnswers.at(i);
      if (verbExercise) markVerb(verbToMark(i, state.tartAnswered, state.maradAnswered));
    }
    state.runLength = static_cast<int>(queue.size());
    state.question = queue.front();
    firstPersonSign->setVisible(verbExercise && state.question == 1);
    nextPhrase();
  } else if (verbExercise) {
    drawPhrase(range.first, range.last);
  } else {
    nextPhrase();
  }
  answerBox->setFocus();
  startButton->setEnabled(false);
  showWordBank();
}

// A run of the entries missed in the last one, in the order the last run asked them.
void PhraseWindow::practiseMissed() {
  if (!state.runKind || state.mistakes.isEmpty()) return;
  const std::vector<int> missed = state.mistakes.missedQuestions();
  std::vector<int> queue;
  for (const int asked : state.askedInRun)
    if (std::find(missed.begin(), missed.end(), asked) != missed.end()) queue.push_back(asked);
  if (queue.empty()) return;
  state.practiseQueue = queue;
  beginRun(*state.runKind);
}

void PhraseWindow::showProgress() {
  progressLine->setText(framework::progress::phrasesLine(state.questionsShown, state.runLength));
  progressLine->show();
}

// While the switch is on in exercise 4, the bank lists the words that fill the gaps of the run,
// each once.
void PhraseWindow::showWordBank() {
  // While a run goes, its own entries; else those of the run that Start would begin.
  const bool running = !startButton->isEnabled();
  const std::optional<RunKind> run = running ? state.runKind : chosenRun();
  const bool shown =
      !wordBankButton->isHidden() && wordBankButton->isChecked() && run && *run != RunKind::Verbs;
  wordBank->setVisible(shown);
  if (!shown) {
    ui::showNamedText(wordBank, QStringLiteral("Word bank"), {});
    return;
  }
  // While a practise run goes, the words its entries take now; else the words of a whole run.
  const std::vector<int> practised = running ? state.practiseQueue : std::vector<int>{};
  QStringList words = wordBankWords(*run, practised, state.lists.answered);
  sortHungarian(words);
  ui::showNamedText(wordBank, QStringLiteral("Word bank"), words.join(QStringLiteral(", ")));
}

// How a missed question reads in the list of mistakes: the phrase with a gap where the answer
// goes, and in exercise 3 the cue that gives its words.
QString PhraseWindow::askedText() const {
  const QString phrase =
      joinPieces({entry(state.lists.beginnings, state.question), QStringLiteral("___"),
                  entry(state.lists.endings, state.question)});
  QString asked = u'"' + phrase + u'"';
  if (state.runKind == RunKind::Verbs) {
    const QString cueText =
        replaceRepeatedlyBySpace(entry(state.lists.cues, state.question), QStringLiteral("  "));
    asked += QStringLiteral(" (") + cueText + u')';
  }
  return asked;
}

// Draws an unanswered question of exercise 3 from lower to upper, each with the same chance.
// Drawing among the unanswered entries alone gives the same chances as drawing again until an
// unanswered one comes, and cannot go on without end; with none left the run ends.
void PhraseWindow::drawPhrase(int lower, int upper) {
  QList<int> unanswered;
  for (int i = std::max(lower, 0); i <= std::min(upper, listSize - 1); ++i)
    if (!entry(state.lists.endings, i).isEmpty()) unanswered.append(i);
  if (unanswered.isEmpty()) {
    completeRun();
    return;
  }
  state.question = unanswered.at(ui::pick(0, static_cast<int>(unanswered.size()) - 1));
  showPhrase();
  firstPersonSign->setVisible(state.question == 1);
  ++state.questionsShown;
  showProgress();
  answerBox->setFocus();
}

// The next question of exercise 4.
void PhraseWindow::nextPhrase() {
  showPhrase();
  ++state.questionsShown;
  showProgress();
  answerBox->clear();
  answerBox->setFocus();
}

void PhraseWindow::showPhrase() {
  state.askedInRun.push_back(state.question);
  mistakeLine->clearLine();
  beginningBox->setText(entry(state.lists.beginnings, state.question));
  endingBox->setText(QLatin1Char(' ') + entry(state.lists.endings, state.question));
  showCue(cue, entry(state.lists.cues, state.question));
}

void PhraseWindow::judgeAnswer() {
  // A pasted tab, line break or no-break space counts as a space.
  const QString collapsed =
      replaceRepeatedlyBySpace(framework::blanksToSpaces(answerBox->text()), QStringLiteral("  "));
  if (collapsed != answerBox->text()) answerBox->setText(collapsed);
  const QString answer = trimSpaces(collapsed);
  if (isRightAnswer(state.question, answer, state.lists))
    answeredRight(answer);
  else
    answeredWrong();
}

void PhraseWindow::answeredRight(const QString& answer) {
  const std::optional<RunKind> run = state.runKind;
  if (!run) return;
  state.mistakes.right(state.question);
  mistakeLine->clearLine();
  const QString written = recordEntry(*run, state.question, answer, state.lists);
  appendRecord(written);
  speech::speak(written);
  if (state.question >= 0 && state.question < listSize) {
    state.lists.endings.at(state.question).clear();
    state.lists.answered.at(state.question) = answer;
  }
  const RunRange range = runRange(*run);
  const bool verbExercise = *run == RunKind::Verbs;
  // A run goes on while it has questions left and never past its last entry.
  const bool more =
      state.questionsShown < state.runLength && (verbExercise || state.question < range.last);
  if (verbExercise) markVerb(verbToMark(state.question, state.tartAnswered, state.maradAnswered));
  const auto& queue = state.practiseQueue;
  if (!queue.empty()) {
    const auto next = static_cast<std::size_t>(state.questionsShown);
    if (next < queue.size()) {
      state.question = queue.at(next);
      firstPersonSign->setVisible(verbExercise && state.question == 1);
      nextPhrase();
    } else {
      completeRun();
    }
  } else if (more && verbExercise) {
    drawPhrase(range.first, range.last);
  } else if (more) {
    ++state.question;
    nextPhrase();
  } else {
    completeRun();
  }
  answerBox->clear();
}

void PhraseWindow::answeredWrong() {
  const QStringList accepted = acceptedAnswers(state.question, state.lists);
  const QString typed = trimSpaces(answerBox->text());
  const QString repeated = repeatedParentInLawLine(state.question, typed, state.lists);
  const framework::PhraseMistakeName named = repeated.isEmpty()
                                                 ? framework::namePhraseMistake(accepted, typed)
                                                 : framework::PhraseMistakeName{repeated, {}};
  state.mistakes.wrong(state.question, askedText(), state.expectedAnswer(), typed,
                       named.missed.rule);
  if (named.missed.rule != framework::MistakeLog::noRule)
    state.missedRules.emplace(named.missed.rule, named.missed);
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(answerBox, accepted);
  mistakeLine->say(named.line);
}

std::vector<framework::MistakePanel::RuleOffer> PhraseWindow::ruleOffers() const {
  std::vector<framework::MistakePanel::RuleOffer> offers;
  for (const framework::MistakeLog::RuleCount& missed : state.mistakes.ruleCounts())
    if (const auto named = state.missedRules.find(missed.rule); named != state.missedRules.end())
      offers.push_back({missed.rule, named->second.label, missed.count});
  return offers;
}

// Exercise 1 practises the rule on new nouns, in the kind of possession of the word first missed.
void PhraseWindow::practiseRule(int rule) {
  if (const auto named = state.missedRules.find(rule); named != state.missedRules.end())
    emit rulePracticeRequested(named->second.exerciseCode, rule);
}

void PhraseWindow::markVerb(std::optional<int> verb) {
  if (verb) paintVerb(*verb, verbDoneColour);
}

void PhraseWindow::completeRun() {
  const bool family = framework::currentExercise == 4;
  ui::beep();
  nextButton->setDefault(false);
  nextButton->setEnabled(false);
  solutionButton->setEnabled(false);
  ui::msgbox(accomplished, ui::MessageIcon::critical, framework::appTitle);
  mistakeLine->clearLine();
  mistakePanel->showLog(state.mistakes, ruleOffers());
  startButton->setEnabled(true);
  startButton->setText(restartCaption);
  beginningBox->clear();
  answerBox->clear();
  endingBox->clear();
  showCue(cue, {});
  // After exercise 4 the extended variant is offered; a Restart alone runs the ordinary one.
  state.extendedChosen = false;
  showPlusOffer(family);
  startButton->setFocus();
}

void PhraseWindow::solution() {
  const QString shown = state.expectedAnswer();
  QStringList others = acceptedAnswers(state.question, state.lists);
  others.removeAll(shown);
  solutionCommand(shown, ui::MessageIcon::information, answerBox, others);
}

// plusButton chooses the extended variant of exercise 4 for the next Start.
void PhraseWindow::choosePlus() {
  state.extendedChosen = true;
  state.runLength = 0;
  state.questionsShown = 0;
  record->clear();
  answerBox->clear();
  startButton->setEnabled(true);
  startButton->setFocus();
  showPlusOffer(false);
  showWordBank();
}

void PhraseWindow::showPlusOffer(bool visible) {
  plusButton->setVisible(visible);
  plusHint->setVisible(visible);
}

void PhraseWindow::appendRecord(const QString& text) {
  QTextCursor cursor(record->document());
  cursor.movePosition(QTextCursor::End);
  // A practise run may begin in the middle of the paragraph, whose entries are parted by a space.
  const bool first = record->document()->isEmpty();
  cursor.insertText(first && text.startsWith(u' ') ? text.mid(1) : text);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(centred);
}

}  // namespace phrases
