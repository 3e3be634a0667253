#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class AnswerBox;
}

// Where a wrong answer goes wrong, so that the learner retypes only that part.
namespace framework {

// A stretch of the box's text; a length of 0 is the caret alone at start.
struct Stretch {
  qsizetype start = 0;
  qsizetype length = 0;
};

// The part of the box's text from the first character where it departs from every accepted
// answer to its end. Blanks before the answer are skipped, and letters compare in composed form.
// A text that is a beginning of an accepted answer (too short) gives the caret at its end.
Stretch wrongPart(const QStringList& accepted, const QString& text);

// Selects the wrong part of the box's text, or puts the caret at its end when the text falls
// short, and keeps that through the focus arrival that follows the wrong-answer message.
void selectWrongPart(ui::AnswerBox* box, const QStringList& accepted);

}  // namespace framework
