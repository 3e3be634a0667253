#pragma once

#include <QString>

namespace framework {

// The exercises of the program: what the launch buttons of the chooser and the go-to buttons lead
// to, and which exercise a window runs.
enum class Exercise {
  exercise1a,      // possessor singular 1st person
  exercise1b,      // possessor singular 2nd person
  exercise1c,      // possessor singular 3rd person
  exercise1d,      // possessor plural 1st person
  exercise1e,      // possessor plural 2nd person
  exercise1f,      // possessor plural 3rd person
  exercise1Mixed,  // "1a-f": the persons of 1a to 1f mixed
  exercise1Plus,   // "1+": suffixes of a singular possession, every person
  exercise2,       // the gap text
  exercise3,       // choose the verb and complete the phrase
  exercise4,       // put in the family word
};

// The caption of the exercise's go-to button in the rows of exercises 2 to 4.
QString goToCaption(Exercise exercise);

}  // namespace framework
