#pragma once

#include <QString>
#include <optional>

#include "framework/feedbacktexts.h"
#include "possessive/suffixrules.h"

// Vowel harmony (hangrend): which endings a noun takes, and what in the noun decides it.
namespace possessive {

// The vowel group of the endings that the plain rules give a word from its own vowels: back when
// it has a back vowel and no front rounded one (i, í, e and é are neutral beside back vowels);
// with back and front rounded vowels, the group of its last vowel; with front vowels only, front
// rounded or unrounded as its last vowel is. None for a word without vowels, or with back and
// front rounded vowels whose last vowel is neutral.
std::optional<VowelGroup> plainGroup(const QString& word);

// The last part of a compound noun whose parts take different endings (születésnap: nap); empty
// for any other noun.
QString decidingPart(const QString& noun);

// What decides the endings of the noun of the suffix class, told three ways (back, front
// unrounded, front rounded) or two ways (back, front): a noun whose endings differ from what its
// vowels give is named an exception only where the difference shows.
framework::feedback::HarmonyNote harmonyNote(const QString& noun, int suffixClass, bool threeWay);

}  // namespace possessive
