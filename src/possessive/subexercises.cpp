#include "possessive/subexercises.h"

namespace possessive {

const SubExercise* subExerciseOf(int code) {
  for (const SubExercise& sub : subExercises)
    if (sub.code == code) return &sub;
  return nullptr;
}

const SubExercise* subExerciseFor(framework::Exercise exercise) {
  for (const SubExercise& sub : subExercises)
    if (sub.exercise == exercise) return &sub;
  return nullptr;
}

Possession possessionOf(int code) {
  const SubExercise* sub = subExerciseOf(code);
  if (!sub) return Possession::none;
  return sub->code == 7 ? Possession::singular : Possession::plural;
}

int exerciseCodeOf(Possession kind) {
  switch (kind) {
    case Possession::singular:
      return 7;
    case Possession::plural:
      return 8;
    case Possession::none:
      break;
  }
  return 0;
}

}  // namespace possessive
