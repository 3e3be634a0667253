#pragma once

namespace speech {
class Speech;
}  // namespace speech

namespace ui {
class ClickGuard;
class MessageBoxes;
class Random;
}  // namespace ui

namespace framework {

// What the program lends to every exercise window; the program owns each of them and outlives the
// windows.
struct Services {
  speech::Speech& speech;                // the voice and the learner's switch for it
  const ui::MessageBoxes& messageBoxes;  // the message boxes and the beep
  ui::Random& random;                    // the generator that questions are drawn from
  ui::ClickGuard& clickGuard;            // keeps the second click of an opening out of a window
};

}  // namespace framework
