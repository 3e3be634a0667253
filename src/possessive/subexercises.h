#pragma once

#include <QString>
#include <array>

#include "framework/exercise.h"
#include "grammar/possession.h"

namespace possessive {

// One sub-exercise of exercise 1 and the go-to button of its window that chooses it.
struct SubExercise {
  framework::Exercise exercise;
  const char* caption;
  grammar::Possession kind;  // the kind of possession that its questions ask
  const char* label;
  const char* instruction;
  int person;  // the fixed possessor person, or 0 when each question draws one
};

inline constexpr std::array<SubExercise, 8> subExercises{{
    {framework::Exercise::exercise1a, "1a", grammar::Possession::plural, "1a.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 1st person)", 1},
    {framework::Exercise::exercise1b, "1b", grammar::Possession::plural, "1b.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 2nd person)", 2},
    {framework::Exercise::exercise1c, "1c", grammar::Possession::plural, "1c.",
     "Put in the correct plural possessive suffixes. (Possessor: singular 3rd person)", 3},
    {framework::Exercise::exercise1d, "1d", grammar::Possession::plural, "1d.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 1st person)", 4},
    {framework::Exercise::exercise1e, "1e", grammar::Possession::plural, "1e.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 2nd person)", 5},
    {framework::Exercise::exercise1f, "1f", grammar::Possession::plural, "1f.",
     "Put in the correct plural possessive suffixes. (Possessor: plural 3rd person)", 6},
    {framework::Exercise::exercise1Mixed, "&1a-f", grammar::Possession::plural, "1a-f.",
     "Put in the correct plural possessive suffixes. (Singular and plural)", 0},
    {framework::Exercise::exercise1Plus, "1 &+", grammar::Possession::singular, "1+.",
     "Put in the correct (singular) possessive suffixes. (Possessor: singular and plural)", 0},
}};

// The sub-exercise of the exercise, or nullptr when it is no sub-exercise of exercise 1.
const SubExercise* subExerciseFor(framework::Exercise exercise);

// The kind of possession that the sub-exercise asks for: singular in 1+, plural in the others;
// none for an exercise that is no sub-exercise of exercise 1.
grammar::Possession possessionOf(framework::Exercise exercise);

}  // namespace possessive
