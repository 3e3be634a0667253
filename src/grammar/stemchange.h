#pragma once

namespace grammar {

// What happens to a noun's stem in its possessive forms, told once for all of them.
enum class StemChange {
  none,                     // ház
  lengthened,               // óra: órá
  lastVowelDropped,         // dolog: dolg
  longVowelShortened,       // kéz: kez
  shortBeforeLinkingVowel,  // út: ut before a linking vowel, út before j
  finalVowelChanged,        // ajtó: ajta before j, ajtó before the other suffixes
  finalVowelDropped,        // anya: any before j, anyá before the other suffixes
  vowelAdded,               // báty: báty before j, bátyá before the other suffixes
  ownStem,                  // fiú: fi in every possessive form
  irregular,                // öcs: forms from a list, not from rules
};

}  // namespace grammar
