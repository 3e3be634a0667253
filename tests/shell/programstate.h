#pragma once

#include "framework/shared.h"
#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivewindow.h"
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
