#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "framework/answertext.h"

// The content of the gap text: a young person describing their family, in nine lines of fixed
// pieces and answer boxes, and the rule that judges an answer box.
namespace gaptext {

constexpr int gapCount = 29;
constexpr int fixedPieceCount = 33;
constexpr int lineCount = 9;

// One piece of the text: a fixed piece or a gap (an answer box), by its index.
struct Piece {
  int line;  // 1 to 9
  bool answer;
  int index;
  const char* text;       // the fixed text, or the answer box's base word
  const char* solution;   // the expected answer of an answer box; nullptr for a fixed piece
  const char* alsoRight;  // a second accepted answer, or nullptr
};

// Every piece in reading order, line by line, left to right.
std::span<const Piece> pieces();

// The text of fixed piece i, or an empty text for an index out of range.
QString fixedText(int index);

using framework::replaceRepeatedlyBySpace;

// The 29 base words, indexed like the answer boxes.
QStringList baseWordList();
// The 29 expected answers, indexed like the answer boxes.
QStringList solutionList();

// The second answer that an answer box accepts beside its solution; empty when it has none.
QString alsoRight(int box);

// Every answer that the box accepts: its solution and its second accepted answer if it has one.
QStringList acceptedAnswers(int box, const QString& solution);

// Judges the text of an answer box. Leading and trailing spaces are ignored; otherwise the text
// must equal the solution, or the box's second accepted answer, character for character after both
// are brought to composed Unicode form.
bool isRight(int box, const QString& text, const QString& solution);

}  // namespace gaptext
