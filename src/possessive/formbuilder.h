#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "possessive/nounbank.h"

namespace possessive {

// The variables of window d1. They outlive its widgets: one instance lives for the whole run
// (see d1State()). Texts start empty and numbers at 0.
struct D1State {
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

// The steps of building the expected answer. Each reads and writes the variables of d1;
// exercise is the current exercise code.

// stem becomes the current noun, a final "a" or "e" lengthened to "á" or "é" (óra: órá).
void lengthenFinalVowel(D1State& s);
// digits = 1: vowelClass from the first digit of the code; digits = 2: suffixClass from the first
// two digits.
void readClassDigits(D1State& s, int digits);
// The stems that change before a suffix (pohár: pohar, dolog: dolg...).
void applyStemChange(D1State& s, int exercise);
// suffixes becomes the six suffixes of suffixClass; a class without suffixes leaves them unchanged.
void loadSuffixes(D1State& s);
// Singular possession: suffix and solution for person.
void buildSingular(D1State& s);
// pluralEnding becomes the ending of person after the plural marker.
void choosePluralEnding(D1State& s);
// The nouns whose plural possession has a base of its own (barát: baráta).
void applyPluralBase(D1State& s);

// Builds solution for the current noun and person, from that noun alone.
void buildAnswer(D1State& s, int exercise);

// Every answer that the check accepts for the question just built; solution comes first.
QStringList acceptedAnswers(const D1State& s, int exercise);

// The check of an answer: answer becomes it without leading and trailing spaces; true when it is
// one of the accepted answers (compared in composed Unicode form).
bool checkAnswer(D1State& s, const QString& answer, int exercise);

}  // namespace possessive
