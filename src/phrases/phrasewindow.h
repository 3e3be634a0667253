#pragma once

#include <array>
#include <cstdint>
#include <map>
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
}

namespace framework {}  // namespace framework

namespace phrases {

// The variables of the phrase window. They live for the whole run; opening the window clears them
// and Start sets them for each run.
struct PhraseState {
  Lists lists;
  int question = 0;        // index of the entry on screen
  int questionsShown = 0;  // questions shown in this run
  int runLength = 0;       // questions in this run
  // The verbs "tart" and "marad" (to last, to stay) are used by two entries each: whether one of
  // the two has been answered in this run.
  bool tartAnswered = false;
  bool maradAnswered = false;
  // The extended variant of exercise 4 was chosen with Plus: the next Start runs it, and the choice
  // stands until that run ends or the window changes exercise.
  bool extendedChosen = false;
  std::optional<RunKind> runKind;  // the kind of the run that Start or practise began
  std::vector<int> askedInRun;     // the entries shown in this run, in the order asked
  // A run that practises the entries missed in the last one asks these, in this order; empty for
  // an ordinary run.
  std::vector<int> practiseQueue;
  framework::MistakeLog mistakes;  // the wrong answers of the run, by entry
  // The rules that the wrong answers of the run missed, by rule number, as first named.
  std::map<int, framework::MissedRule> missedRules;

  QString expectedAnswer() const { return solutionOf(question, lists); }
};

PhraseState& phraseState();

// Colours of the verb row (&HBBGGRR): grey while a verb is not done, light grey once it is.
inline constexpr QRgb verbOpenColour = qRgb(128, 128, 128);
inline constexpr QRgb verbDoneColour = qRgb(192, 192, 192);

// Defines the phrase window (exercises 3 and 4); hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

// Exercise 3 (choose a verb and complete the phrase) and exercise 4 (put in the family word),
// chosen by the exercise code.
class PhraseWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  explicit PhraseWindow(PhraseState& state);

  // The window's name in the registry.
  static QString name() { return QStringLiteral("phraseWindow"); }
  // Opens the window for exercise 3 or 4: sets the exercise code, shows the window, marks the
  // exercise as the current one and shows its instruction. nullptr when it is not defined.
  static PhraseWindow* openFor(int exercise);

  void load() override;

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

  // The run that Start begins, or none when the code is not one of this window's exercises.
  std::optional<RunKind> chosenRun() const;

  void resetForExercise();
  void goTo(framework::Destination destination);
  void switchTo(int exercise);
  void start();
  void beginRun(RunKind run);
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

  QLabel* instruction = nullptr;
  QLabel* progressLine = nullptr;
  framework::MistakeLine* mistakeLine = nullptr;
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
  QPushButton* helpButton = nullptr;
  QPushButton* charButton = nullptr;
  QPushButton* exitButton = nullptr;
  QLabel* keyHint = nullptr;
};

}  // namespace phrases
