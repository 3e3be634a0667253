#pragma once

#include "shell/program.h"

namespace testsupport {

// The variables of every window as a newly started program has them, past its start-up window.
inline void resetProgramState(shell::Program& program) {
  program.states() = {};
  program.states().aboutMode = shell::AboutMode::Information;
}

}  // namespace testsupport
