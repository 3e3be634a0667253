#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "framework/slips.h"
#include "possessive/question.h"

// What kind of mistake a wrong answer to a gap (exercise 2) or a phrase (exercises 3 and 4) is,
// when the program can tell: an accent or capital slip, or, where the expected answer holds a
// possessive form of a noun of the bank, that form for another person or of the other kind.
namespace possessive {

struct PhraseMistake {
  enum class Kind { none, capital, otherPerson, otherKind, accent };
  Kind kind = Kind::none;
  std::optional<framework::Slip> slip;  // for capital and accent
  QString answerWord;                   // for otherPerson and otherKind: the word that is off
  Question asked;                       // the question whose form the expected answer holds
  Question answered;                    // the question whose form the learner wrote
};

// Every question of the bank whose accepted answers hold the word (composed); each word is looked
// up once.
QList<Question> questionsOfForm(const QString& word);

// The kind of mistake of the answer, given the accepted answers of the gap or phrase (the
// expected one first). Blanks around the answer do not count. A form of another person comes
// before one of the other kind; a surface slip of capitals before both, of accents after them.
PhraseMistake classifyPhraseAnswer(const QStringList& accepted, const QString& answer);

// The sentence that names the mistake to the learner; empty for none.
QString phraseMistakeLine(const PhraseMistake& mistake);

}  // namespace possessive
