#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "framework/mistakepanel.h"
#include "grammar/mistakes.h"
#include "grammar/question.h"
#include "possessive/possessivestate.h"
#include "possessive/subexercises.h"

class QFrame;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}  // namespace ui

namespace framework {
class MistakeLine;
}  // namespace framework

namespace possessive {

class EndingsWindow;

// Exercise 1: possessive suffixes of nouns, in eight sub-exercises and two variants.
class PossessiveWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  // The window works on the state, which outlives it, in the sub-exercise given, with what the
  // program lends it.
  PossessiveWindow(PossessiveState& state, const framework::Services& services,
                   framework::Exercise exercise);

  // The window's object name.
  static QString name() { return QStringLiteral("possessiveWindow"); }
  // The sub-exercise that the window runs.
  framework::Exercise exercise() const { return chosen; }
  // The window runs the sub-exercise from now on, shown as chosen; another exercise is ignored.
  void showExercise(framework::Exercise exercise);

  void load() override;

  // Starts a rule practice run of the rule (a MistakeKind) in the sub-exercise on screen, as the
  // rule's command in the list of mistakes does.
  void startRulePractice(int rule) { practiseRule(rule); }

 private:
  // The screen, part by part.
  void buildScreen();
  QWidget* buildPicture();
  QLayout* buildQuestionRow();
  QLayout* buildStartRow();
  void buildRecordAndMistakes();
  QLayout* buildPlusRow();
  void buildGoToRow();
  QLayout* buildCommandRow();
  void connectCommands();

  // Commands.
  void goTo(framework::Exercise exercise);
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
  // A short run of new nouns in cells where the rule decides the form; rule is a MistakeKind.
  void practiseRule(int rule);
  void showEndings();

  // Steps of the question cycle.
  void enableGoToButtons();
  void resetForChoice();
  void drawPerson(int lowest, int highest);
  // The last noun in play: that of the standard bank, or of the extended one.
  int lastNoun() const;
  // Draws the next noun of an ordinary run and asks it; the run ends when none is left.
  void askNextNoun();
  void askNoun(int noun);
  void askQueuedQuestion();
  // Shows the question that buildAnswer has just built.
  void showQuestion();
  // Swaps in the run, built whole: an empty record, Start spent, the answer box takes the keys.
  void beginRun(PossessiveRun run);
  // Starts a run of the given questions, in their order, practising the rule if one is given; the
  // whole bank is in play for it.
  void beginQueuedRun(std::vector<grammar::Question> questions,
                      std::optional<grammar::MistakeKind> rule);
  // Start is enabled unless a run is going on, and reads Restart once a run of the choice ended.
  void showStartButton();
  // Shows the rule of the run's rule practice above the question; without one, hides it and, if
  // the run before practised one, gives back the sub-exercise's instruction.
  void showRulePractice(bool wasPractising);
  // What the instruction says for the question of a rule practice run.
  QString rulePracticeInstruction(grammar::Possession kind) const;
  void completeRun();
  // The rules that the mistakes of the run missed, each with how often.
  std::vector<framework::MistakePanel::RuleOffer> ruleOffers() const;
  void answeredWrong();
  void answeredRight();
  void showProgress();
  // Whether a question is on screen: Next, How is it built? and the wrong-answer line work.
  void setQuestionShown(bool shown);
  // The question on screen, of the kind that the sub-exercise asks.
  grammar::Question currentQuestion() const;
  // The picture of person 1 to 6, or the empty picture for any other value.
  void showPicture(int person);
  void appendRecord(const QString& entry);
  // The sub-exercise on screen; nullptr when the window runs none.
  const SubExercise* subExercise() const { return subExerciseFor(chosen); }

  PossessiveState& state;
  framework::Exercise chosen;  // the sub-exercise that the window runs
  // The question whose solution Solution shows; none before the first question of the visit.
  std::optional<grammar::Question> solutionQuestion;

  QLabel* subExerciseLabel;  // "1a." to "1+."
  QLabel* instruction;
  QLabel* ruleLine;        // the rule that a rule practice run practises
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
  QPushButton* helpButton;
  QPushButton* endingsButton;
  QPointer<EndingsWindow> endingsWindow;
};

}  // namespace possessive
