#include "possessive/explanation.h"

#include "possessive/harmony.h"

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
    case StemChangeKind::vowelAdded:
      return StemNote::vowelAdded;
    case StemChangeKind::ownStem:
      return StemNote::ownStem;
    case StemChangeKind::none:
      break;
  }
  return StemNote::unchanged;
}

// What happens to the noun's stem, the same for every form of it: the changed stem and, where the
// change holds before some suffixes only, the stem before the others.
void describeStem(BuildChain& chain) {
  const QString& noun = chain.noun;
  const StemChangeKind change = stemChangeKind(noun);
  chain.stemNote = noteFor(change);
  chain.changedStem = changedStem(noun);
  if (change == StemChangeKind::none && lengthened(noun) != noun) {
    chain.stemNote = StemNote::lengthened;
    chain.changedStem = lengthened(noun);
  }
  if (change == StemChangeKind::finalVowelDropped) chain.otherStem = lengthened(noun);
  if (change == StemChangeKind::shortBeforeLinkingVowel ||
      change == StemChangeKind::finalVowelChanged || change == StemChangeKind::vowelAdded)
    chain.otherStem = noun;
}

bool endsInVowel(const QString& stem) {
  return !stem.isEmpty() && QStringLiteral("aáeéiíoóöőuúüű").contains(stem.back());
}

void append(QStringList& pieces, const QString& piece) {
  if (!piece.isEmpty()) pieces << piece;
}

// öcs: öcsé before most endings, öccs in the third persons of a singular possession.
BuildChain irregularChain(const Question& question, const PossessiveState& built) {
  BuildChain chain;
  chain.noun = nounOf(question);
  chain.stemNote = StemNote::irregular;
  chain.plural = question.kind == Possession::plural;
  chain.person = question.person;
  const IrregularStems stems = irregularStems(chain.noun).value_or(IrregularStems{});
  const bool thirdPerson = question.person == 3 || question.person == 6;
  chain.stem = !chain.plural && thirdPerson ? stems.thirdPerson : stems.usual;
  if (chain.plural) {
    chain.pieces = QStringList{chain.stem, QStringLiteral("i")};
    append(chain.pieces, built.pluralEnding);
  } else {
    chain.pieces = QStringList{chain.stem, built.solution.mid(chain.stem.size())};
  }
  return chain;
}

void describePlural(BuildChain& chain, const SuffixRules& rules, const PossessiveState& built,
                    const Question& question) {
  chain.harmony = harmonyNote(chain.noun, built.suffixClass, false);
  const SuffixParts base = pluralBase(rules);
  if (!base.joined().isEmpty()) {
    chain.pluralBase = built.stem + base.joined();
    chain.ownerForm = builtState(Question{question.nounIndex, 3, Possession::singular}).solution;
  }
  chain.pieces =
      QStringList{chain.pluralBase.isEmpty() ? built.stem : chain.pluralBase, QStringLiteral("i")};
  append(chain.pieces, built.pluralEnding);
}

void describeSingular(BuildChain& chain, const SuffixRules& rules, const PossessiveState& built) {
  const SuffixParts suffix = singularSuffix(rules, chain.person);
  // In the third person the vowel is the ending itself (háza, házuk), not a linking vowel.
  const bool thirdPerson = chain.person == 3 || chain.person == 6;
  if (!thirdPerson) chain.linkingVowel = suffix.vowel;
  // anya drops its final vowel before j: any + j + a has no final vowel to speak of.
  chain.endsInVowel = !rules.linkingVowel && endsInVowel(built.stem);
  chain.j = !suffix.j.isEmpty();
  // The ending tells o, e and ö apart in -tok, -tek, -tök and in the linking vowels of én and te.
  const bool threeWay = chain.person == 5 || (!chain.linkingVowel.isEmpty() && chain.person != 4);
  chain.harmony = harmonyNote(chain.noun, built.suffixClass, threeWay);
  chain.pieces = QStringList{built.stem};
  append(chain.pieces, suffix.j);
  append(chain.pieces, suffix.vowel);
  append(chain.pieces, suffix.ending);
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
  describeStem(chain);
  chain.plural = question.kind == Possession::plural;
  chain.person = question.person;
  if (chain.plural)
    describePlural(chain, *rules, built, question);
  else
    describeSingular(chain, *rules, built);
  return chain;
}

QString howIsItBuilt(const Question& question) {
  return framework::feedback::howItIsBuilt(buildChain(question));
}

}  // namespace possessive
