#pragma once

#include "framework/shared.h"
#include "gaptext/d5window.h"
#include "phrases/d4window.h"
#include "possessive/d1window.h"
#include "shell/aboutwindow.h"

namespace testsupport {

// The variables of every window and the shared state as a newly started program has them, past
// its start-up window.
inline void resetProgramState() {
  possessive::possessiveState() = {};
  phrases::phraseState() = {};
  gaptext::gapTextState() = {};
  framework::currentExercise.reset();
  shell::aboutMode = shell::AboutMode::Information;
}

}  // namespace testsupport
