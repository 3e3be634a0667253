#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "grammar/nounbank.h"
#include "grammar/possession.h"
#include "grammar/stemchange.h"
#include "grammar/suffixrules.h"

namespace grammar {

// The variables that the form builder reads and writes while it builds the answer to one question.
// Texts start empty and numbers at 0.
struct BuilderState {
  NounTable nouns;                  // the noun bank
  int nounIndex = 0;                // index of the current noun
  int person = 0;                   // possessor person 1 to 6
  int vowelClass = 0;               // first digit of the noun's code (hangrend, vowel harmony)
  int suffixClass = 0;              // first two digits of the noun's code
  QString stem;                     // stem of the noun (tő)
  std::array<QString, 6> suffixes;  // suffixes of a singular possession, by person 1 to 6
  QString suffix;                   // suffix of the current person
  QString pluralEnding;             // personal ending after the plural marker "i"
  QString solution;                 // the expected answer, shown by Solution
  QString answer;                   // the learner's answer of the current try, trimmed
};

// The change that the noun's own stem makes by name (dolog: dolg); none for any other noun.
StemChange ownStemChange(const QString& noun);
// The stem that the noun's own change gives (dolg, ut, any); empty for a noun without one.
QString changedStem(const QString& noun);
// The two stems of a noun whose forms the builder takes from a list, not from rules: the one
// before most endings (öcsé) and the one of persons 3 and 6 of a singular possession (öccs).
struct IrregularStems {
  QString usual;
  QString thirdPerson;
};
std::optional<IrregularStems> irregularStems(const QString& noun);

// The noun with a final a or e lengthened to á or é (óra: órá); any other noun as it is.
QString lengthened(const QString& noun);

// The steps of building the expected answer. Each reads and writes the builder's variables; kind is
// the kind of possession asked, s.person the possessor person. A variation changes one rule of the
// build, so that the same steps make a form that a learner who gets that rule wrong would write.

// stem becomes the current noun, a final "a" or "e" lengthened to "á" or "é" (óra: órá).
void lengthenFinalVowel(BuilderState& s, const RuleVariation& variation = {});
// digits = 1: vowelClass from the first digit of the code; digits = 2: suffixClass from the first
// two digits.
void readClassDigits(BuilderState& s, int digits);
// The stems that change before a possessive suffix (pohár: pohar, dolog: dolg...).
void applyStemChange(BuilderState& s, Possession kind, const RuleVariation& variation = {});
// suffixes becomes the six suffixes that the rules give suffixClass; a class without rules (öcs)
// leaves them unchanged.
void loadSuffixes(BuilderState& s, const RuleVariation& variation = {});
// Singular possession: suffix and solution for person.
void buildSingular(BuilderState& s);
// pluralEnding becomes the ending of person after the plural marker.
void choosePluralEnding(BuilderState& s, const RuleVariation& variation = {});
// The irregular nouns build their plural possession on a base of their own (öcs: öcsé).
void applyPluralBase(BuilderState& s);

// Builds solution for the current noun and person, from that noun alone.
void buildAnswer(BuilderState& s, Possession kind, const RuleVariation& variation = {});

// Every answer that the check accepts for the question just built; solution comes first.
QStringList acceptedAnswers(const BuilderState& s, Possession kind);

// The check of an answer: answer becomes it without leading and trailing spaces; true when it is
// one of the accepted answers (compared in composed Unicode form).
bool checkAnswer(BuilderState& s, const QString& answer, Possession kind);

}  // namespace grammar
