#pragma once

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "possessive/formbuilder.h"
#include "possessive/subexercises.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}

namespace possessive {

// The variables of the possessive window for the whole run; the window works on them while it is
// loaded.
D1State& possessiveState();

// Defines the possessive window in the program's registry; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

// Exercise 1: possessive suffixes of nouns, in eight sub-exercises and two variants.
class PossessiveWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  explicit PossessiveWindow(D1State& state);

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

  // Steps of the question cycle.
  void enableGoToButtons();
  void resetForChoice();
  void drawPerson(int lowest, int highest);
  void askNextNoun();
  void askNoun(int lowest, int highest);
  void completeRun();
  void answeredWrong();
  void answeredRight();
  // The picture of person 1 to 6, or the empty picture for any other value.
  void showPicture(int person);
  void appendRecord(const QString& entry);
  int exerciseCode() const;

  D1State& state;

  QLabel* subExerciseLabel;  // "1a." to "1+."
  QLabel* instruction;
  QFrame* pictureFrame;  // the white frame that holds the person's picture
  QLabel* picture;       // the possessor person of the question
  QLabel* blankPicture;  // a blank panel in place of the picture
  QLabel* nounLabel;     // the noun of the question
  ui::AnswerBox* answerBox;
  QPushButton* nextButton;
  QPushButton* solutionButton;
  QPushButton* startButton;  // Start / Restart
  QLabel* rightCaption;      // "Helyes:" (right), beside the count of first-try right answers
  QLabel* rightCount;        // questions right at the first try
  QLabel* missCaption;       // "Hiba:" (mistake), beside the count of answers right after a miss
  QLabel* missCount;         // questions right only after a mistake
  QPlainTextEdit* record;    // the record of the run
  QLabel* keyHint;
  QLabel* plusOffer;  // the offer of the extended variant
  QPushButton* plusButton;
  framework::GoToRow* goToRow;
  QPushButton* charButton;
  QPushButton* helpButton;
  QPushButton* exitButton;
};

}  // namespace possessive
