#pragma once

#include <array>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "possessive/formbuilder.h"
#include "possessive/subexercises.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class AnswerBox;
}

namespace possessive {

// The variables of d1 for the whole run; the window works on them while it is loaded.
D1State& d1State();

// Defines the window "d1" in the program's window registry; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

// Exercise 1: possessive suffixes of nouns, in eight sub-exercises and two variants.
class D1Window : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  explicit D1Window(D1State& state);

  // The window's name in the registry.
  static QString name() { return QStringLiteral("possessiveWindow"); }
  // Opens the window for the sub-exercise: sets the exercise code, shows the window and shows the
  // sub-exercise as chosen. nullptr when the window is not defined.
  static D1Window* openFor(const SubExercise& sub);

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
  void plus();
  void start();
  void next();
  void solution();

  // Procedures of the question cycle.
  void fals();
  void change();
  void szem(int r, int s);
  void randi();
  void kerdes(int lo, int hi);
  void complete();
  void rossz();
  void helyes();
  // The picture of person 1 to 6, or the empty picture for any other value.
  void showPicture(int person);
  void appendRecord(const QString& entry);
  int exercise() const;

  D1State& st;

  QPushButton* Command1;   // Start / Restart
  QPushButton* Command2;   // Next
  QPushButton* Command3;   // Exit
  QPushButton* Command4;   // Solution
  QPushButton* Command9;   // Plus
  QPushButton* Command11;  // Char
  QPushButton* Command12;  // Help
  framework::GoToRow* goToRow;

  QLabel* Label1;   // first-try right answers
  QLabel* Label2;   // instruction
  QLabel* Label3;   // blank panel in place of the picture
  QLabel* Label5;   // the Plus offer
  QLabel* Label6;   // key hint
  QLabel* Label7;   // sub-exercise label
  QLabel* Label8;   // the noun
  QLabel* Label9;   // answers right after a miss
  QLabel* Label10;  // "Helyes:"
  QLabel* Label11;  // "Hiba:"

  ui::AnswerBox* Text1;   // the answer box
  QLineEdit* Text2;       // hidden scratch box
  QPlainTextEdit* Text3;  // the record of the run

  QFrame* Picture1;
  QLabel* Image7;
  std::array<QLabel*, 6> images{};  // Image1 to Image6, hidden
};

}  // namespace possessive
