#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "possessive/nounbank.h"
#include "possessive/suffixrules.h"

namespace possessive {

// The variables of the exercise-1 window. They outlive its widgets: one instance lives for the
// whole run (see possessiveState()). Texts start empty and numbers at 0.
struct PossessiveState {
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
  int rightFirstTry = 0;            // questions right at the first try in this run
  int target = 0;                   // value of rightFirstTry at which the run ends
  bool answeredWrongOnce = false;   // the current question has had a wrong answer
  int rightAfterMistake = 0;        // questions right only after a wrong answer
  bool extended = false;            // the extended ("Plus") variant runs
};

// The stem changes that the builder knows, each for a few nouns by name.
enum class StemChangeKind {
  none,
  lastVowelDropped,         // dolog: dolg
  longVowelShortened,       // kéz: kez
  shortBeforeLinkingVowel,  // út: ut in the singular possession of persons 1, 2, 4 and 5
  finalVowelChanged,        // ajtó: ajta in the singular possession of persons 3 and 6
  finalVowelDropped,        // anya: any in the singular possession of persons 3 and 6
  vowelAdded,               // báty: bátyá but in the singular possession of persons 3 and 6
  ownStem,                  // fiú: fi in every possessive form
};

StemChangeKind stemChangeKind(const QString& noun);
// The stem that the noun's own change gives (dolg, ut, any); empty for a noun without one.
QString changedStem(const QString& noun);
// The two stems of a noun whose forms the builder takes from a list, not from rules: the one
// before most endings (öcsé) and the one of persons 3 and 6 of a singular possession (öccs).
struct IrregularStems {
  QString usual;
  QString thirdPerson;
};
std::optional<IrregularStems> irregularStems(const QString& noun);

// The steps of building the expected answer. Each reads and writes the variables of the possessive
// window; exercise is the current exercise code. A variation changes one rule of the build, so that
// the same steps make a form that a learner who gets that rule wrong would write.

// stem becomes the current noun, a final "a" or "e" lengthened to "á" or "é" (óra: órá).
void lengthenFinalVowel(PossessiveState& s, const RuleVariation& variation = {});
// digits = 1: vowelClass from the first digit of the code; digits = 2: suffixClass from the first
// two digits.
void readClassDigits(PossessiveState& s, int digits);
// The stems that change before a possessive suffix (pohár: pohar, dolog: dolg...).
void applyStemChange(PossessiveState& s, int exercise, const RuleVariation& variation = {});
// suffixes becomes the six suffixes that the rules give suffixClass; a class without rules (öcs)
// leaves them unchanged.
void loadSuffixes(PossessiveState& s, const RuleVariation& variation = {});
// Singular possession: suffix and solution for person.
void buildSingular(PossessiveState& s);
// pluralEnding becomes the ending of person after the plural marker.
void choosePluralEnding(PossessiveState& s, const RuleVariation& variation = {});
// The irregular nouns build their plural possession on a base of their own (öcs: öcsé).
void applyPluralBase(PossessiveState& s);

// Builds solution for the current noun and person, from that noun alone.
void buildAnswer(PossessiveState& s, int exercise, const RuleVariation& variation = {});

// Every answer that the check accepts for the question just built; solution comes first.
QStringList acceptedAnswers(const PossessiveState& s, int exercise);

// The check of an answer: answer becomes it without leading and trailing spaces; true when it is
// one of the accepted answers (compared in composed Unicode form).
bool checkAnswer(PossessiveState& s, const QString& answer, int exercise);

}  // namespace possessive
