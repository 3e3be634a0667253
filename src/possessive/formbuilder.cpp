#include "possessive/formbuilder.h"

#include <algorithm>

#include "framework/answertext.h"
#include "possessive/subexercises.h"

namespace possessive {

namespace {

constexpr int baratRow = 12;
constexpr int ajtoRow = 32;
constexpr int viragRow = 77;
constexpr int fotelRow = 81;
constexpr int karRow = 82;
constexpr int puloverRow = 109;
constexpr int anyaRow = 164;
constexpr int apaRow = 171;
constexpr int ocsRow = 185;

// Nouns ending in i whose plural possession may also be built on the j-form (biciklijeim).
constexpr std::array<int, 5> iFinalRows{42, 129, 136, 141, 144};

enum class When { always, person3or6, singularPerson3or6, singularPerson1245 };

struct StemChange {
  const char16_t* noun;
  const char16_t* stem;
  When when;
};

constexpr std::array<StemChange, 22> stemChanges{{
    {u"ajtó", u"ajta", When::person3or6},
    {u"pohár", u"pohar", When::always},
    {u"kanál", u"kanal", When::always},
    {u"anya", u"any", When::singularPerson3or6},
    {u"apa", u"ap", When::person3or6},
    {u"nyugalom", u"nyugalm", When::always},
    {u"terem", u"term", When::always},
    {u"étterem", u"étterm", When::always},
    {u"út", u"ut", When::singularPerson1245},
    {u"híd", u"hid", When::singularPerson1245},
    {u"idő", u"ide", When::singularPerson3or6},
    {u"tükör", u"tükr", When::always},
    {u"dolog", u"dolg", When::always},
    {u"torok", u"tork", When::always},
    {u"gyomor", u"gyomr", When::always},
    {u"cukor", u"cukr", When::always},
    {u"kenyér", u"kenyer", When::always},
    {u"kéz", u"kez", When::always},
    {u"név", u"nev", When::always},
    {u"levél", u"level", When::always},
    {u"tér", u"ter", When::always},
    {u"víz", u"viz", When::always},
}};

struct SuffixRow {
  std::array<int, 3> classes;  // 0 fills unused places
  std::array<const char16_t*, 6> suffixes;
};

constexpr std::array<SuffixRow, 11> suffixRows{{
    {{11, 15, 0}, {u"om", u"od", u"a", u"unk", u"otok", u"uk"}},
    {{12, 0, 0}, {u"om", u"od", u"ja", u"unk", u"otok", u"juk"}},
    {{21, 0, 0}, {u"am", u"ad", u"a", u"unk", u"atok", u"uk"}},
    {{22, 0, 0}, {u"am", u"ad", u"ja", u"unk", u"atok", u"juk"}},
    {{13, 14, 17}, {u"m", u"d", u"ja", u"nk", u"tok", u"juk"}},
    {{31, 0, 0}, {u"em", u"ed", u"e", u"ünk", u"etek", u"ük"}},
    {{32, 0, 0}, {u"em", u"ed", u"je", u"ünk", u"etek", u"jük"}},
    {{41, 0, 0}, {u"öm", u"öd", u"e", u"ünk", u"ötök", u"ük"}},
    {{42, 0, 0}, {u"öm", u"öd", u"je", u"ünk", u"ötök", u"jük"}},
    {{33, 34, 0}, {u"m", u"d", u"je", u"nk", u"tek", u"jük"}},
    {{43, 0, 0}, {u"m", u"d", u"je", u"nk", u"tök", u"jük"}},
}};

constexpr std::array<const char16_t*, 6> ocsForms{u"öcsém",  u"öcséd",   u"öccse",
                                                  u"öcsénk", u"öcsétek", u"öccsük"};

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

bool applies(When when, const D1State& s, Possession kind) {
  switch (when) {
    case When::always:
      return true;
    case When::person3or6:
      return isPerson3or6(s.person);
    case When::singularPerson3or6:
      return kind == Possession::singular && isPerson3or6(s.person);
    case When::singularPerson1245:
      return kind == Possession::singular && !isPerson3or6(s.person) && s.person >= 1 &&
             s.person <= 6;
  }
  return false;
}

const TwoWayNoun* twoWayNoun(int row) {
  for (const TwoWayNoun& noun : twoWayPlural)
    if (noun.row == row) return &noun;
  return nullptr;
}

bool isIFinal(int row) {
  return std::find(iFinalRows.begin(), iFinalRows.end(), row) != iFinalRows.end();
}

QStringList pluralAnswers(const D1State& s) {
  const int person = s.person;
  if (s.nounIndex == fotelRow) return listOf(fotelPlural.at(person - 1));
  if (const TwoWayNoun* noun = twoWayNoun(s.nounIndex); noun && isPerson3or6(person)) {
    const auto& forms = person == 3 ? noun->person3 : noun->person6;
    return {text(forms[0]), text(forms[1])};
  }
  QStringList list{s.solution};
  // öcs also builds its plural possession on the stem of "öccse", for every person (öccseim).
  if (s.nounIndex == ocsRow) list.append(QStringLiteral("öccse") + u'i' + s.pluralEnding);
  if (isIFinal(s.nounIndex)) list.append(s.stem + s.suffixes.at(2) + u'i' + s.pluralEnding);
  return list;
}

QStringList singularAnswers(const D1State& s) {
  const int person = s.person;
  if (s.nounIndex == fotelRow) return listOf(fotelSingular.at(person - 1));
  QStringList list{s.solution};
  if (twoWayNoun(s.nounIndex) && isPerson3or6(person)) list.append(s.stem + u'j' + s.suffix);
  return list;
}

}  // namespace

void lengthenFinalVowel(D1State& s) {
  const QString noun = nounAt(s.nouns, s.nounIndex);
  s.stem = noun;
  if (noun.endsWith(u'a'))
    s.stem = noun.left(noun.size() - 1) + u'á';
  else if (noun.endsWith(u'e'))
    s.stem = noun.left(noun.size() - 1) + u'é';
}

void readClassDigits(D1State& s, int digits) {
  const int value = codeAt(s.nouns, s.nounIndex).left(digits).toInt();
  if (digits == 1) s.vowelClass = value;
  if (digits == 2) s.suffixClass = value;
}

void applyStemChange(D1State& s, int exercise) {
  const QString noun = nounAt(s.nouns, s.nounIndex);
  const Possession kind = possessionOf(exercise);
  for (const StemChange& change : stemChanges) {
    if (noun != text(change.noun)) continue;
    if (applies(change.when, s, kind)) s.stem = text(change.stem);
    return;
  }
}

void loadSuffixes(D1State& s) {
  for (const SuffixRow& row : suffixRows) {
    if (std::find(row.classes.begin(), row.classes.end(), s.suffixClass) == row.classes.end())
      continue;
    for (std::size_t person = 0; person < s.suffixes.size(); ++person)
      s.suffixes.at(person) = text(row.suffixes.at(person));
    return;
  }
}

void buildSingular(D1State& s) {
  s.suffix = s.suffixes.at(s.person - 1);
  s.solution = s.stem + s.suffix;
  if (s.nounIndex == ocsRow) s.solution = text(ocsForms.at(s.person - 1));
}

void choosePluralEnding(D1State& s) {
  switch (s.person) {
    case 1:
      s.pluralEnding = QStringLiteral("m");
      break;
    case 2:
      s.pluralEnding = QStringLiteral("d");
      break;
    case 3:
      s.pluralEnding.clear();
      break;
    case 4:
      s.pluralEnding = QStringLiteral("nk");
      break;
    case 5:
      // Back-vowel nouns take "tok"; front-vowel nouns, öcs included, take "tek".
      s.pluralEnding =
          s.vowelClass == 1 || s.vowelClass == 2 ? QStringLiteral("tok") : QStringLiteral("tek");
      break;
    case 6:
      s.pluralEnding = QStringLiteral("k");
      break;
    default:
      break;
  }
}

void applyPluralBase(D1State& s) {
  switch (s.nounIndex) {
    case baratRow:
      s.solution = QStringLiteral("baráta");
      break;
    case ajtoRow:
      s.solution = QStringLiteral("ajtó");
      break;
    case anyaRow:
      s.solution = QStringLiteral("anyá");
      break;
    case apaRow:
      s.solution = QStringLiteral("apá");
      break;
    case ocsRow:
      s.solution = QStringLiteral("öcsé");
      break;
    default:
      break;
  }
}

void buildAnswer(D1State& s, int exercise) {
  // Nothing of the previous question may leak into this one.
  s.suffixes = {};
  s.suffix.clear();
  s.pluralEnding.clear();
  s.solution.clear();

  lengthenFinalVowel(s);
  readClassDigits(s, 2);
  applyStemChange(s, exercise);
  const Possession kind = possessionOf(exercise);
  if (kind == Possession::plural) {
    // The plural possession is built on the third-person singular possession (háza: házaim).
    const int person = s.person;
    s.person = 3;
    loadSuffixes(s);
    buildSingular(s);
    const int lastDigit = s.suffixClass % 10;
    if (lastDigit == 3 || lastDigit == 4) s.solution = s.stem;  // vowel-final: autó, órá
    s.person = person;
    readClassDigits(s, 1);
    choosePluralEnding(s);
    applyPluralBase(s);
    s.solution += u'i' + s.pluralEnding;
  } else if (kind == Possession::singular) {
    loadSuffixes(s);
    buildSingular(s);
  }
  // fotel has no suffix class of its own; Solution shows the first of its accepted forms.
  if (s.nounIndex == fotelRow && kind != Possession::none)
    s.solution = acceptedAnswers(s, exercise).at(0);
}

QStringList acceptedAnswers(const D1State& s, int exercise) {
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
  list.removeDuplicates();
  return list;
}

bool checkAnswer(D1State& s, const QString& answer, int exercise) {
  using framework::composed;
  s.answer = composed(framework::trimSpaces(answer));
  const QStringList accepted = acceptedAnswers(s, exercise);
  return std::any_of(accepted.begin(), accepted.end(),
                     [&s](const QString& form) { return composed(form) == s.answer; });
}

}  // namespace possessive
