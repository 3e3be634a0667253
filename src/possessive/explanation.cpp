#include "possessive/explanation.h"

namespace possessive {

namespace {

using framework::feedback::BuildChain;
using framework::feedback::StemNote;

// The noun with a final a or e lengthened, as the first step of the build makes it.
QString lengthened(const QString& noun) {
  if (noun.endsWith(u'a')) return noun.left(noun.size() - 1) + u'á';
  if (noun.endsWith(u'e')) return noun.left(noun.size() - 1) + u'é';
  return noun;
}

StemNote noteFor(StemChangeKind kind) {
  switch (kind) {
    case StemChangeKind::lastVowelDropped:
      return StemNote::lastVowelDropped;
    case StemChangeKind::longVowelShortened:
      return StemNote::longVowelShortened;
    case StemChangeKind::shortBeforeLinkingVowel:
      return StemNote::shortBeforeLinkingVowel;
    case StemChangeKind::finalVowelChanged:
      return StemNote::finalVowelChanged;
    case StemChangeKind::finalVowelDropped:
      return StemNote::finalVowelDropped;
    case StemChangeKind::none:
      break;
  }
  return StemNote::unchanged;
}

StemNote stemNoteOf(const QString& noun, const QString& stem) {
  const StemChangeKind change = stemChangeKind(noun);
  if (stem != lengthened(noun)) return noteFor(change);
  if (stem != noun) return StemNote::lengthened;
  return change == StemChangeKind::none ? StemNote::unchanged : StemNote::keptHere;
}

void append(QStringList& pieces, const QString& piece) {
  if (!piece.isEmpty()) pieces << piece;
}

// öcs: öcsé before most endings, öccs in the third person of a singular possession.
BuildChain irregularChain(const Question& question, const PossessiveState& built) {
  BuildChain chain;
  chain.noun = nounOf(question);
  chain.stemNote = StemNote::irregular;
  chain.plural = question.kind == Possession::plural;
  chain.person = question.person;
  if (chain.plural) {
    chain.stem = QStringLiteral("öcsé");
    chain.pieces = QStringList{chain.stem, QStringLiteral("i")};
    append(chain.pieces, built.pluralEnding);
  } else {
    const QString& form = built.solution;
    chain.stem =
        form.startsWith(QStringLiteral("öcsé")) ? QStringLiteral("öcsé") : QStringLiteral("öccs");
    chain.pieces = QStringList{chain.stem, form.mid(chain.stem.size())};
  }
  return chain;
}

}  // namespace

BuildChain buildChain(const Question& question) {
  const PossessiveState built = builtState(question);
  const QString noun = nounOf(question);
  const std::optional<SuffixRules> rules = suffixRules(noun, built.suffixClass);
  if (!rules) return irregularChain(question, built);

  BuildChain chain;
  chain.noun = noun;
  chain.stem = built.stem;
  chain.stemNote = stemNoteOf(noun, built.stem);
  const VowelGroup group = vowelGroup(rules->vowelClass);
  chain.frontVowels = group != VowelGroup::back;
  chain.roundedVowels = group == VowelGroup::frontRounded;
  chain.endsInVowel = !rules->linkingVowel;
  chain.plural = question.kind == Possession::plural;
  chain.person = question.person;
  if (chain.plural) {
    const SuffixParts base = pluralBase(*rules);
    chain.linkingVowel = base.vowel;
    chain.j = !base.j.isEmpty();
    if (!base.joined().isEmpty()) chain.pluralBase = built.stem + base.joined();
    chain.pieces = QStringList{chain.pluralBase.isEmpty() ? built.stem : chain.pluralBase,
                               QStringLiteral("i")};
    append(chain.pieces, built.pluralEnding);
  } else {
    const SuffixParts suffix = singularSuffix(*rules, question.person);
    // In the third person the vowel is the ending itself (háza, házuk), not a linking vowel.
    const bool thirdPerson = question.person == 3 || question.person == 6;
    if (!thirdPerson) chain.linkingVowel = suffix.vowel;
    chain.j = !suffix.j.isEmpty();
    chain.pieces = QStringList{built.stem};
    append(chain.pieces, suffix.j);
    append(chain.pieces, suffix.vowel);
    append(chain.pieces, suffix.ending);
  }
  return chain;
}

QString howIsItBuilt(const Question& question) {
  return framework::feedback::howItIsBuilt(buildChain(question));
}

}  // namespace possessive
