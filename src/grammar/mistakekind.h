#pragma once

namespace grammar {

// The kinds of mistake, in the order in which they are told apart: an answer that fits two kinds
// is named by the one that comes first. Capital letters come first, since no built form has one.
// The right form for another person or for the other kind of possession explains the whole
// answer. The rule kinds follow, in the order of the build: stem, linking vowel, -j-, the
// vowel harmony of the ending. An accent slip comes last, so that a form built with a rule left
// out is named by that rule even where only an accent tells it apart (óram for órám: stem).
enum class MistakeKind {
  none,
  capital,
  otherPerson,
  otherKind,
  stem,
  linkingVowel,
  jMarker,
  vowelHarmony,
  accent,
};

}  // namespace grammar
