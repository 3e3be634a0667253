/*
 * Finds an exercise in the table of sub-exercises by linear search; one that is not there gives
 * nullptr and Possession::none.
 */
#include "possessive/subexercises.h"

namespace possessive {

const SubExercise* subExerciseFor(framework::Exercise exercise) {
  for (const SubExercise& sub : subExercises)
    if (sub.exercise == exercise) return &sub;
  return nullptr;
}

grammar::Possession possessionOf(framework::Exercise exercise) {
  const SubExercise* sub = subExerciseFor(exercise);
  return sub ? sub->kind : grammar::Possession::none;
}

}  // namespace possessive
