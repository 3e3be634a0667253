#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "framework/mistakeline.h"
#include "framework/mistakelog.h"
#include "framework/mistakepanel.h"
#include "phrases/contentlists.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace ui {
class AnswerBox;
}  // namespace ui

namespace phrases {

// One run of the phrase window, from Start (or a practise request) to its end. Start builds a
// new one whole and puts it in place of the last.
struct PhraseRun {
  RunKind kind = RunKind::Verbs;
  int question = 0;        // index of the entry on screen
  int questionsShown = 0;  // questions shown in this run
  int length = 0;          // questions in this run
  // The verbs "tart" and "marad" (to last, to stay) are used by two entries each: whether one of
  // the two has been answered in this run.
  bool tartAnswered = false;
  bool maradAnswered = false;
  std::vector<int> asked;  // the entries shown in this run, in the order asked
  // A run that practises the entries missed in the last one asks these, in this order; empty for
  // an ordinary run.
  std::vector<int> practiseQueue;
  framework::MistakeLog mistakes;  // the wrong answers of the run, by entry
  // The rules that the wrong answers of the run missed, by rule number, as first named.
  std::map<int, framework::MissedRule> missedRules;
  bool ended = false;  // the run asked its last question; Start now restarts
};

// The variables of the phrase window. They live for the whole run; opening the window clears them
// and Start begins each run.
struct PhraseState {
  Lists lists;
  // The extended variant of exercise 4 was chosen with Plus: the next Start runs it, and the choice
  // stands until that run ends or the window changes exercise.
  bool extendedChosen = false;
  // The run that Start or practise began; none before the first Start of the exercise.
  std::optional<PhraseRun> run;

  // A run goes on: begun and not ended.
  bool running() const { return run && !run->ended; }
  QString expectedAnswer() const { return solutionOf(run ? run->question : 0, lists); }
};

// Colours of the verb row (&HBBGGRR): grey while a verb is not done, light grey once it is.
inline constexpr QRgb verbOpenColour = qRgb(128, 128, 128);
inline constexpr QRgb verbDoneColour = qRgb(192, 192, 192);

// Exercise 3 (choose a verb and complete the phrase) and exercise 4 (put in the family word),
// as chosen.
class PhraseWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  // The window works on the state, which outlives it, in exercise 3 or 4, with what the program
  // lends it.
  PhraseWindow(PhraseState& state, const framework::Services& services,
               framework::Exercise exercise);

  // The window's object name.
  static QString name() { return QStringLiteral("phraseWindow"); }
  // The exercise that the window runs.
  framework::Exercise exercise() const { return chosen; }
  // The window runs exercise 3 or 4 from now on: marks it as the current one and shows its
  // instruction, as its opening does.
  void showExercise(framework::Exercise exercise);

  void load() override;

  // Names wrong answers with another namer than the grammar's (a test's stand-in).
  void setMistakeNamer(framework::PhraseMistakeNamer namer) { nameMistake = std::move(namer); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildScreen();
  void addRecordAndCue(QWidget* panel, QVBoxLayout* column);
  void addPhraseLine(QWidget* panel, QVBoxLayout* column);
  void addCommands(QWidget* panel, QVBoxLayout* column);
  void addTeachingLines(QWidget* panel, QVBoxLayout* column);
  void connectCommands();
  void sizePhraseBoxes();
  void paintVerb(int verb, const QColor& colour);

  // The run that Start begins, or none when the exercise is not one of this window's.
  std::optional<RunKind> chosenRun() const;

  void resetForExercise();
  void goTo(framework::Exercise exercise);
  void switchTo(framework::Exercise exercise);
  void start();
  void beginRun(RunKind kind, std::vector<int> practiseQueue);
  void showRunStart(bool restart, const std::vector<int>& doneVerbs);
  PhraseRun& run() { return state.run.value(); }
  const PhraseRun& run() const { return state.run.value(); }
  void practiseMissed();
  void showProgress();
  void showWordBank();
  QString askedText() const;
  void drawPhrase(int lower, int upper);
  void nextPhrase();
  void showPhrase();
  void judgeAnswer();
  void answeredRight(const QString& answer);
  void answeredWrong();
  void markVerb(std::optional<int> verb);
  void completeRun();
  // The rules that the mistakes of the run missed, each with how often.
  std::vector<framework::MistakePanel::RuleOffer> ruleOffers() const;
  void practiseRule(int rule);
  void solution();
  void choosePlus();
  void showPlusOffer(bool visible);
  void appendRecord(const QString& text);

  PhraseState& state;
  framework::Exercise chosen;  // exercise 3 or 4

  QLabel* instruction = nullptr;
  QLabel* progressLine = nullptr;
  framework::MistakeLine* mistakeLine = nullptr;
  framework::PhraseMistakeNamer nameMistake = framework::namePhraseMistake;
  QPushButton* wordBankButton = nullptr;
  QLabel* wordBank = nullptr;
  framework::MistakePanel* mistakePanel = nullptr;
  QTextEdit* record = nullptr;
  std::array<QLabel*, verbCount> verbs{};
  QLabel* cue = nullptr;
  QLineEdit* beginningBox = nullptr;
  ui::AnswerBox* answerBox = nullptr;
  QLineEdit* endingBox = nullptr;
  QLabel* firstPersonSign = nullptr;
  QPushButton* startButton = nullptr;
  QPushButton* nextButton = nullptr;
  QPushButton* solutionButton = nullptr;
  QPushButton* plusButton = nullptr;
  QLabel* plusHint = nullptr;
  framework::GoToRow* goToRow = nullptr;
  QLabel* keyHint = nullptr;
};

}  // namespace phrases
