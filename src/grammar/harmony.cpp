/*
 * Works out which vowel endings a noun takes and the reason a learner can be given for them. The
 * endings themselves come from the noun's suffix class, while a separate prediction is made from
 * its vowels, or from the last part of a listed compound. Where the two agree, the reason names
 * the rule that fits; where they differ, the noun is noted as an exception.
 */
#include "grammar/harmony.h"

#include <algorithm>
#include <array>

namespace grammar {

namespace {

struct Compound {
  const char16_t* noun;
  const char16_t* lastPart;
};

// The compounds of the nouns whose parts have vowels of different groups; in a compound the
// last part decides the endings.
constexpr std::array<Compound, 27> compounds{{
    {u"gáztűzhely", u"tűzhely"},
    {u"barátnő", u"nő"},
    {u"tanárnő", u"nő"},
    {u"titkárnő", u"nő"},
    {u"ápolónő", u"nő"},
    {u"igazgatónő", u"nő"},
    {u"íróasztal", u"asztal"},
    {u"könyvtár", u"tár"},
    {u"színház", u"ház"},
    {u"étvágy", u"vágy"},
    {u"fürdőkád", u"kád"},
    {u"vörösbor", u"bor"},
    {u"háziasszony", u"asszony"},
    {u"középiskola", u"iskola"},
    {u"motorkerékpár", u"pár"},
    {u"névnap", u"nap"},
    {u"születésnap", u"nap"},
    {u"gyógyszer", u"szer"},
    {u"narancslé", u"lé"},
    {u"buszjegy", u"jegy"},
    {u"mosógép", u"gép"},
    {u"unokatestvér", u"testvér"},
    {u"kislány", u"lány"},
    {u"fájdalomcsillapító", u"csillapító"},
    {u"lázcsillapító", u"csillapító"},
    {u"szemüveg", u"üveg"},
    {u"előszoba", u"szoba"},
}};

// Gives the vowels in lower case and in word order, repeats included, because callers count them
// and look at the last one.
QString vowelsOf(const QString& word) {
  QString vowels;
  const QString letters = word.toLower();
  for (QChar letter : letters)
    if (isVowel(letter)) vowels += letter;
  return vowels;
}

bool hasBack(const QString& vowels) {
  return std::any_of(vowels.begin(), vowels.end(), isBackVowel);
}

// Counts the neutral e, é, i and í as front too, unlike hasFrontRounded, so a noun with a and i
// has both back and front vowels here.
bool hasFront(const QString& vowels) {
  return std::any_of(vowels.begin(), vowels.end(),
                     [](QChar v) { return isNeutralVowel(v) || isFrontRoundedVowel(v); });
}

bool hasFrontRounded(const QString& vowels) {
  return std::any_of(vowels.begin(), vowels.end(), isFrontRoundedVowel);
}

// The vowels that the test keeps, each once, in the order of the word.
template <typename Keep>
QStringList distinct(const QString& vowels, Keep keep) {
  QStringList list;
  for (QChar v : vowels)
    if (keep(v) && !list.contains(QString(v))) list << QString(v);
  return list;
}

// Without threeWay the two front groups fall together as Endings::front, so a rounded and an
// unrounded group then compare as equal in sameEndings.
Endings endingsOf(VowelGroup group, bool threeWay) {
  if (group == VowelGroup::back) return Endings::back;
  if (!threeWay) return Endings::front;
  return group == VowelGroup::frontRounded ? Endings::frontRounded : Endings::frontUnrounded;
}

// A missing prediction never matches, which makes harmonyNote report an exception.
bool sameEndings(std::optional<VowelGroup> predicted, VowelGroup group, bool threeWay) {
  return predicted && endingsOf(*predicted, threeWay) == endingsOf(group, threeWay);
}

}  // namespace

// The three letter tests list lower-case, composed letters only, so a capital vowel fails them
// unless it is lowered first, as vowelsOf does.
bool isBackVowel(QChar letter) {
  return QStringLiteral("aáoóuú").contains(letter);
}

bool isNeutralVowel(QChar letter) {
  return QStringLiteral("eéií").contains(letter);
}

bool isFrontRoundedVowel(QChar letter) {
  return QStringLiteral("öőüű").contains(letter);
}

bool isVowel(QChar letter) {
  return isBackVowel(letter) || isNeutralVowel(letter) || isFrontRoundedVowel(letter);
}

// Predicts the group from the vowels alone; a word without vowels gets no prediction. Back vowels
// win over neutral ones wherever they stand: a, í gives back. With front vowels only, the last one
// decides: ü, e gives frontUnrounded.
std::optional<VowelGroup> plainGroup(const QString& word) {
  const QString vowels = vowelsOf(word);
  if (vowels.isEmpty()) return std::nullopt;
  const QChar last = vowels.back();
  if (hasBack(vowels) && hasFrontRounded(vowels)) {
    if (isBackVowel(last)) return VowelGroup::back;
    if (isFrontRoundedVowel(last)) return VowelGroup::frontRounded;
    // Back and front rounded vowels followed by a neutral last one, such as ö, a, e, point both
    // ways, so nothing is predicted.
    return std::nullopt;
  }
  if (hasBack(vowels)) return VowelGroup::back;
  return isFrontRoundedVowel(last) ? VowelGroup::frontRounded : VowelGroup::frontUnrounded;
}

QString decidingPart(const QString& noun) {
  const QString vowels = vowelsOf(noun);
  // Only a noun with both back and front vowels is looked up; for others the result is empty and
  // the whole noun decides.
  if (!hasBack(vowels) || !hasFront(vowels)) return {};
  for (const Compound& compound : compounds)
    if (noun == QStringView(compound.noun)) return QString::fromUtf16(compound.lastPart);
  return {};
}

HarmonyNote harmonyNote(const QString& noun, int suffixClass, bool threeWay) {
  HarmonyNote note;
  note.noun = noun;
  const QString vowels = vowelsOf(noun);
  note.vowelCount = static_cast<int>(vowels.size());
  note.backVowels = distinct(vowels, isBackVowel);
  note.frontVowels =
      distinct(vowels, [](QChar v) { return isNeutralVowel(v) || isFrontRoundedVowel(v); });
  note.lastVowel = vowels.isEmpty() ? QString() : QString(vowels.back());
  const std::optional<SuffixRules> rules = suffixRules(noun, suffixClass);
  // A noun without suffix rules has no class to read the group from and is treated as
  // frontUnrounded.
  const VowelGroup group = rules ? vowelGroup(rules->vowelClass) : VowelGroup::frontUnrounded;
  note.endings = endingsOf(group, threeWay);
  // This class accepts either set of endings, so there is no prediction to test and lastPart stays
  // unset.
  if (suffixClass == fotelClass) {
    note.reason = HarmonyNote::Reason::either;
    return note;
  }
  note.lastPart = decidingPart(noun);
  using Reason = HarmonyNote::Reason;
  // The order matters: a compound usually mixes vowels as well, and a noun with back and rounded
  // vowels would also pass the broader hasFront test.
  if (!note.lastPart.isEmpty())
    note.reason = Reason::compound;
  else if (hasBack(vowels) && hasFrontRounded(vowels))
    note.reason = Reason::lastVowel;
  else if (hasBack(vowels) && hasFront(vowels))
    note.reason = Reason::backBesideNeutral;
  else
    note.reason = Reason::vowels;
  const QString decides = note.lastPart.isEmpty() ? noun : note.lastPart;
  // Overrides the reason chosen above when the prediction misses the real endings. A noun whose
  // only vowel is í is predicted frontUnrounded; if its class gives back endings, it becomes an
  // exception. For könyvtár the prediction is made from tár, whose á gives back.
  if (!sameEndings(plainGroup(decides), group, threeWay)) note.reason = Reason::exception;
  return note;
}

}  // namespace grammar
