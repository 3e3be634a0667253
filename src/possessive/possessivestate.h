#pragma once

#include "grammar/formbuilder.h"

namespace possessive {

// The variables of the exercise-1 window: the form builder's, and the run's counts. They outlive
// its widgets: one instance lives for the whole run (the program owns it and hands it to each new
// window). Numbers start at 0.
struct PossessiveState : grammar::BuilderState {
  int rightFirstTry = 0;           // questions right at the first try in this run
  int target = 0;                  // value of rightFirstTry at which the run ends
  bool answeredWrongOnce = false;  // the current question has had a wrong answer
  int rightAfterMistake = 0;       // questions right only after a wrong answer
  bool extended = false;           // the extended ("Plus") variant runs
};

}  // namespace possessive
