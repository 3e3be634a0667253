#pragma once

#include <optional>
#include <set>
#include <vector>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "framework/mistakelog.h"
#include "possessive/formbuilder.h"
#include "possessive/question.h"
#include "possessive/subexercises.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}

namespace framework {
class MistakeLine;
class MistakePanel;
}  // namespace framework

namespace possessive {

// The variables of the possessive window for the whole run; the window works on them while it is
// loaded.
PossessiveState& possessiveState();

// Defines the possessive window in the program's registry; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

// Exercise 1: possessive suffixes of nouns, in eight sub-exercises and two variants.
class PossessiveWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  explicit PossessiveWindow(PossessiveState& state);

  // The window's name in the registry.
  static QString name() { return QStringLiteral("possessiveWindow"); }
  // Opens the window for the sub-exercise: sets the exercise code, shows the window and shows the
  // sub-exercise as chosen. nullptr when the window is not defined.
  static PossessiveWindow* openFor(const SubExercise& sub);

  void load() override;

 private:
  void buildScreen();
  void connectCommands();

  // Commands.
  void goTo(framework::Destination destination);
  void chooseSubExercise(const SubExercise& sub);
  // Marks the sub-exercise's go-to button as current and shows its label, its instruction and the
  // picture frame.
  void showChosen(const SubExercise& sub);
  void chooseExtended();
  void start();
  void judgeAnswer();
  void solution();
  void showHowItIsBuilt();
  void practiseMissed();

  // Steps of the question cycle.
  void enableGoToButtons();
  void resetForChoice();
  void drawPerson(int lowest, int highest);
  void askNextNoun();
  void askNoun(int lowest, int highest);
  void askPractiseQuestion();
  // Shows the question that buildAnswer has just built.
  void showQuestion();
  // Starts a run: an empty record, Start spent, the answer box takes the keys.
  void beginRun();
  void completeRun();
  void answeredWrong();
  void answeredRight();
  void showProgress();
  // Whether a question is on screen: Next, How is it built? and the wrong-answer line work.
  void setQuestionShown(bool shown);
  // The question on screen, of the kind that the sub-exercise asks.
  Question currentQuestion() const;
  // The picture of person 1 to 6, or the empty picture for any other value.
  void showPicture(int person);
  void appendRecord(const QString& entry);
  int exerciseCode() const;

  PossessiveState& state;
  framework::MistakeLog mistakes;  // the wrong answers of the run, by noun and person
  std::set<int> nounsToRepeat;     // nouns right only after a mistake in this run
  // A practise run asks these questions, in this order; empty in an ordinary run.
  std::vector<Question> practiseQueue;
  std::size_t practiseDone = 0;  // questions of the practise run answered right so far
  // The question whose solution Solution shows; none before the first question of the visit.
  std::optional<Question> solutionQuestion;

  QLabel* subExerciseLabel;  // "1a." to "1+."
  QLabel* instruction;
  QFrame* pictureFrame;    // the white frame that holds the person's picture
  QLabel* picture;         // the possessor person of the question
  QLabel* blankPicture;    // a blank panel in place of the picture
  QLabel* pictureCaption;  // the person of the picture in words: "te: your"
  QLabel* nounLabel;       // the noun of the question
  ui::AnswerBox* answerBox;
  QPushButton* nextButton;
  QPushButton* solutionButton;
  framework::MistakeLine* mistakeLine;  // what went wrong in the last answer
  QPushButton* startButton;             // Start / Restart
  QPushButton* howButton;               // "How is it built?"
  QLabel* progressLine;                 // "31 of 46 done, 4 to repeat"
  QLabel* rightCaption;    // "Helyes:" (right), beside the count of first-try right answers
  QLabel* rightCount;      // questions right at the first try
  QLabel* missCaption;     // "Hiba:" (mistake), beside the count of answers right after a miss
  QLabel* missCount;       // questions right only after a mistake
  QPlainTextEdit* record;  // the record of the run
  framework::MistakePanel* mistakePanel;
  QLabel* keyHint;
  QLabel* plusOffer;  // the offer of the extended variant
  QPushButton* plusButton;
  framework::GoToRow* goToRow;
  QPushButton* charButton;
  QPushButton* helpButton;
  QPushButton* exitButton;
};

}  // namespace possessive
