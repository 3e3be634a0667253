#pragma once

#include <array>
#include <cstdint>

#include "framework/exercisewindow.h"
#include "framework/gotorow.h"
#include "phrases/contentlists.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace ui {
class AnswerBox;
}

namespace phrases {

// The variables of window d4. They live for the whole run; opening the window clears them and
// Start sets them for each run.
struct D4State {
  Lists lists;
  int ssz = 0;             // index of the question on screen
  int szaml = 0;           // questions shown in this run
  int hatar = 0;           // questions in this run
  bool tartvolt = false;   // one of the two "tart" entries is answered
  bool maradvolt = false;  // one of the two "marad" entries is answered
  // The extended variant of exercise 4 was chosen with Plus: the next Start runs it, and the flag
  // stays set until that run ends or the window changes exercise.
  bool plus = false;

  QString expectedAnswer() const { return solutionOf(ssz, lists); }
};

D4State& d4State();

// Colours of the verb row (&HBBGGRR): grey while a verb is not done, light grey once it is.
inline constexpr std::uint32_t verbOpenColour = 0x808080;
inline constexpr std::uint32_t verbDoneColour = 0xC0C0C0;

// Defines the window "d4": exercises 3 and 4; hook runs on each new window.
void registerWindow(const framework::WindowHook& hook = {});

// Exercise 3 (choose a verb and complete the phrase) and exercise 4 (put in the family word),
// chosen by the exercise code.
class D4Window : public framework::ExerciseWindow {
  Q_OBJECT

 public:
  explicit D4Window(D4State& state);

  // The window's name in the registry.
  static QString name() { return QStringLiteral("phraseWindow"); }
  // Opens the window for exercise 3 or 4: sets the exercise code, shows the window, marks the
  // exercise as the current one and shows its instruction. nullptr when it is not defined.
  static D4Window* openFor(int exercise);

  void load() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildScreen();
  void addRecordAndCue(QWidget* panel, QVBoxLayout* column);
  void addPhraseLine(QWidget* panel, QVBoxLayout* column);
  void addCommands(QWidget* panel, QVBoxLayout* column);
  void connectCommands();
  void sizePhraseBoxes();
  void paintVerb(int label, std::uint32_t colour);

  // The run that Start begins, or none when the code is not one of d4's exercises.
  std::optional<RunKind> chosenRun() const;

  void Change();
  void goTo(framework::Destination destination);
  void switchTo(int exercise);
  void start();
  void huzas(int lower, int upper);
  void tov();
  void showQuestion();
  void check();
  void talalt(const QString& answer);
  void hibauz();
  void markVerb(std::optional<int> label);
  void vege();
  void solution();
  void plus();
  void showPlus(bool visible);
  void appendRecord(const QString& text);

  D4State& state;

  QLabel* Label2 = nullptr;
  QTextEdit* Text4 = nullptr;
  std::array<QLabel*, verbCount> Label6{};
  QLabel* Label3 = nullptr;
  QLineEdit* Text2 = nullptr;
  ui::AnswerBox* Text1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command8 = nullptr;
  QPushButton* Plus = nullptr;
  QLabel* Label1 = nullptr;
  framework::GoToRow* goToRow = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command9 = nullptr;
  QPushButton* Command3 = nullptr;
  QLabel* Label5 = nullptr;
};

}  // namespace phrases
