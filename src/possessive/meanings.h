#pragma once

#include <QString>
#include <array>

#include "framework/progresstexts.h"

// What the labels of the possessive window stand for, as screen readers name them while their
// text comes and goes.
namespace possessive::meaning {

inline const QString noun = QStringLiteral("Noun");
inline const QString rightCount = QStringLiteral("Right at the first try");
inline const QString missCount = QStringLiteral("Right after a mistake");
inline const QString caption = QStringLiteral("Possessor");
inline const QString rule = QStringLiteral("Rule");

// The possessor person 1 to 6 as the instructions name it: "singular 1st person"; empty for any
// other value.
inline QString personName(int person) {
  static const std::array<const char*, 6> persons{"singular 1st person", "singular 2nd person",
                                                  "singular 3rd person", "plural 1st person",
                                                  "plural 2nd person",   "plural 3rd person"};
  if (person < 1 || person > 6) return {};
  return QLatin1String(persons.at(static_cast<std::size_t>(person - 1)));
}

// The accessible name of a person's picture, person 1 to 6, with its caption, or of the empty
// picture.
inline QString picture(int person) {
  if (person < 1 || person > 6) return QStringLiteral("Possessor: none");
  return QStringLiteral("Possessor: ") + personName(person) + QStringLiteral(" (") +
         framework::progress::personCaption(person) + u')';
}

}  // namespace possessive::meaning
