/*
 * Builds the possessive form of a noun, lists the forms that count as right and compares an answer
 * with them. buildAnswer runs the steps in a fixed order over one shared PossessiveState: each
 * step reads what an earlier one left in stem, suffixClass, suffixes or solution. Tables keyed by
 * the noun's text replace the stem or the whole form where the rules do not reach, and tables
 * keyed by its row in the bank add further right forms. acceptedAnswers and checkAnswer read the
 * state as buildAnswer left it, so they need a build for the same noun, person and exercise first.
 */
#include "possessive/formbuilder.h"

#include <algorithm>

#include "framework/answertext.h"
#include "possessive/subexercises.h"

namespace possessive {

namespace {

// Indexes into the noun bank, compared with nounIndex. If the bank is reordered, these must move
// with it, or the extra forms below attach to other nouns.
constexpr int viragRow = 77;
constexpr int fotelRow = 81;
constexpr int karRow = 82;
constexpr int puloverRow = 109;

// The two conditions on persons 1, 2, 4 and 5 differ in the plural possession: singularPerson1245
// never holds there, exceptSingularPerson3or6 does. So út keeps its long vowel in the plural,
// while báty takes bátyá.
enum class When { always, singularPerson3or6, singularPerson1245, exceptSingularPerson3or6 };

struct StemChange {
  const char16_t* noun;
  const char16_t* stem;
  When when;
  StemChangeKind kind;
};

// Nouns match by their whole text, so a compound such as étterem needs a row of its own beside
// terem.
constexpr std::array<StemChange, 25> stemChanges{{
    {u"ajtó", u"ajta", When::singularPerson3or6, StemChangeKind::finalVowelChanged},
    {u"pohár", u"pohar", When::always, StemChangeKind::longVowelShortened},
    {u"kanál", u"kanal", When::always, StemChangeKind::longVowelShortened},
    {u"anya", u"any", When::singularPerson3or6, StemChangeKind::finalVowelDropped},
    {u"apa", u"ap", When::singularPerson3or6, StemChangeKind::finalVowelDropped},
    {u"nyugalom", u"nyugalm", When::always, StemChangeKind::lastVowelDropped},
    {u"terem", u"term", When::always, StemChangeKind::lastVowelDropped},
    {u"étterem", u"étterm", When::always, StemChangeKind::lastVowelDropped},
    {u"út", u"ut", When::singularPerson1245, StemChangeKind::shortBeforeLinkingVowel},
    {u"híd", u"hid", When::singularPerson1245, StemChangeKind::shortBeforeLinkingVowel},
    {u"idő", u"ide", When::singularPerson3or6, StemChangeKind::finalVowelChanged},
    {u"tükör", u"tükr", When::always, StemChangeKind::lastVowelDropped},
    {u"dolog", u"dolg", When::always, StemChangeKind::lastVowelDropped},
    {u"torok", u"tork", When::always, StemChangeKind::lastVowelDropped},
    {u"gyomor", u"gyomr", When::always, StemChangeKind::lastVowelDropped},
    {u"cukor", u"cukr", When::always, StemChangeKind::lastVowelDropped},
    {u"kenyér", u"kenyer", When::always, StemChangeKind::longVowelShortened},
    {u"kéz", u"kez", When::always, StemChangeKind::longVowelShortened},
    {u"név", u"nev", When::always, StemChangeKind::longVowelShortened},
    {u"levél", u"level", When::always, StemChangeKind::longVowelShortened},
    {u"tér", u"ter", When::always, StemChangeKind::longVowelShortened},
    {u"víz", u"viz", When::always, StemChangeKind::longVowelShortened},
    // Family words of the other exercises, outside the bank.
    {u"nagybátya", u"nagybáty", When::singularPerson3or6, StemChangeKind::finalVowelDropped},
    {u"báty", u"bátyá", When::exceptSingularPerson3or6, StemChangeKind::vowelAdded},
    {u"fiú", u"fi", When::always, StemChangeKind::ownStem},
}};

// The nouns whose possessive forms no rule of the builder makes (code 55): the six singular
// forms, the base of the plural possession with a second base that is right too, and the stem
// of the third persons of the singular possession.
struct Irregular {
  const char16_t* noun;
  // Indexed by person - 1, like the other six-element tables here.
  std::array<const char16_t*, 6> singular;
  const char16_t* pluralBase;
  // Null when the noun has no second base.
  const char16_t* alsoPluralBase;
  const char16_t* thirdPersonStem;
};

constexpr std::array<Irregular, 3> irregulars{{
    {u"öcs",
     {u"öcsém", u"öcséd", u"öccse", u"öcsénk", u"öcsétek", u"öccsük"},
     u"öcsé",
     u"öccse",
     u"öccs"},
    {u"unokaöcs",
     {u"unokaöcsém", u"unokaöcséd", u"unokaöccse", u"unokaöcsénk", u"unokaöcsétek", u"unokaöccsük"},
     u"unokaöcsé",
     u"unokaöccse",
     u"unokaöccs"},
    {u"nagynéni",
     {u"nagynéném", u"nagynénéd", u"nagynénje", u"nagynénénk", u"nagynénétek", u"nagynénjük"},
     u"nagynéné",
     nullptr,
     u"nagynén"},
}};

using Forms = std::array<const char16_t*, 3>;

// fotel takes a back-vowel or a front-vowel suffix, with or without j.
constexpr std::array<Forms, 6> fotelPlural{{
    {u"foteljaim", u"foteleim", u"foteljeim"},
    {u"foteljaid", u"foteleid", u"foteljeid"},
    {u"foteljai", u"foteljei", u"fotelei"},
    {u"foteljaink", u"foteljeink", u"foteleink"},
    {u"foteljaitok", u"foteljeitek", u"foteleitek"},
    {u"foteljaik", u"foteljeik", u"foteleik"},
}};

// A null fills up a row with fewer than three forms; listOf skips it. For fotel these rows replace
// the built solution in the accepted list, so a form left out here is refused.
constexpr std::array<Forms, 6> fotelSingular{{
    {u"fotelom", u"fotelem", nullptr},
    {u"fotelod", u"foteled", nullptr},
    {u"fotelja", u"fotelje", u"fotele"},
    {u"fotelunk", u"fotelünk", nullptr},
    {u"fotelotok", u"foteletek", nullptr},
    {u"foteljuk", u"foteljük", u"fotelük"},
}};

// virág, kar and pulóver take their third-person suffixes with or without j.
struct TwoWayNoun {
  int row;
  std::array<const char16_t*, 2> person3;
  std::array<const char16_t*, 2> person6;
};

// singularAnswers also uses this table, only to learn whether a noun is two-way. A row added here
// therefore admits a second form with j in the singular possession too.
constexpr std::array<TwoWayNoun, 3> twoWayPlural{{
    {viragRow, {u"virágai", u"virágjai"}, {u"virágaik", u"virágjaik"}},
    {karRow, {u"karai", u"karjai"}, {u"karaik", u"karjaik"}},
    {puloverRow, {u"pulóverei", u"pulóverjei"}, {u"pulóvereik", u"pulóverjeik"}},
}};

QString text(const char16_t* literal) {
  return QString::fromUtf16(literal);
}

QStringList listOf(const Forms& forms) {
  QStringList list;
  for (const char16_t* form : forms)
    if (form) list.append(text(form));
  return list;
}

bool isPerson3or6(int person) {
  return person == 3 || person == 6;
}

// Tells whether a stem change holds for the current person and the kind of possession. The range
// test for persons 1, 2, 4 and 5 keeps out an unset person 0.
bool applies(When when, const PossessiveState& s, Possession kind) {
  switch (when) {
    case When::always:
      return true;
    case When::singularPerson3or6:
      return kind == Possession::singular && isPerson3or6(s.person);
    case When::singularPerson1245:
      return kind == Possession::singular && !isPerson3or6(s.person) && s.person >= 1 &&
             s.person <= 6;
    case When::exceptSingularPerson3or6:
      return kind == Possession::plural || !isPerson3or6(s.person);
  }
  return false;
}

// The pointer leads into a constant table and stays valid for the whole run; null means that the
// noun keeps its stem.
const StemChange* stemChangeOf(const QString& noun) {
  for (const StemChange& change : stemChanges)
    if (noun == QStringView(change.noun)) return &change;
  return nullptr;
}

const Irregular* irregularOf(const QString& noun) {
  for (const Irregular& irregular : irregulars)
    if (noun == QStringView(irregular.noun)) return &irregular;
  return nullptr;
}

const TwoWayNoun* twoWayNoun(int row) {
  for (const TwoWayNoun& noun : twoWayPlural)
    if (noun.row == row) return &noun;
  return nullptr;
}

// Needs suffixClass, so readClassDigits with 2 digits must have run for the current noun. Empty
// for a class without rules, which each caller has to handle.
std::optional<SuffixRules> rulesOf(const PossessiveState& s) {
  return suffixRules(nounAt(s.nouns, s.nounIndex), s.suffixClass);
}

// Expects a person from 1 to 6: for fotel, at() throws on any other value.
QStringList pluralAnswers(const PossessiveState& s) {
  const int person = s.person;
  if (s.nounIndex == fotelRow) return listOf(fotelPlural.at(person - 1));
  // Only persons 3 and 6 have listed pairs; the other persons of these nouns go on to the general
  // list below.
  if (const TwoWayNoun* noun = twoWayNoun(s.nounIndex); noun && isPerson3or6(person)) {
    const auto& forms = person == 3 ? noun->person3 : noun->person6;
    return {text(forms[0]), text(forms[1])};
  }
  QStringList list{s.solution};
  // öcs also builds its plural possession on the stem of "öccse", for every person (öccseim).
  if (const Irregular* irregular = irregularOf(nounAt(s.nouns, s.nounIndex));
      irregular && irregular->alsoPluralBase)
    list.append(text(irregular->alsoPluralBase) + u'i' + s.pluralEnding);
  // A vowel-final noun that takes j in the plural possession (biciklijeim) may also go without.
  if (const auto rules = rulesOf(s); rules && rules->jPlural && !rules->linkingVowel)
    list.append(s.stem + u'i' + s.pluralEnding);
  return list;
}

QStringList singularAnswers(const PossessiveState& s) {
  const int person = s.person;
  if (s.nounIndex == fotelRow) return listOf(fotelSingular.at(person - 1));
  QStringList list{s.solution};
  // The j goes in front of the suffix that the rules gave, so this counts on that suffix having no
  // j itself: virág with the suffix a gives virágja beside virága.
  if (twoWayNoun(s.nounIndex) && isPerson3or6(person)) list.append(s.stem + u'j' + s.suffix);
  return list;
}

}  // namespace

StemChangeKind stemChangeKind(const QString& noun) {
  const StemChange* change = stemChangeOf(noun);
  return change ? change->kind : StemChangeKind::none;
}

// Ignores the person and kind for which the change holds: út gives ut even though persons 3 and 6
// do not use it.
QString changedStem(const QString& noun) {
  const StemChange* change = stemChangeOf(noun);
  return change ? text(change->stem) : QString();
}

std::optional<IrregularStems> irregularStems(const QString& noun) {
  const Irregular* irregular = irregularOf(noun);
  if (!irregular) return std::nullopt;
  return IrregularStems{text(irregular->pluralBase), text(irregular->thirdPersonStem)};
}

// Also resets stem to the current noun, so it has to come before applyStemChange, which may then
// overwrite the result. For anya the stem is anyá here, and becomes any for persons 3 and 6 of the
// singular possession.
void lengthenFinalVowel(PossessiveState& s, const RuleVariation& variation) {
  const QString noun = nounAt(s.nouns, s.nounIndex);
  s.stem = noun;
  if (variation.stem == RuleVariation::Stem::notLengthened ||
      variation.stem == RuleVariation::Stem::bareNoun)
    return;
  if (noun.endsWith(u'a'))
    s.stem = noun.left(noun.size() - 1) + u'á';
  else if (noun.endsWith(u'e'))
    s.stem = noun.left(noun.size() - 1) + u'é';
}

void readClassDigits(PossessiveState& s, int digits) {
  // Code 55 gives 55 with two digits and 5 with one. toInt gives 0 when the text is no number.
  const int value = QStringView(codeAt(s.nouns, s.nounIndex)).left(digits).toInt();
  if (digits == 1) s.vowelClass = value;
  if (digits == 2) s.suffixClass = value;
}

void applyStemChange(PossessiveState& s, int exercise, const RuleVariation& variation) {
  if (variation.stem == RuleVariation::Stem::notChanged ||
      variation.stem == RuleVariation::Stem::bareNoun)
    return;
  const StemChange* change = stemChangeOf(nounAt(s.nouns, s.nounIndex));
  if (!change) return;
  // alwaysChanged skips the test of person and kind, which makes the overgeneralised stem: ajta
  // for ajtó even in person 1.
  if (variation.stem == RuleVariation::Stem::alwaysChanged ||
      applies(change->when, s, possessionOf(exercise)))
    s.stem = text(change->stem);
}

// Fills all six persons at once, with the variation applied to the rules first. When the class has
// no rules it returns early, and suffixes keeps what buildAnswer cleared it to.
void loadSuffixes(PossessiveState& s, const RuleVariation& variation) {
  const std::optional<SuffixRules> rules = rulesOf(s);
  if (!rules) return;
  const SuffixRules used = varied(*rules, variation);
  for (int person = 1; person <= 6; ++person) {
    // An endingVowelClass of 0 means that -tok, -tek, -tök follows the same class as the other
    // vowels.
    SuffixParts parts = singularSuffix(used, person);
    // The vowel of -tok, -tek, -tök alone may follow another vowel class than the rest.
    if (person == 5 && variation.endingVowelClass != 0)
      parts.ending = tokEnding(variation.endingVowelClass);
    s.suffixes.at(static_cast<std::size_t>(person - 1)) = parts.joined();
  }
}

// Needs stem and suffixes to be ready. For an irregular noun the listed form replaces the joined
// one whole (öcs, person 1: öcsém), so no variation shows in it; stem and suffix stay as they
// were.
void buildSingular(PossessiveState& s) {
  s.suffix = s.suffixes.at(s.person - 1);
  s.solution = s.stem + s.suffix;
  if (const Irregular* irregular = irregularOf(nounAt(s.nouns, s.nounIndex)))
    s.solution = text(irregular->singular.at(static_cast<std::size_t>(s.person - 1)));
}

void choosePluralEnding(PossessiveState& s, const RuleVariation& variation) {
  const std::optional<SuffixRules> rules = rulesOf(s);
  // A class without rules falls back on vowelClass, which is why readClassDigits with 1 digit has
  // to run before this step.
  const int vowelClass = rules ? varied(*rules, variation).vowelClass : s.vowelClass;
  s.pluralEnding = endingAfterPluralMarker(vowelClass, s.person);
  if (s.person == 5 && variation.endingVowelClass != 0)
    s.pluralEnding = tokEnding(variation.endingVowelClass);
}

// Replaces solution while it still holds only the base, so it must run before the marker and the
// ending are appended: öcsé + i + m gives öcséim.
void applyPluralBase(PossessiveState& s) {
  if (const Irregular* irregular = irregularOf(nounAt(s.nouns, s.nounIndex)))
    s.solution = text(irregular->pluralBase);
}

// The stem steps come first because every later step joins onto stem. An exercise code that asks
// for neither kind of possession leaves solution empty.
void buildAnswer(PossessiveState& s, int exercise, const RuleVariation& variation) {
  // Nothing of the previous question may leak into this one.
  s.suffixes = {};
  s.suffix.clear();
  s.pluralEnding.clear();
  s.solution.clear();

  lengthenFinalVowel(s, variation);
  readClassDigits(s, 2);
  applyStemChange(s, exercise, variation);
  const Possession kind = possessionOf(exercise);
  if (kind == Possession::plural) {
    // The plural possession is built on the third-person singular possession (háza: házaim),
    // or on the stem alone after a vowel (autó: autóim).
    const int person = s.person;
    // Borrows person 3 so that the singular steps make the base. The stem change has already been
    // decided for the asked person and the plural possession.
    s.person = 3;
    loadSuffixes(s, variation);
    buildSingular(s);
    // For a class with rules this replaces what buildSingular joined, since the base of the plural
    // may take j where the singular does not.
    if (const std::optional<SuffixRules> rules = rulesOf(s))
      s.solution = s.stem + pluralBase(varied(*rules, variation)).joined();
    // The asked person must be back before the ending is chosen, or every form would end as in
    // person 3. For ház and person 4, háza + i + nk gives házaink.
    s.person = person;
    readClassDigits(s, 1);
    choosePluralEnding(s, variation);
    applyPluralBase(s);
    s.solution += u'i' + s.pluralEnding;
  } else if (kind == Possession::singular) {
    loadSuffixes(s, variation);
    buildSingular(s);
  }
}

QStringList acceptedAnswers(const PossessiveState& s, int exercise) {
  QStringList list;
  switch (possessionOf(exercise)) {
    case Possession::plural:
      list = pluralAnswers(s);
      break;
    case Possession::singular:
      list = singularAnswers(s);
      break;
    case Possession::none:
      list = QStringList{s.solution};
      break;
  }
  // Keeps the first of equal forms, so the order of the list holds.
  list.removeDuplicates();
  return list;
}

// Both sides are composed before they are compared, so a letter typed as a base letter plus a
// combining accent equals the single character. Changes only answer in the state; the counts are
// left to the caller.
bool checkAnswer(PossessiveState& s, const QString& answer, int exercise) {
  using framework::composed;
  s.answer = composed(framework::trimSpaces(answer));
  const QStringList accepted = acceptedAnswers(s, exercise);
  return std::any_of(accepted.begin(), accepted.end(),
                     [&s](const QString& form) { return composed(form) == s.answer; });
}

}  // namespace possessive
