#pragma once

#include <QString>

// The six possessor persons, 1 to 6: én, te, ő, mi, ti, ők.
namespace grammar {

inline constexpr int personCount = 6;

// The person as the learner meets it in a sentence: "én (my)", "ti (your, plural)"; empty for any
// other value.
QString personWords(int person);

// The caption of the person's picture: "én: my", "ti: your (plural)"; empty for any other value.
QString personCaption(int person);

// The person as the instructions name it: "singular 1st person", "plural 3rd person"; empty for
// any other value.
QString personName(int person);

}  // namespace grammar
