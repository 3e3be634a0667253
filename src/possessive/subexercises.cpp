#include "possessive/subexercises.h"

namespace possessive {

const SubExercise* subExerciseOf(int code) {
  for (const SubExercise& sub : subExercises)
    if (sub.code == code) return &sub;
  return nullptr;
}

const SubExercise* subExerciseFor(framework::Destination destination) {
  for (const SubExercise& sub : subExercises)
    if (sub.destination == destination) return &sub;
  return nullptr;
}

grammar::Possession possessionOf(int code) {
  using grammar::Possession;
  const SubExercise* sub = subExerciseOf(code);
  if (!sub) return Possession::none;
  return sub->code == 7 ? Possession::singular : Possession::plural;
}

}  // namespace possessive
