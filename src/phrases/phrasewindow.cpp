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
#include "framework/programtexts.h"
#include "framework/progresstexts.h"
#include "framework/wrongpart.h"
#include "ui/answerbox.h"
#include "ui/guard.h"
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

// The part of the window title that names the exercise.
QString titleSuffix(framework::Exercise exercise) {
  if (exercise == framework::Exercise::exercise3) return QStringLiteral(": 3. ");
  if (exercise == framework::Exercise::exercise4) return QStringLiteral(": 4. ");
  return {};
}

// The words of a word bank in Hungarian alphabetical order (á with a, ö after o, cs after c...).
void sortHungarian(QStringList& words) {
  QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
  std::sort(words.begin(), words.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

}  // namespace

PhraseWindow::PhraseWindow(PhraseState& windowState, const framework::Services& services,
                           framework::Exercise exercise)
    : framework::ExerciseWindow(true, services), state(windowState), chosen(exercise) {
  setObjectName(name());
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

void PhraseWindow::showExercise(framework::Exercise exercise) {
  chosen = exercise;
  goToRow->markCurrent(chosen);
  instruction->setText(chosen == framework::Exercise::exercise3 ? verbsInstruction
                                                                : familyInstruction);
}

void PhraseWindow::load() {
  // Nothing of the last visit carries over; Start sets each run's variables anew.
  state = PhraseState{};
  openingSteps(titleSuffix(chosen));
  if (chosen == framework::Exercise::exercise4) {
    for (QLabel* verb : verbs) verb->hide();
    instruction->setText(familyInstruction);
    showPlusOffer(true);
  } else if (chosen == framework::Exercise::exercise3) {
    instruction->setText(verbsStartInstruction);
  }
  wordBankButton->setVisible(chosen == framework::Exercise::exercise4);
  showWordBank();
  // No question is on screen before Start.
  nextButton->setEnabled(false);
  solutionButton->setEnabled(false);
  startButton->setFocus();
}

std::optional<RunKind> PhraseWindow::chosenRun() const {
  if (chosen == framework::Exercise::exercise3) return RunKind::Verbs;
  if (chosen == framework::Exercise::exercise4)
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
void PhraseWindow::goTo(framework::Exercise exercise) {
  if (exercise == framework::Exercise::exercise3 || exercise == framework::Exercise::exercise4)
    switchTo(exercise);
  else
    emit goToRequested(exercise);
}

// The window becomes ready for the other exercise.
void PhraseWindow::switchTo(framework::Exercise exercise) {
  const bool verbExercise = exercise == framework::Exercise::exercise3;
  resetForExercise();
  state.run.reset();
  chosen = exercise;
  // The title names the exercise that runs now, as the opening for it would have set it.
  setWindowTitle(framework::programTitle + titleSuffix(exercise));
  // The first-person sign belongs to a question of exercise 3; none is on screen now.
  firstPersonSign->hide();
  goToRow->markCurrent(exercise);
  instruction->setText(verbExercise ? verbsInstruction : familyInstruction);
  for (QLabel* verb : verbs) verb->setVisible(verbExercise);
  goToRow->button(verbExercise ? framework::Exercise::exercise4 : framework::Exercise::exercise3)
      ->setEnabled(true);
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
  beginRun(*run, {});
}

// Begins a run of the kind: an ordinary one, or with a practise queue, one of those entries. The
// run is built whole and then takes the place of the last one.
void PhraseWindow::beginRun(RunKind kind, std::vector<int> practiseQueue) {
  // A Restart begins with an empty record.
  const bool restart = state.run && state.run->ended;
  const bool verbExercise = kind == RunKind::Verbs;
  const List lastAnswers = state.lists.answered;
  state.lists.load();
  const RunRange range = runRange(kind);
  PhraseRun next;
  next.kind = kind;
  next.question = range.first;
  next.length = range.length();
  // The entries not practised count as answered as they were in the last run: their verbs are
  // marked and the parents-in-law keep the word given.
  std::vector<int> doneVerbs;
  if (!practiseQueue.empty()) {
    for (int i = range.first; i <= range.last; ++i) {
      if (std::find(practiseQueue.begin(), practiseQueue.end(), i) != practiseQueue.end()) continue;
      state.lists.endings.at(i).clear();
      state.lists.answered.at(i) = lastAnswers.at(i);
      if (!verbExercise) continue;
      if (const auto verb = verbToMark(i, next.tartAnswered, next.maradAnswered))
        doneVerbs.push_back(*verb);
    }
    next.length = static_cast<int>(practiseQueue.size());
    next.question = practiseQueue.front();
    next.practiseQueue = std::move(practiseQueue);
  }
  state.run = std::move(next);
  showRunStart(restart, doneVerbs);
}

// The screen at the beginning of the run in place, and its first question.
void PhraseWindow::showRunStart(bool restart, const std::vector<int>& doneVerbs) {
  const PhraseRun& begun = run();
  const bool verbExercise = begun.kind == RunKind::Verbs;
  mistakeLine->clearLine();
  mistakePanel->clearAndHide();
  nextButton->setEnabled(true);
  nextButton->setDefault(true);
  solutionButton->setEnabled(true);
  if (restart) record->clear();
  showPlusOffer(false);
  instruction->setText(verbExercise ? verbsStartInstruction : familyInstruction);
  if (verbExercise) {
    for (int verb = 0; verb < verbCount; ++verb) paintVerb(verb, verbOpenColour);
    for (const int verb : doneVerbs) markVerb(verb);
  }
  if (!begun.practiseQueue.empty()) {
    firstPersonSign->setVisible(verbExercise && begun.question == 1);
    nextPhrase();
  } else if (verbExercise) {
    const RunRange range = runRange(begun.kind);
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
  if (!state.run || state.run->mistakes.isEmpty()) return;
  const std::vector<int> missed = state.run->mistakes.missedQuestions();
  std::vector<int> queue;
  for (const int asked : state.run->asked)
    if (std::find(missed.begin(), missed.end(), asked) != missed.end()) queue.push_back(asked);
  if (queue.empty()) return;
  beginRun(state.run->kind, std::move(queue));
}

void PhraseWindow::showProgress() {
  progressLine->setText(framework::progress::phrasesLine(run().questionsShown, run().length));
  progressLine->show();
}

// While the switch is on in exercise 4, the bank lists the words that fill the gaps of the run,
// each once.
void PhraseWindow::showWordBank() {
  // While a run goes, its own entries; else those of the run that Start would begin.
  const bool running = state.running();
  const std::optional<RunKind> run = running ? std::optional(state.run->kind) : chosenRun();
  const bool shown =
      !wordBankButton->isHidden() && wordBankButton->isChecked() && run && *run != RunKind::Verbs;
  wordBank->setVisible(shown);
  if (!shown) {
    ui::showNamedText(wordBank, QStringLiteral("Word bank"), {});
    return;
  }
  // While a practise run goes, the words its entries take now; else the words of a whole run.
  const std::vector<int> practised = running ? state.run->practiseQueue : std::vector<int>{};
  QStringList words = wordBankWords(*run, practised, state.lists.answered);
  sortHungarian(words);
  ui::showNamedText(wordBank, QStringLiteral("Word bank"), words.join(QStringLiteral(", ")));
}

// How a missed question reads in the list of mistakes: the phrase with a gap where the answer
// goes, and in exercise 3 the cue that gives its words.
QString PhraseWindow::askedText() const {
  const int question = run().question;
  const QString phrase = joinPieces({entry(state.lists.beginnings, question), QStringLiteral("___"),
                                     entry(state.lists.endings, question)});
  QString asked = u'"' + phrase + u'"';
  if (run().kind == RunKind::Verbs) {
    const QString cueText =
        replaceRepeatedlyBySpace(entry(state.lists.cues, question), QStringLiteral("  "));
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
  run().question =
      unanswered.at(services().random.pick(0, static_cast<int>(unanswered.size()) - 1));
  showPhrase();
  firstPersonSign->setVisible(run().question == 1);
  ++run().questionsShown;
  showProgress();
  answerBox->setFocus();
}

// The next question of exercise 4.
void PhraseWindow::nextPhrase() {
  showPhrase();
  ++run().questionsShown;
  showProgress();
  answerBox->clear();
  answerBox->setFocus();
}

void PhraseWindow::showPhrase() {
  const int question = run().question;
  run().asked.push_back(question);
  mistakeLine->clearLine();
  beginningBox->setText(entry(state.lists.beginnings, question));
  endingBox->setText(QLatin1Char(' ') + entry(state.lists.endings, question));
  showCue(cue, entry(state.lists.cues, question));
}

void PhraseWindow::judgeAnswer() {
  // A pasted tab, line break or no-break space counts as a space.
  const QString collapsed =
      replaceRepeatedlyBySpace(grammar::blanksToSpaces(answerBox->text()), QStringLiteral("  "));
  if (collapsed != answerBox->text()) answerBox->setText(collapsed);
  const QString answer = trimSpaces(collapsed);
  if (isRightAnswer(run().question, answer, state.lists))
    answeredRight(answer);
  else
    answeredWrong();
}

void PhraseWindow::answeredRight(const QString& answer) {
  if (!state.run) return;
  PhraseRun& current = run();
  const int question = current.question;
  current.mistakes.right(question);
  mistakeLine->clearLine();
  const QString written = recordEntry(current.kind, question, answer, state.lists);
  appendRecord(written);
  speak(written);
  if (question >= 0 && question < listSize) {
    state.lists.endings.at(question).clear();
    state.lists.answered.at(question) = answer;
  }
  const RunRange range = runRange(current.kind);
  const bool verbExercise = current.kind == RunKind::Verbs;
  // A run goes on while it has questions left and never past its last entry.
  const bool more =
      current.questionsShown < current.length && (verbExercise || question < range.last);
  if (verbExercise) markVerb(verbToMark(question, current.tartAnswered, current.maradAnswered));
  const auto& queue = current.practiseQueue;
  if (!queue.empty()) {
    const auto next = static_cast<std::size_t>(current.questionsShown);
    if (next < queue.size()) {
      current.question = queue.at(next);
      firstPersonSign->setVisible(verbExercise && current.question == 1);
      nextPhrase();
    } else {
      completeRun();
    }
  } else if (more && verbExercise) {
    drawPhrase(range.first, range.last);
  } else if (more) {
    ++current.question;
    nextPhrase();
  } else {
    completeRun();
  }
  answerBox->clear();
}

void PhraseWindow::answeredWrong() {
  const int question = run().question;
  const QStringList accepted = acceptedAnswers(question, state.lists);
  const QString typed = trimSpaces(answerBox->text());
  const QString repeated = repeatedParentInLawLine(question, typed, state.lists);
  const framework::PhraseMistakeName named = repeated.isEmpty()
                                                 ? nameMistake(accepted, typed)
                                                 : framework::PhraseMistakeName{repeated, {}};
  run().mistakes.wrong(question, askedText(), state.expectedAnswer(), typed, named.missed.rule);
  if (named.missed.rule != framework::MistakeLog::noRule)
    run().missedRules.emplace(named.missed.rule, named.missed);
  wrongAnswerMessage();
  // The answer stays; what goes wrong in it is selected for retyping.
  framework::selectWrongPart(answerBox, accepted);
  mistakeLine->say(named.line);
}

std::vector<framework::MistakePanel::RuleOffer> PhraseWindow::ruleOffers() const {
  std::vector<framework::MistakePanel::RuleOffer> offers;
  const PhraseRun& ended = run();
  for (const framework::MistakeLog::RuleCount& missed : ended.mistakes.ruleCounts())
    if (const auto named = ended.missedRules.find(missed.rule); named != ended.missedRules.end())
      offers.push_back({missed.rule, named->second.label, missed.count});
  return offers;
}

// Exercise 1 practises the rule on new nouns, in the kind of possession of the word first missed.
void PhraseWindow::practiseRule(int rule) {
  if (!state.run) return;
  const auto& missedRules = state.run->missedRules;
  if (const auto named = missedRules.find(rule); named != missedRules.end())
    emit rulePracticeRequested(named->second.exercise, rule);
}

void PhraseWindow::markVerb(std::optional<int> verb) {
  if (verb) paintVerb(*verb, verbDoneColour);
}

void PhraseWindow::completeRun() {
  const bool family = chosen == framework::Exercise::exercise4;
  run().ended = true;
  beep();
  nextButton->setDefault(false);
  nextButton->setEnabled(false);
  solutionButton->setEnabled(false);
  messageBox(accomplished, ui::MessageIcon::critical, framework::programTitle);
  mistakeLine->clearLine();
  mistakePanel->showLog(run().mistakes, ruleOffers());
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
  QStringList others = acceptedAnswers(run().question, state.lists);
  others.removeAll(shown);
  solutionCommand(shown, ui::MessageIcon::information, answerBox, others);
}

// plusButton chooses the extended variant of exercise 4 for the next Start.
void PhraseWindow::choosePlus() {
  state.extendedChosen = true;
  if (state.run) {
    state.run->length = 0;
    state.run->questionsShown = 0;
  }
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
