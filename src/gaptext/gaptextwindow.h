#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <map>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "framework/mistakeline.h"
#include "framework/mistakelog.h"
#include "framework/mistakepanel.h"
#include "gaptext/gapcontent.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}

namespace framework {}  // namespace framework

namespace gaptext {

// The variables of the gap-text window; they outlive its widgets.
struct GapTextState {
  int currentGap = 0;               // index of the gap being answered
  int gapsClosed = 0;               // gaps judged right since the last Start
  bool typedSinceJudgment = false;  // the text of a gap has changed since the last judgment
  bool enteredByClick = false;      // the current gap was entered and not typed in since
  QStringList baseWords;            // what each gap shows at Start
  QStringList solutions;            // the expected answer of each gap
  framework::MistakeLog mistakes;   // the wrong answers of the run, by gap index
  // The rules that the wrong answers of the run missed, by rule number, as first named.
  std::map<int, framework::MissedRule> missedRules;

  // Start fills the lists; until then the window judges nothing.
  bool started() const { return solutions.size() == gapCount; }
};

GapTextState& gapTextState();

// Exercise 2: the gap text. The learner completes the 29 gaps in any order; Enter, or moving to
// another gap after typing, judges the gap that was being edited.
class GapTextWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  GapTextWindow();

  // The window's name in the registry.
  static QString name() { return QStringLiteral("gapTextWindow"); }
  // Opens the window and marks exercise 2 as the current one; nullptr when it is not defined.
  static GapTextWindow* openExercise();

  void load() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildText();
  void buildButtons();

  void start();
  void practiseMissed();
  void openAllGaps();
  void showProgress();
  void judgeCurrentGap();
  void solution();
  void goTo(framework::Destination destination);
  void chooseExercise2();
  void gapEdited();
  void gapClicked();
  void gapFocused(int index);
  void textClicked();

  void answeredWrong();
  void closeGap();
  // The rules that the mistakes of the run missed, each with how often.
  std::vector<framework::MistakePanel::RuleOffer> ruleOffers() const;
  void practiseRule(int rule);
  void moveToNextOpenGap();

  ui::AnswerBox* currentGapBox() const;
  void paintGap(int index, const QColor& text, const QColor& background);

  GapTextState& state;
  std::array<ui::AnswerBox*, gapCount> gaps{};
  std::array<QLineEdit*, fixedPieceCount> fixedPieces{};
  QLabel* instruction;
  QLabel* progressLine;
  framework::MistakeLine* mistakeLine;
  framework::MistakePanel* mistakePanel;
  QLabel* keyHint;
  QPushButton* startButton;
  QPushButton* nextButton;
  QPushButton* solutionButton;
  QPushButton* helpButton;
  QPushButton* charButton;
  QPushButton* exitButton;
  framework::GoToRow* goToRow;
};

// Defines the gap-text window; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

}  // namespace gaptext
