#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "gaptext/gapcontent.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}

namespace gaptext {

// The window's own variables; they outlive the window's widgets.
struct D5State {
  int curbox = 0;      // index of the current answer box
  int rightcount = 0;  // boxes judged right since the last Start
  int typedflag = 0;   // 1 when the learner changed an answer box's text since the last judgment
  int clickflag = 0;   // 1 when the current box was entered and its text has not changed since
  QStringList basewords;
  QStringList solutions;
  QStringList lastsol;  // the solution each box counts as recorded; shown by Solution

  // Start fills the lists; until then the window judges nothing.
  bool started() const { return solutions.size() == boxCount; }
};

D5State& d5State();

// Exercise 2: the gap text. The learner completes the 29 answer boxes in any order; Enter, or
// moving to another box after typing, judges the box that was being edited.
class D5Window : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  D5Window();

  // The window's name in the registry.
  static QString name() { return QStringLiteral("d5"); }
  // Opens the window and marks exercise 2 as the current one; nullptr when it is not defined.
  static D5Window* openExercise();

  void load() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildText();
  void buildButtons();

  void start();
  void next();
  void solution();
  void goTo(framework::Destination destination);
  void chooseExercise2();
  void boxEdited();
  void boxClicked();
  void focusArrived(int index);
  void textClicked();

  void hiba();
  void oke();
  void dodo();

  ui::AnswerBox* currentBox() const;
  void paintBox(int index, std::uint32_t text, std::uint32_t background);

  D5State& state;
  std::array<ui::AnswerBox*, boxCount> Text1{};
  std::array<QLineEdit*, fixedPieceCount> Text2{};
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command4;
  QPushButton* Command9;
  QPushButton* Command10;
  QPushButton* Command3;
  framework::GoToRow* goToRow;
};

// Defines the window "d5"; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

}  // namespace gaptext
