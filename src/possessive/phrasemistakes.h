#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "possessive/mistakes.h"
#include "possessive/question.h"

// What kind of mistake a wrong answer to a gap (exercise 2) or a phrase (exercises 3 and 4) is,
// when the program can tell, by the kinds and in the order of exercise 1: a capital slip in the
// whole answer; where the expected answer holds a possessive form of a noun the grammar knows (the
// bank's and the lexicon's), the learner's word named as exercise 1 names it (another person's
// form, the other kind, a rule of the build); an accent slip last.
namespace possessive {

struct PhraseMistake {
  // The mistake as exercise 1 names it. For the kinds of a word (another person, the other kind,
  // the rules) answer is the learner's word that is off; for capital and accent the whole answer.
  Mistake mistake;
  Question asked;  // for the kinds of a word: the question whose form the expected answer holds
};

// Every question of the grammar's nouns whose accepted answers hold the word (composed); each
// word is looked up once.
QList<Question> questionsOfForm(const QString& word);

// The kind of mistake of the answer, given the accepted answers of the gap or phrase (the
// expected one first). Blanks around the answer do not count. A word that two questions explain
// is named by the kind that comes first.
PhraseMistake classifyPhraseAnswer(const QStringList& accepted, const QString& answer);

// The sentence that names the mistake to the learner; empty for none.
QString phraseMistakeLine(const PhraseMistake& mistake);

}  // namespace possessive
