/*
 * Derives a noun's suffix rules from its class number and puts the parts of each suffix together
 * from them. The rules come from suffixRules, may pass through varied to get one changed on
 * purpose, and then feed singularSuffix or pluralBase. The functions keep no changing state, so
 * the same rules and person give the same parts.
 */
#include "grammar/suffixrules.h"

namespace grammar {

namespace {

constexpr int ocsClass = 55;

// The linking vowel by vowel class: o, a, e, ö.
QString linkingVowelOf(int vowelClass) {
  static const std::array<QString, 4> vowels{QStringLiteral("o"), QStringLiteral("a"),
                                             QStringLiteral("e"), QStringLiteral("ö")};
  // The class must be 1 to 4; at() throws for any other, 0 included.
  return vowels.at(static_cast<std::size_t>(vowelClass - firstVowelClass));
}

bool isBack(int vowelClass) {
  return vowelGroup(vowelClass) == VowelGroup::back;
}

// The third-person marker: a after back vowels, e after front ones.
QString markerVowel(int vowelClass) {
  return isBack(vowelClass) ? QStringLiteral("a") : QStringLiteral("e");
}

// The vowel of -tok: o after back vowels, e after front unrounded ones, ö after front rounded ones.
QString tokVowel(int vowelClass) {
  // Class 2 links with a but still has o in the ending: a + tok gives atok.
  return vowelClass == 2 ? linkingVowelOf(1) : linkingVowelOf(vowelClass);
}

// The vowel of -unk and -uk: u after back vowels, ü after front ones.
QString roundVowel(int vowelClass) {
  return isBack(vowelClass) ? QStringLiteral("u") : QStringLiteral("ü");
}

}  // namespace

VowelGroup vowelGroup(int vowelClass) {
  switch (vowelClass) {
    case 1:
    case 2:
      return VowelGroup::back;
    case 3:
      return VowelGroup::frontUnrounded;
    // Class 4, and also any number outside 1 to 4, so this function accepts classes that
    // linkingVowelOf does not.
    default:
      return VowelGroup::frontRounded;
  }
}

std::optional<SuffixRules> suffixRules(const QString& noun, int suffixClass) {
  if (suffixClass == ocsClass) return std::nullopt;
  // Must come before the digits are split: 65 / 10 is 6, which the range check below would turn
  // away.
  if (suffixClass == fotelClass) return SuffixRules{1, true, true, true};
  // The tens are the vowel class and the last digit the pattern of linking vowel and j: 12 means
  // vowel class 1 with both.
  const int vowelClass = suffixClass / 10;
  if (vowelClass < firstVowelClass || vowelClass > lastVowelClass) return std::nullopt;
  switch (suffixClass % 10) {
    case 1:
    case 5:  // kar: its j-forms are accepted beside
      return SuffixRules{vowelClass, true, false, false};
    case 2:
      return SuffixRules{vowelClass, true, true, noun != QStringLiteral("barát")};
    case 3:
    case 4:
    case 7:  // anya, apa
      return SuffixRules{vowelClass, false, true, noun.endsWith(u'i')};
    default:
      return std::nullopt;
  }
}

// Works on its own copy of the rules. The variation's stem and endingVowelClass are not applied
// here.
SuffixRules varied(SuffixRules rules, const RuleVariation& variation) {
  if (variation.vowelClass != 0) rules.vowelClass = variation.vowelClass;
  if (variation.flipLinkingVowel) rules.linkingVowel = !rules.linkingVowel;
  if (variation.flipJ) {
    // Each flag is reversed by itself, so a noun with j in the singular possession only gets it in
    // the plural only.
    rules.jSingular = !rules.jSingular;
    rules.jPlural = !rules.jPlural;
  }
  return rules;
}

SuffixParts singularSuffix(const SuffixRules& rules, int person) {
  const int v = rules.vowelClass;
  const QString linking = rules.linkingVowel ? linkingVowelOf(v) : QString();
  const QString j = rules.jSingular ? QStringLiteral("j") : QString();
  switch (person) {
    case 1:
      return {{}, linking, QStringLiteral("m")};
    case 2:
      return {{}, linking, QStringLiteral("d")};
    case 3:
      return {j, markerVowel(v), {}};
    case 4:
      // The vowel here is u or ü, not the linking vowel, but it too appears only where the noun
      // takes one: unk, or bare nk.
      return {{}, rules.linkingVowel ? roundVowel(v) : QString(), QStringLiteral("nk")};
    case 5:
      return {{}, linking, tokEnding(v)};
    case 6:
      // Unlike person 4, the vowel stays even without a linking vowel; with j and a back class
      // this gives juk.
      return {j, roundVowel(v), QStringLiteral("k")};
    default:
      return {};
  }
}

SuffixParts pluralBase(const SuffixRules& rules) {
  // A noun without a linking vowel still needs the marker when it takes j: class 3 then gives j +
  // e, as in biciklijeim.
  if (!rules.linkingVowel && !rules.jPlural) return {};
  return {rules.jPlural ? QStringLiteral("j") : QString(), markerVowel(rules.vowelClass), {}};
}

QString tokEnding(int vowelClass) {
  return u't' + tokVowel(vowelClass) + u'k';
}

QString endingAfterPluralMarker(int vowelClass, int person) {
  switch (person) {
    case 1:
      return QStringLiteral("m");
    case 2:
      return QStringLiteral("d");
    case 4:
      return QStringLiteral("nk");
    case 5:
      // Class 4 gives tek here, while tokEnding gives tök for it.
      return vowelClass == 1 || vowelClass == 2 ? QStringLiteral("tok") : QStringLiteral("tek");
    case 6:
      return QStringLiteral("k");
    // Person 3 ends here as well: nothing follows the plural marker, as in házai.
    default:
      return {};
  }
}

}  // namespace grammar
