/*
 * Holds the values the windows share; both texts stay empty until loadMessages() has run.
 */
#include "framework/shared.h"

namespace framework {

std::optional<int> currentExercise;
QString appTitle;
QString wrongAnswerMessage;

void loadMessages() {
  wrongAnswerMessage =
      QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
  appTitle = QStringLiteral("  Zumbó!");
}

}  // namespace framework
