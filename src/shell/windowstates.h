#pragma once

#include "gaptext/gaptextwindow.h"
#include "phrases/phrasewindow.h"
#include "possessive/possessivestate.h"
#include "shell/aboutwindow.h"

namespace shell {

// The variables of the program's windows for the whole run: each window is handed its part when
// it is built and works on it while loaded, so that the values outlive its widgets.
struct WindowStates {
  possessive::PossessiveState possessive;
  gaptext::GapTextState gapText;
  phrases::PhraseState phrases;
  // Start-up mode until the About window has been closed once.
  AboutMode aboutMode = AboutMode::StartUp;
};

}  // namespace shell
