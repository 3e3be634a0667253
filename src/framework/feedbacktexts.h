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

// "Accent: check the letter 3 (á)." / "Capital letter: check the letter 1 (A)."
QString slipLine(const Slip& slip);

// What asks for the form: in exercise 1 the picture gives the person and the question the kind of
// possession; in a gap or phrase the sentence gives both.
enum class Asker { picture, sentence };

// The answer is the right form for answerPerson where askedPerson is asked.
QString otherPersonLine(const QString& answer, int answerPerson, int askedPerson, Asker asker);
// The answer is the right form of the other kind of possession: one thing owned where several
// are asked (answerIsPlural false), or the reverse.
QString otherKindLine(const QString& answer, bool answerIsPlural, Asker asker);

// A rule of exercise 1 left out or applied wrongly; noun is the noun of the question.
QString vowelHarmonyLine(const QString& noun);
QString linkingVowelMissingLine(const QString& noun);
QString linkingVowelExtraLine(const QString& noun);
QString linkingVowelOtherLine(const QString& noun);
QString jMissingLine(const QString& noun);
QString jExtraLine(const QString& noun);
QString stemNotChangedLine(const QString& noun);
QString stemNotLengthenedLine(const QString& noun);
QString stemChangedWronglyLine(const QString& noun);

// What happens to a noun's stem in one form.
enum class StemNote {
  unchanged,                // ház
  lengthened,               // óra: órá
  lastVowelDropped,         // dolog: dolg
  longVowelShortened,       // kéz: kez
  shortBeforeLinkingVowel,  // út: ut before a linking vowel
  finalVowelChanged,        // ajtó: ajta before j
  finalVowelDropped,        // anya: any before j
  keptHere,                 // the noun changes its stem, but not in this form
  irregular,                // öcs
};

// The parts of "How is it built?" for one question of exercise 1.
struct BuildChain {
  QString noun;
  StemNote stemNote = StemNote::unchanged;
  QString stem;  // the stem that this form is built on
  bool frontVowels = false;
  bool roundedVowels = false;
  QString linkingVowel;  // empty when the form takes none
  bool endsInVowel = false;
  bool j = false;
  bool plural = false;
  QString pluralBase;  // the third-person form that a plural possession builds on; may be empty
  int person = 1;
  QStringList pieces;  // stem, j and vowel, or the plural base and the marker i; then the ending
};

// "dolog: the stem drops its last vowel before a suffix (dolg). Back vowels, linking vowel a.
// The plural possession builds on the ő (his/her) form: dolga. Plural possession, én (my):
// dolga + i + m (i marks several things owned)." The pieces stay apart: joining them is the
// learner's part, and the Solution shows the form.
QString howItIsBuilt(const BuildChain& chain);

// "Also right: bicikliim." The empty text when there is nothing else.
QString alsoRightLine(const QStringList& forms);

}  // namespace framework::feedback
