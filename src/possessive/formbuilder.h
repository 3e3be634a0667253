#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "possessive/nounbank.h"

namespace possessive {

// The variables of window d1. They outlive its widgets: one instance lives for the whole run
// (see d1State()). Texts start empty and numbers at 0.
struct D1State {
  NounTable fonevek;              // the noun bank
  int sor = 0;                    // index of the current noun
  int szemely = 0;                // possessor person 1 to 6
  int hangrend = 0;               // first digit of the noun's code: its vowel class
  int osztaly = 0;                // first two digits of the noun's code: its suffix class
  QString szoto;                  // stem of the noun
  std::array<QString, 6> ragsor;  // suffixes of a singular possession, by person 1 to 6
  QString rag;                    // suffix of the current person
  QString tobbrag;                // personal ending after the plural marker "i"
  QString megoldas;               // the expected answer, shown by Solution
  QString valasz;                 // the learner's answer of the current try, trimmed
  int joszam = 0;                 // questions right at the first try in this run
  int cel = 0;                    // value of joszam at which the run ends
  int hibajel = 0;                // 1 once the current question has had a wrong answer
  int hibaszam = 0;               // questions right only after a wrong answer
  int plusz = 0;                  // 0 standard variant, 1 extended variant
  int picturePerson = 0;          // person whose picture shows; 0 for the empty picture
};

// The steps of building the expected answer. Each reads and writes the variables of d1;
// exercise is the current exercise code.

// szoto becomes the noun of sor, a final "a" or "e" lengthened to "á" or "é".
void csere(D1State& s);
// e = 1: hangrend from the first digit of the code; e = 2: osztaly from the first two digits.
void code(D1State& s, int e);
// The stems that change before a suffix (pohár: pohar, dolog: dolg...).
void tovek(D1State& s, int exercise);
// ragsor becomes the six suffixes of osztaly; a class without suffixes leaves it unchanged.
void ragok2(D1State& s);
// Singular possession: rag and megoldas for szemely; the person's picture shows.
void al(D1State& s);
// tobbrag becomes the ending of szemely after the plural marker.
void tobbes(D1State& s);
// The nouns whose plural possession has a base of its own; the person's picture shows.
void alap2(D1State& s);

// Builds megoldas for the noun sor and the person szemely, from that noun alone.
void buildAnswer(D1State& s, int exercise);

// Every answer that the check accepts for the question just built; megoldas comes first.
QStringList acceptedAnswers(const D1State& s, int exercise);

// The check of an answer: valasz becomes the answer without leading and trailing spaces;
// true when it is one of the accepted answers (compared in composed Unicode form).
bool control(D1State& s, const QString& answer, int exercise);

}  // namespace possessive
