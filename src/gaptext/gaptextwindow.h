#pragma once

#include <QStringList>
#include <algorithm>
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
}  // namespace ui

namespace gaptext {

// One run of the gap text, from Start (or a practise request) until the next. Start builds a new
// one whole and puts it in place of the last.
struct GapRun {
  QStringList baseWords;                // what each gap shows at Start
  QStringList solutions;                // the expected answer of each gap
  std::array<bool, gapCount> closed{};  // each gap judged right (or not practised) in this run
  framework::MistakeLog mistakes;       // the wrong answers of the run, by gap index
  // The rules that the wrong answers of the run missed, by rule number, as first named.
  std::map<int, framework::MissedRule> missedRules;

  // Gaps closed in this run.
  int gapsClosed() const {
    return static_cast<int>(std::count(closed.begin(), closed.end(), true));
  }
  bool isClosed(int gap) const {
    return gap >= 0 && gap < gapCount && closed.at(static_cast<std::size_t>(gap));
  }
};

// The variables of the gap-text window; they outlive its widgets.
struct GapTextState {
  int currentGap = 0;               // index of the gap being answered
  bool typedSinceJudgment = false;  // the text of a gap has changed since the last judgment
  bool enteredByClick = false;      // the current gap was entered and not typed in since
  GapRun run;                       // the run that Start or practise began

  // Start fills the lists; until then the window judges nothing.
  bool started() const { return run.solutions.size() == gapCount; }
};

// Exercise 2: the gap text. The learner completes the 29 gaps in any order; Enter, or moving to
// another gap after typing, judges the gap that was being edited.
class GapTextWindow : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  // The window works on the state, which outlives it, with what the program lends it.
  GapTextWindow(GapTextState& state, const framework::Services& services);

  // The window's object name.
  static QString name() { return QStringLiteral("gapTextWindow"); }
  // Marks exercise 2 as the current one, as its opening does.
  void showExercise();

  void load() override;

  // Names wrong answers with another namer than the grammar's (a test's stand-in).
  void setMistakeNamer(framework::PhraseMistakeNamer namer) { nameMistake = std::move(namer); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildText();
  void buildButtons();

  void start();
  void practiseMissed();
  void beginRun(GapRun next);
  void showProgress();
  void judgeCurrentGap();
  void solution();
  void goTo(framework::Exercise exercise);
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
  framework::PhraseMistakeNamer nameMistake = framework::namePhraseMistake;
  framework::MistakePanel* mistakePanel;
  QLabel* keyHint;
  QPushButton* startButton;
  QPushButton* nextButton;
  QPushButton* solutionButton;
  framework::GoToRow* goToRow;
};

}  // namespace gaptext
