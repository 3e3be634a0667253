#pragma once

#include <QString>
#include <array>
#include <optional>

// The rules that make the possessive suffixes of a noun from its suffix class. Every suffix is
// put together from the same few parts: a linking vowel after a consonant, j before the
// third-person marker, and vowels that follow the noun's vowel harmony.
namespace grammar {

// Vowel classes of the rules: 1 back vowels taking o, 2 back vowels taking a, 3 front unrounded
// vowels (e), 4 front rounded vowels (ö).
inline constexpr int firstVowelClass = 1;
inline constexpr int lastVowelClass = 4;

// The vowel groups of vowel harmony (hangrend): back, front unrounded, front rounded.
enum class VowelGroup { back, frontUnrounded, frontRounded };

// The suffix class of fotel, whose mixed vowels allow back and front endings.
inline constexpr int fotelClass = 65;

VowelGroup vowelGroup(int vowelClass);

struct SuffixRules {
  int vowelClass = 1;
  bool linkingVowel = false;  // the noun ends in a consonant: a vowel links it to m, d, nk, tok
  bool jSingular = false;     // the third-person suffixes take j (bankja, autója)
  bool jPlural = false;       // the plural possession takes j (bankjaim, biciklijeim)
};

// The rules of a noun of the given suffix class; none for öcs, whose forms are irregular.
// barát takes j in the third person (barátja) but not in the plural possession (barátaim);
// vowel-final nouns take j in the plural possession only when they end in i (biciklijeim).
// fotel follows the back-vowel j-class; its front and j-less forms are accepted beside.
std::optional<SuffixRules> suffixRules(const QString& noun, int suffixClass);

// One rule of the build changed, so that the builder makes the form that a learner writes who
// gets that rule wrong.
struct RuleVariation {
  enum class Stem {
    asRuled,        // the stem as the rules make it
    notLengthened,  // a final a or e stays short (óram)
    notChanged,     // the noun's own stem change is left out (dologom)
    alwaysChanged,  // the noun's stem change is made where it does not belong (utja)
    bareNoun,       // the noun as it stands, neither lengthened nor changed (anyaja)
  };
  int vowelClass = 0;             // build with this vowel class instead of the noun's; 0 keeps it
  int endingVowelClass = 0;       // the same for the vowel of -tok, -tek, -tök alone (házatök)
  bool flipLinkingVowel = false;  // a linking vowel where the noun takes none, or the reverse
  bool flipJ = false;             // j where the noun takes none, or the reverse
  Stem stem = Stem::asRuled;
};

// The rules with the variation's changes of vowel class, linking vowel and j.
SuffixRules varied(SuffixRules rules, const RuleVariation& variation);

// The parts of one suffix: j, the vowel that links or marks, and the personal ending.
struct SuffixParts {
  QString j;
  QString vowel;
  QString ending;
  QString joined() const { return j + vowel + ending; }
};

// The suffix of a singular possession for person 1 to 6 (házam: a + m; bankja: j + a).
SuffixParts singularSuffix(const SuffixRules& rules, int person);
// What the plural marker i follows: nothing after a vowel (autó-i), otherwise the third-person
// marker with or without j (ház-a-i, bank-ja-i).
SuffixParts pluralBase(const SuffixRules& rules);
// The personal ending after the plural marker i for person 1 to 6: tok after back vowels, tek
// after any other vowel class (öcs included).
QString endingAfterPluralMarker(int vowelClass, int person);
// The ending of ti (your, plural) after a consonant or a vowel by vowel class: tok, tek or tök.
QString tokEnding(int vowelClass);

}  // namespace grammar
