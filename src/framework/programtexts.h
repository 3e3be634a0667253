#pragma once

#include <QString>

namespace framework {

// Title of the chooser and of every exercise window and message box.
inline const QString programTitle = QStringLiteral("  Zumbó! ---  12. lecke");
// The wrong-answer message of the exercise windows.
inline const QString wrongAnswerText =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");

}  // namespace framework
