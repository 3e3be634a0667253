#include "framework/feedbacktexts.h"

#include <array>

namespace framework::feedback {

namespace {

QString lastLetter(const QString& word) {
  return word.isEmpty() ? QString() : word.right(1);
}

QString stemSentence(const BuildChain& chain) {
  const QString& noun = chain.noun;
  const QString& stem = chain.stem;
  switch (chain.stemNote) {
    case StemNote::unchanged:
      return QStringLiteral("%1: the stem stays as it is.").arg(noun);
    case StemNote::lengthened:
      return QStringLiteral("%1: the final %2 becomes %3 before a suffix (%4).")
          .arg(noun, lastLetter(noun), lastLetter(stem), stem);
    case StemNote::lastVowelDropped:
      return QStringLiteral("%1: the stem drops its last vowel before a suffix (%2).")
          .arg(noun, stem);
    case StemNote::longVowelShortened:
      return QStringLiteral("%1: the long vowel of the stem gets short before a suffix (%2).")
          .arg(noun, stem);
    case StemNote::shortBeforeLinkingVowel:
      return QStringLiteral("%1: the long vowel gets short before a linking vowel (%2).")
          .arg(noun, stem);
    case StemNote::finalVowelChanged:
      return QStringLiteral("%1: the final %2 becomes %3 before j (%4).")
          .arg(noun, lastLetter(noun), lastLetter(stem), stem);
    case StemNote::finalVowelDropped:
      return QStringLiteral("%1: the final %2 drops before j (%3).")
          .arg(noun, lastLetter(noun), stem);
    case StemNote::keptHere:
      return QStringLiteral("%1: the stem stays as it is in this form; it changes in some others.")
          .arg(noun);
    case StemNote::irregular:
      return QStringLiteral("%1: an irregular noun; here its stem is %2.").arg(noun, stem);
  }
  return {};
}

QString vowelSentence(const BuildChain& chain) {
  QString sentence = !chain.frontVowels    ? QStringLiteral("Back vowels")
                     : chain.roundedVowels ? QStringLiteral("Front rounded vowels")
                                           : QStringLiteral("Front vowels");
  if (!chain.linkingVowel.isEmpty())
    sentence += QStringLiteral(", linking vowel ") + chain.linkingVowel;
  else if (chain.endsInVowel)
    sentence += QStringLiteral(", no linking vowel after the final vowel");
  if (chain.j) sentence += QStringLiteral(", j before the ending");
  return sentence + u'.';
}

}  // namespace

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
  return QStringLiteral("%1: check the letter %2 (%3).")
      .arg(what, QString::number(slip.position), QString(slip.expected));
}

QString otherPersonLine(const QString& answer, int answerPerson, int askedPerson, Asker asker) {
  const QString who =
      asker == Asker::picture ? QStringLiteral("the picture") : QStringLiteral("the sentence");
  return QStringLiteral("%1 is the form for %2; %3 asks for %4.")
      .arg(answer, personWords(answerPerson), who, personWords(askedPerson));
}

QString otherKindLine(const QString& answer, bool answerIsPlural, Asker asker) {
  const QString who =
      asker == Asker::picture ? QStringLiteral("the question") : QStringLiteral("the sentence");
  if (answerIsPlural)
    return QStringLiteral("%1: several things owned; %2 asks for one: singular possession.")
        .arg(answer, who);
  return QStringLiteral("%1: one thing owned; %2 asks for several: plural possession.")
      .arg(answer, who);
}

QString vowelHarmonyLine(const QString& noun) {
  return QStringLiteral("Vowel harmony: the ending must match the vowels of %1.").arg(noun);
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

QString stemNotLengthenedLine(const QString& noun) {
  const QString last = lastLetter(noun);
  const QString lengthened =
      last == QStringLiteral("e") ? QStringLiteral("é") : QStringLiteral("á");
  return QStringLiteral("Stem: the final %1 of %2 becomes %3 before a suffix.")
      .arg(last, noun, lengthened);
}

QString stemChangedWronglyLine(const QString& noun) {
  return QStringLiteral("Stem: %1 keeps its stem before this ending.").arg(noun);
}

QString howItIsBuilt(const BuildChain& chain) {
  QStringList sentences{stemSentence(chain)};
  if (chain.stemNote != StemNote::irregular) sentences << vowelSentence(chain);
  const QString pieces = chain.pieces.join(QStringLiteral(" + "));
  if (chain.plural) {
    if (!chain.pluralBase.isEmpty())
      sentences << QStringLiteral("The plural possession builds on the %1 form: %2.")
                       .arg(personWords(3), chain.pluralBase);
    sentences << QStringLiteral("Plural possession, %1: %2 (i marks several things owned).")
                     .arg(personWords(chain.person), pieces);
  } else {
    sentences
        << QStringLiteral("Singular possession, %1: %2.").arg(personWords(chain.person), pieces);
  }
  return sentences.join(u' ');
}

QString alsoRightLine(const QStringList& forms) {
  if (forms.isEmpty()) return {};
  return QStringLiteral("Also right: %1.").arg(forms.join(QStringLiteral(", ")));
}

}  // namespace framework::feedback
