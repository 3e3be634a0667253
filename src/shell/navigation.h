#pragma once

#include "framework/destination.h"

class QWidget;

namespace shell {

// Defines the three exercise windows, each with its go-to requests connected to goTo.
void registerExerciseWindows();

// The navigation step of a launch or go-to button of window from: opens the window that serves
// the destination through its entry point (which sets the exercise code, marks the destination's
// go-to button and sets the instruction), then unloads from. Nothing happens when from is no
// longer loaded (a second quick press) or the target cannot open.
void goTo(QWidget* from, framework::Destination destination);

// The step of a rule command in the list of mistakes of window from: opens exercise 1 in the
// sub-exercise of the code, starts there a rule practice run of the rule (exercise 1's number),
// then unloads from. Nothing happens when from is no longer loaded or exercise 1 cannot open.
void practiseRule(QWidget* from, int exerciseCode, int rule);

}  // namespace shell
