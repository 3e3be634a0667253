#pragma once

#include <QString>
#include <QStringList>

#include "framework/slips.h"

// Every sentence that tells the learner what kind of mistake an answer is, how a form is built and
// what else is right. The callers work out the parts; the wording lives here alone. A mistake line
// never spells the right form: the Solution does that.
namespace framework::feedback {

// The possessor person 1 to 6 as the learner meets it: "én (my)", "te (your)"...
QString personWords(int person);

// "Accent in hazam: a → á." / "Capital letter in az: a → A." / "Accent in anyam: the second
// a → á." The word is the learner's own, in a phrase as in a single word.
QString slipLine(const Slip& slip);

// What asks for the form: in exercise 1 the picture gives the person and the question the kind of
// possession; in a gap or phrase the sentence gives both.
enum class Asker { picture, sentence };

// The answer is the right form for answerPerson where askedPerson is asked.
QString otherPersonLine(const QString& answer, int answerPerson, int askedPerson, Asker asker);
// The answer is the right form of the other kind of possession: one thing owned where several
// are asked (answerIsPlural false), or the reverse.
QString otherKindLine(const QString& answer, bool answerIsPlural, Asker asker);

// The endings that vowel harmony gives a noun, as finely as a form tells them apart: three ways
// where an ending has o, e or ö (the linking vowels, -tok, -tek, -tök), two ways elsewhere.
enum class Endings { back, front, frontUnrounded, frontRounded };

// What decides the endings of a noun by vowel harmony. Vowels are listed in the order of the
// noun, each once; i, í, e and é are the neutral ones.
struct HarmonyNote {
  enum class Reason {
    vowels,             // its vowels are all back or all front: ház, kert, tükör
    backBesideNeutral,  // back vowels beside neutral ones, which do not count: taxi
    lastVowel,          // back and front rounded vowels: the last one decides (sofőr)
    compound,           // a compound whose parts differ: its last part decides (születésnap)
    exception,          // the noun takes other endings than its vowels give (híd, könyv)
    either,             // back and front endings are both right; the form takes back ones (fotel)
  };
  Reason reason = Reason::vowels;
  QString noun;
  Endings endings = Endings::back;  // the endings the form takes
  QString lastPart;                 // for compound
  QStringList backVowels;
  QStringList frontVowels;
  QString lastVowel;
  int vowelCount = 0;  // vowels of the noun, repeats counted
};

// "ház has a back vowel, so it takes back endings." / "In the compound születésnap the last part,
// nap, decides: nap takes back endings." / "híd takes back endings although its vowel, í, is
// front: an exception."
QString harmonySentence(const HarmonyNote& note);

// A rule of exercise 1 left out or applied wrongly; noun is the noun of the question. The plural
// lines speak of the i that marks several things owned.
QString vowelHarmonyLine(const HarmonyNote& note);
QString pluralTekLine();
QString linkingVowelMissingLine(const QString& noun);
QString linkingVowelExtraLine(const QString& noun);
QString pluralLinkingVowelMissingLine(const QString& noun);
QString pluralLinkingVowelExtraLine(const QString& noun);
QString linkingVowelOtherLine(const QString& noun);
QString jMissingLine(const QString& noun);
QString jExtraLine(const QString& noun);
QString stemNotChangedLine(const QString& noun);
QString stemNotLengthenedLine(const QString& noun);
QString stemChangedWronglyLine(const QString& noun);

// What happens to a noun's stem in its possessive forms, told once for all of them.
enum class StemNote {
  unchanged,                // ház
  lengthened,               // óra: órá
  lastVowelDropped,         // dolog: dolg
  longVowelShortened,       // kéz: kez
  shortBeforeLinkingVowel,  // út: ut before a linking vowel, út before j
  finalVowelChanged,        // ajtó: ajta before j, ajtó before the other suffixes
  finalVowelDropped,        // anya: any before j, anyá before the other suffixes
  vowelAdded,               // báty: báty before j, bátyá before the other suffixes
  ownStem,                  // fiú: fi
  irregular,                // öcs: told for the one form
};

// The parts of "How is it built?" for one question of exercise 1.
struct BuildChain {
  QString noun;
  StemNote stemNote = StemNote::unchanged;
  QString stem;          // the stem that this form is built on
  QString changedStem;   // the stem that the noun's change gives (dolg, ut, any, órá)
  QString otherStem;     // where the change holds before some suffixes: the stem before the others
  HarmonyNote harmony;   // what decides the endings, as finely as this form tells them apart
  QString linkingVowel;  // empty when the form takes none
  bool endsInVowel = false;
  bool j = false;  // a j comes before the ending (singular possession)
  bool plural = false;
  QString pluralBase;  // what a plural possession builds on (háza, baráta, taxija); may be empty
  QString ownerForm;   // the ő (his/her) form that the chain names; empty when it names none
  int person = 1;
  QStringList pieces;  // stem, j and vowel, or the plural base and the marker i; then the ending
};

// "dolog: the vowel of the last syllable drops before every possessive suffix (dolg). dolog has
// back vowels, so it takes back endings. The plural possession builds on the ő (his/her) form:
// dolga. Plural possession, mi (our): dolga + i + nk (i marks several things owned)." The pieces
// stay apart: joining them is the learner's part, and the Solution shows the form.
QString howItIsBuilt(const BuildChain& chain);

// "Also right: bicikliim." The empty text when there is nothing else.
QString alsoRightLine(const QStringList& forms);

}  // namespace framework::feedback
