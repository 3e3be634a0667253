#pragma once

#include <QString>

#include "grammar/persons.h"

// What the labels of the possessive window stand for, as screen readers name them while their
// text comes and goes.
namespace possessive::meaning {

inline const QString noun = QStringLiteral("Noun");
inline const QString rightCount = QStringLiteral("Right at the first try");
inline const QString missCount = QStringLiteral("Right after a mistake");
inline const QString caption = QStringLiteral("Possessor");
inline const QString rule = QStringLiteral("Rule");

// The accessible name of a person's picture, person 1 to 6, with its caption, or of the empty
// picture.
inline QString picture(int person) {
  if (person < 1 || person > 6) return QStringLiteral("Possessor: none");
  return QStringLiteral("Possessor: ") + grammar::personName(person) + QStringLiteral(" (") +
         grammar::personCaption(person) + u')';
}

}  // namespace possessive::meaning
