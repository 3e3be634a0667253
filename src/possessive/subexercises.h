#pragma once

#include <QString>
#include <array>

#include "framework/destination.h"

namespace possessive {

// The two kinds of answer that exercise 1 asks for.
enum class Possession {
  none,      // the code is no sub-exercise of exercise 1
  singular,  // 1+: my house, házam
  plural,    // 1a to 1f and 1a-f: my houses, házaim
};

// One sub-exercise of exercise 1 and the go-to button of its window that chooses it.
struct SubExercise {
  framework::Destination destination;
  const char* caption;
  int code;
  const char* label;
  const char* instruction;
  int person;  // the fixed possessor person, or 0 when each question draws one
};

inline constexpr std::array<SubExercise, 8> subExercises{{
    {framework::Destination::exercise1a, "1a", 1, "1a.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 1st person)", 1},
    {framework::Destination::exercise1b, "1b", 2, "1b.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 2nd person)", 2},
    {framework::Destination::exercise1c, "1c", 3, "1c.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 3rd person)", 3},
    {framework::Destination::exercise1d, "1d", 11, "1d.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 1st person)", 4},
    {framework::Destination::exercise1e, "1e", 22, "1e.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 2nd person)", 5},
    {framework::Destination::exercise1f, "1f", 33, "1f.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 3rd person)", 6},
    {framework::Destination::exercise1Mixed, "&1a-f", 8, "1a-f.",
     "Put in the correct plural possessive suffixes. (Singular and plural)", 0},
    {framework::Destination::exercise1Plus, "1 &+", 7, "1+.",
     "Put in the correct (singular) possessive suffixes. (Possessor: singular and plural)", 0},
}};

// The sub-exercise of an exercise code, or nullptr when the code is none of them.
const SubExercise* subExerciseOf(int code);
// The sub-exercise that the destination chooses, or nullptr when it is another exercise.
const SubExercise* subExerciseFor(framework::Destination destination);

Possession possessionOf(int code);

// An exercise code that asks for the kind of possession for any person: 7 (1+) or 8 (1a-f).
int exerciseCodeOf(Possession kind);

}  // namespace possessive
