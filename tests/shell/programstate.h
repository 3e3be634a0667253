#pragma once

#include "gaptext/d5window.h"
#include "phrases/d4window.h"
#include "possessive/d1window.h"
#include "shell/common.h"

namespace testsupport {

// The variables of every window and the shared state as a newly started program has them, past
// its start-up window.
inline void resetProgramState() {
  possessive::d1State() = {};
  phrases::phraseState() = {};
  gaptext::gapTextState() = {};
  common::excode.reset();
  common::aboutflag = 1;
}

}  // namespace testsupport
