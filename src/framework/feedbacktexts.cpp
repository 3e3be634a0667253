/*
 * Turns the findings about a learner's answer, and about how a Hungarian possessive form is made,
 * into English sentences. The functions decide nothing about the answer: they pick a wording from
 * the enum values and counts in Slip, HarmonyNote and BuildChain, and keep no state between calls.
 * harmonySentence is the shared piece, used both by the mistake line vowelHarmonyLine and by
 * howItIsBuilt, which strings stem, harmony, linking vowel or plural base, and pieces into one
 * paragraph. Several helpers return an empty text for "nothing to say", and the code that joins
 * sentences tests for it.
 */
#include "framework/feedbacktexts.h"

#include <algorithm>
#include <array>

namespace framework::feedback {

namespace {

// "first", "second"... "tenth", then "11th", "21st".
QString ordinal(int number) {
  static const std::array<const char*, 10> words{"first", "second",  "third",  "fourth", "fifth",
                                                 "sixth", "seventh", "eighth", "ninth",  "tenth"};
  // The words cover 1 to 10 and start at index 0, hence number - 1.
  if (number >= 1 && number <= 10) return QLatin1String(words.at(std::size_t(number - 1)));
  // 11, 12 and 13 take "th" despite their last digit, so the last two digits are tested first: 112
  // gives lastTwo 12 and "112th", while 21 gives lastTwo 21, last 1 and "21st".
  const int lastTwo = number % 100;
  const int last = number % 10;
  const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                       : last == 1                    ? "st"
                       : last == 2                    ? "nd"
                       : last == 3                    ? "rd"
                                                      : "th";
  return QString::number(number) + QLatin1String(suffix);
}

// Takes one UTF-16 unit, which is a whole letter only while accented vowels are stored precomposed
// (é as one character).
QString lastLetter(const QString& word) {
  return word.isEmpty() ? QString() : word.right(1);
}

// The first letter where the two words differ, in each of them (pohár, pohar: á, a).
std::pair<QString, QString> firstDifference(const QString& word, const QString& other) {
  // Compares position by position up to the shorter length, so kéz and kez give é and e. Words
  // that are equal, or of which one is the start of the other, give two empty strings.
  for (qsizetype i = 0; i < std::min(word.size(), other.size()); ++i)
    if (word.at(i) != other.at(i)) return {QString(word.at(i)), QString(other.at(i))};
  return {};
}

// Wording for each kind of stem change. The arg() call with several arguments fills all markers in
// one pass, so a marker used twice, such as %2 in finalVowelChanged, gets the same text in both
// places.
QString stemSentence(const BuildChain& chain) {
  const QString& noun = chain.noun;
  const QString& changed = chain.changedStem;
  switch (chain.stemNote) {
    case StemNote::unchanged:
      return QStringLiteral("%1: the stem stays as it is.").arg(noun);
    case StemNote::lengthened:
      return QStringLiteral("%1: the final %2 becomes %3 before every possessive suffix (%4).")
          .arg(noun, lastLetter(noun), lastLetter(changed), changed);
    case StemNote::lastVowelDropped:
      return QStringLiteral(
                 "%1: the vowel of the last syllable drops before every possessive suffix (%2).")
          .arg(noun, changed);
    case StemNote::longVowelShortened: {
      const auto [longVowel, shortVowel] = firstDifference(noun, changed);
      return QStringLiteral("%1: the long %2 becomes %3 before every possessive suffix (%4).")
          .arg(noun, longVowel, shortVowel, changed);
    }
    // út with the changed stem ut gives ú and u: "the long ú becomes u before a linking vowel (ut)
    // and stays long before j."
    case StemNote::shortBeforeLinkingVowel: {
      const auto [longVowel, shortVowel] = firstDifference(noun, changed);
      return QStringLiteral(
                 "%1: the long %2 becomes %3 before a linking vowel (%4) and stays long before j.")
          .arg(noun, longVowel, shortVowel, changed);
    }
    case StemNote::finalVowelChanged:
      return QStringLiteral(
                 "%1: the final %2 becomes %3 before j (%4) and stays %2 before the other "
                 "possessive suffixes.")
          .arg(noun, lastLetter(noun), lastLetter(changed), changed);
    // The one case that needs both stems: changedStem is the stem before j and otherStem the one
    // before the rest. For anya they are any and anyá, so the final a drops before j and becomes á
    // elsewhere.
    case StemNote::finalVowelDropped:
      return QStringLiteral(
                 "%1: the final %2 drops before j (%3) and becomes %4 before the other possessive "
                 "suffixes (%5).")
          .arg(noun, lastLetter(noun), changed, lastLetter(chain.otherStem), chain.otherStem);
    // Here changedStem is the stem used where there is no j (bátyá), the reverse of
    // finalVowelDropped, where it is the stem before j.
    case StemNote::vowelAdded:
      return QStringLiteral(
                 "%1: the stem stays as it is before j and becomes %2 before the other possessive "
                 "suffixes.")
          .arg(noun, changed);
    case StemNote::ownStem:
      return QStringLiteral("%1: the possessive suffixes follow the stem %2.").arg(noun, changed);
    // Uses stem, the one of this form, instead of changedStem, because an irregular noun has no
    // single change that holds for its other forms.
    case StemNote::irregular:
      return QStringLiteral("%1: an irregular noun; here its stem is %2.").arg(noun, chain.stem);
  }
  return {};
}

// "a", "a and o", "e, é and i".
QString listed(const QStringList& items) {
  // value(0) gives an empty string for an empty list, where first() would need an item.
  if (items.size() <= 1) return items.value(0);
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" and ") + items.last();
}

QString endingsName(Endings endings) {
  switch (endings) {
    case Endings::back:
      return QStringLiteral("back endings");
    case Endings::front:
      return QStringLiteral("front endings");
    case Endings::frontUnrounded:
      return QStringLiteral("front unrounded endings");
    case Endings::frontRounded:
      return QStringLiteral("front rounded endings");
  }
  return {};
}

// Expects one small letter, since the search is case-sensitive. An empty string also counts as
// rounded, because contains() finds it in every text, so the caller must have a vowel to pass.
bool isRounded(const QString& vowel) {
  return QStringLiteral("öőüű").contains(vowel);
}

// ház, kert, tükör: the plain rule.
QString vowelsSentence(const HarmonyNote& note) {
  const QString endings = endingsName(note.endings);
  // vowelCount counts repeats while the vowel lists hold each vowel once, so only the count can
  // tell "a vowel" from "vowels": a noun with a twice has one entry in backVowels but needs the
  // plural.
  const bool one = note.vowelCount == 1;
  if (note.endings == Endings::back || note.endings == Endings::front) {
    const QString group =
        note.endings == Endings::back ? QStringLiteral("back") : QStringLiteral("front");
    return (one ? QStringLiteral("%1 has a %2 vowel, so it takes %3.")
                : QStringLiteral("%1 has %2 vowels, so it takes %3."))
        .arg(note.noun, group, endings);
  }
  // From here the endings are told apart three ways, so the sentence must also account for
  // rounding.
  const bool rounded = note.endings == Endings::frontRounded;
  const QString roundness = rounded ? QStringLiteral("rounded") : QStringLiteral("unrounded");
  // When the front vowels agree with the endings in rounding, naming the group is enough: tükör
  // has ü and ö, both rounded. With füzet and unrounded endings, ü differs from e, so the sentence
  // below names the last vowel, e, as the one that decides.
  const bool allAlike =
      std::all_of(note.frontVowels.begin(), note.frontVowels.end(),
                  [rounded](const QString& v) { return isRounded(v) == rounded; });
  if (allAlike)
    return (one ? QStringLiteral("%1 has a front %2 vowel, so it takes %3.")
                : QStringLiteral("%1 has front %2 vowels, so it takes %3."))
        .arg(note.noun, roundness, endings);
  return QStringLiteral("%1 has front vowels; the last one, %2, is %3, so it takes %4.")
      .arg(note.noun, note.lastVowel, roundness, endings);
}

// A clause without capital or full stop, for use after a colon: taxi gives "its back vowel a
// decides, since i is neutral". Both vowel lists need at least one entry, or the clause has a gap.
QString neutralClause(const HarmonyNote& note) {
  const QString back =
      note.backVowels.size() == 1
          ? QStringLiteral("its back vowel %1 decides").arg(note.backVowels.first())
          : QStringLiteral("its back vowels %1 decide").arg(listed(note.backVowels));
  return QStringLiteral("%1, since %2 %3 neutral")
      .arg(back, listed(note.frontVowels),
           note.frontVowels.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// The order of the tests matters. Back endings are explained by front vowels (híd); after that the
// endings are front, so a back vowel is the contradiction to name; with no back vowel left, only
// rounding can be the surprise, as with könyv, whose ö is rounded while its endings are unrounded.
QString exceptionSentence(const HarmonyNote& note) {
  const QString endings = endingsName(note.endings);
  if (note.endings == Endings::back)
    return (note.frontVowels.size() == 1
                ? QStringLiteral("%1 takes %2 although its vowel, %3, is front: an exception.")
                : QStringLiteral("%1 takes %2 although its vowels, %3, are front: an exception."))
        .arg(note.noun, endings, listed(note.frontVowels));
  if (!note.backVowels.isEmpty())
    return (note.backVowels.size() == 1
                ? QStringLiteral("%1 takes %2 although it has the back vowel %3: an exception.")
                : QStringLiteral("%1 takes %2 although it has the back vowels %3: an exception."))
        .arg(note.noun, endings, listed(note.backVowels));
  const QString which =
      note.vowelCount == 1 ? QStringLiteral("its vowel") : QStringLiteral("its last vowel");
  return QStringLiteral("%1 takes %2 although %3, %4, is %5: an exception.")
      .arg(note.noun, endings, which, note.lastVowel,
           isRounded(note.lastVowel) ? QStringLiteral("rounded") : QStringLiteral("unrounded"));
}

// Builds the sentence from fragments, so either may come first and the capital is set at the end.
// For óra with j it gives "No linking vowel after the final vowel; a j comes before the ending."
QString linkingSentence(const BuildChain& chain) {
  QStringList parts;
  if (!chain.linkingVowel.isEmpty())
    parts << QStringLiteral("linking vowel %1").arg(chain.linkingVowel);
  else if (chain.endsInVowel)
    parts << QStringLiteral("no linking vowel after the final vowel");
  if (chain.j) parts << QStringLiteral("a j comes before the ending");
  // Besides leaving out an empty sentence, this keeps the later access to character 0 within the
  // text.
  if (parts.isEmpty()) return {};
  QString sentence = parts.join(QStringLiteral("; ")) + u'.';
  sentence[0] = sentence.at(0).toUpper();
  return sentence;
}

// The plural base is either the his/her form itself (dolga) or that form less its j: for barát the
// base baráta differs from the owner form barátja, and the second wording shows both.
QString pluralBaseSentence(const BuildChain& chain) {
  if (chain.pluralBase.isEmpty()) return {};
  if (chain.pluralBase == chain.ownerForm)
    return QStringLiteral("The plural possession builds on the %1 form: %2.")
        .arg(personWords(3), chain.pluralBase);
  return QStringLiteral("The plural possession builds on %1: the %2 form, %3, without its j.")
      .arg(chain.pluralBase, personWords(3), chain.ownerForm);
}

}  // namespace

// Persons outside 1 to 6 give an empty string, which also keeps the index inside the array.
QString personWords(int person) {
  static const std::array<QString, 6> words{
      QStringLiteral("én (my)"),           QStringLiteral("te (your)"),
      QStringLiteral("ő (his/her)"),       QStringLiteral("mi (our)"),
      QStringLiteral("ti (your, plural)"), QStringLiteral("ők (their)")};
  if (person < 1 || person > 6) return {};
  return words.at(static_cast<std::size_t>(person - 1));
}

QString slipLine(const Slip& slip) {
  const QString what =
      slip.kind == Slip::Kind::accent ? QStringLiteral("Accent") : QStringLiteral("Capital letter");
  // The ordinal is added only when the letter occurs more than once, as the bare letter would not
  // show which one is meant.
  const QString letter =
      slip.occurrences > 1
          ? QStringLiteral("the %1 %2").arg(ordinal(slip.occurrence), QString(slip.given))
          : QString(slip.given);
  return QStringLiteral("%1 in %2: %3 → %4.").arg(what, slip.word, letter, QString(slip.expected));
}

QString otherPersonLine(const QString& answer, int answerPerson, int askedPerson, Asker asker) {
  const QString who =
      asker == Asker::picture ? QStringLiteral("the picture") : QStringLiteral("the sentence");
  return QStringLiteral("%1 is the form for %2; %3 asks for %4.")
      .arg(answer, personWords(answerPerson), who, personWords(askedPerson));
}

// answerIsPlural describes what the learner wrote, so the kind asked for is the opposite one.
QString otherKindLine(const QString& answer, bool answerIsPlural, Asker asker) {
  const QString who =
      asker == Asker::picture ? QStringLiteral("the question") : QStringLiteral("the sentence");
  if (answerIsPlural)
    return QStringLiteral("%1: several things owned; %2 asks for one: singular possession.")
        .arg(answer, who);
  return QStringLiteral("%1: one thing owned; %2 asks for several: plural possession.")
      .arg(answer, who);
}

QString harmonySentence(const HarmonyNote& note) {
  switch (note.reason) {
    case HarmonyNote::Reason::vowels:
      return vowelsSentence(note);
    case HarmonyNote::Reason::backBesideNeutral:
      return QStringLiteral("%1 takes %2: %3.")
          .arg(note.noun, endingsName(note.endings), neutralClause(note));
    case HarmonyNote::Reason::lastVowel:
      return QStringLiteral(
                 "%1 has back and front rounded vowels; the last one, %2, decides, so it takes %3.")
          .arg(note.noun, note.lastVowel, endingsName(note.endings));
    // The reason is told about lastPart and not the whole noun, so %2 stands twice: "nap, decides:
    // nap takes back endings".
    case HarmonyNote::Reason::compound:
      return QStringLiteral("In the compound %1 the last part, %2, decides: %2 takes %3.")
          .arg(note.noun, note.lastPart, endingsName(note.endings));
    case HarmonyNote::Reason::exception:
      return exceptionSentence(note);
    // Same clause as backBesideNeutral, with the front endings then allowed as well. endings must
    // hold the back ones, which the clause about the back vowel explains.
    case HarmonyNote::Reason::either:
      return QStringLiteral("%1 takes %2: %3; front endings are right too.")
          .arg(note.noun, endingsName(note.endings), neutralClause(note));
  }
  return {};
}

QString vowelHarmonyLine(const HarmonyNote& note) {
  QString sentence = harmonySentence(note);
  // After the colon the sentence goes on in small letters ("in the compound barátnő").
  if (!sentence.isEmpty()) sentence[0] = sentence.at(0).toLower();
  return QStringLiteral("Vowel harmony: ") + sentence;
}

// Needs no noun: the i of the plural stands right before the ending, so the rule reads the same
// for each one.
QString pluralTekLine() {
  return QStringLiteral("Vowel harmony: after the i of the plural the ending is tek, not tök.");
}

QString linkingVowelMissingLine(const QString& noun) {
  return QStringLiteral(
             "Linking vowel: %1 ends in a consonant, so a linking vowel comes before the ending.")
      .arg(noun);
}

QString linkingVowelExtraLine(const QString& noun) {
  return QStringLiteral(
             "Linking vowel: %1 ends in a vowel, so no linking vowel comes before the ending.")
      .arg(noun);
}

QString pluralLinkingVowelMissingLine(const QString& noun) {
  return QStringLiteral(
             "Linking vowel: %1 ends in a consonant, so a vowel comes between it and the i of the "
             "plural.")
      .arg(noun);
}

QString pluralLinkingVowelExtraLine(const QString& noun) {
  return QStringLiteral(
             "Linking vowel: %1 ends in a vowel, so the i of the plural follows it directly.")
      .arg(noun);
}

// Names the pair o and a without saying which is right, so the learner still has to choose.
QString linkingVowelOtherLine(const QString& noun) {
  return QStringLiteral("Linking vowel: %1 takes the other one of o and a.").arg(noun);
}

QString jMissingLine(const QString& noun) {
  return QStringLiteral("-j-: %1 takes j before this ending.").arg(noun);
}

QString jExtraLine(const QString& noun) {
  return QStringLiteral("-j-: %1 takes no j before this ending.").arg(noun);
}

QString stemNotChangedLine(const QString& noun) {
  return QStringLiteral("Stem: %1 changes its stem before this ending.").arg(noun);
}

// Fits nouns that end in a or e. Only e is tested, and whatever else the noun ends in is told as
// á: óra gives "the final a of óra becomes á".
QString stemNotLengthenedLine(const QString& noun) {
  const QString last = lastLetter(noun);
  const QString lengthened =
      last == QStringLiteral("e") ? QStringLiteral("é") : QStringLiteral("á");
  return QStringLiteral("Stem: the final %1 of %2 becomes %3 before this ending.")
      .arg(last, noun, lengthened);
}

QString stemChangedWronglyLine(const QString& noun) {
  return QStringLiteral("Stem: %1 keeps its stem before this ending.").arg(noun);
}

// For ház, person 1, singular, with the pieces ház, a and m, the result ends in "Linking vowel a.
// Singular possession, én (my): ház + a + m." The order runs from stem to endings to the assembled
// pieces, each sentence relying on the one before.
QString howItIsBuilt(const BuildChain& chain) {
  QStringList sentences{stemSentence(chain)};
  // An irregular noun is told for its one form only, so the general harmony rule is left out.
  if (chain.stemNote != StemNote::irregular) sentences << harmonySentence(chain.harmony);
  const QString pieces = chain.pieces.join(QStringLiteral(" + "));
  if (chain.plural) {
    if (const QString base = pluralBaseSentence(chain); !base.isEmpty()) sentences << base;
    // Only the your (plural) ending has a tek/tök choice. A noun with a rounded front vowel, such
    // as tükör, would suggest tök, so the note is added just for those; the plural i before the
    // ending makes it tek.
    if (chain.person == 5 && chain.harmony.endings == Endings::front &&
        std::any_of(chain.harmony.frontVowels.begin(), chain.harmony.frontVowels.end(), isRounded))
      sentences << QStringLiteral("After the i of the plural the ending is tek, not tök.");
    sentences << QStringLiteral("Plural possession, %1: %2 (i marks several things owned).")
                     .arg(personWords(chain.person), pieces);
  } else {
    if (const QString linking = linkingSentence(chain); !linking.isEmpty()) sentences << linking;
    sentences
        << QStringLiteral("Singular possession, %1: %2.").arg(personWords(chain.person), pieces);
  }
  return sentences.join(u' ');
}

QString alsoRightLine(const QStringList& forms) {
  // Without this an empty list would give "Also right: ." instead of nothing.
  if (forms.isEmpty()) return {};
  return QStringLiteral("Also right: %1.").arg(forms.join(QStringLiteral(", ")));
}

}  // namespace framework::feedback
