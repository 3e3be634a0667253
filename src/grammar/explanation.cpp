#include "grammar/explanation.h"

#include "grammar/formbuilder.h"
#include "grammar/harmony.h"

namespace grammar {

namespace {

// What happens to the noun's stem, the same for every form of it: the changed stem and, where the
// change holds before some suffixes only, the stem before the others.
void describeStem(BuildChain& chain) {
  const QString& noun = chain.noun;
  const StemChange change = ownStemChange(noun);
  chain.stemChange = change;
  chain.changedStem = changedStem(noun);
  if (change == StemChange::none && lengthened(noun) != noun) {
    chain.stemChange = StemChange::lengthened;
    chain.changedStem = lengthened(noun);
  }
  if (change == StemChange::finalVowelDropped) chain.otherStem = lengthened(noun);
  if (change == StemChange::shortBeforeLinkingVowel || change == StemChange::finalVowelChanged ||
      change == StemChange::vowelAdded)
    chain.otherStem = noun;
}

bool endsInVowel(const QString& stem) {
  return !stem.isEmpty() && isVowel(stem.back());
}

void append(QStringList& pieces, const QString& piece) {
  if (!piece.isEmpty()) pieces << piece;
}

// öcs: öcsé before most endings, öccs in the third persons of a singular possession.
BuildChain irregularChain(const Question& question, const BuilderState& built) {
  BuildChain chain;
  chain.noun = nounOf(question);
  chain.stemChange = StemChange::irregular;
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

void describePlural(BuildChain& chain, const SuffixRules& rules, const BuilderState& built,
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

void describeSingular(BuildChain& chain, const SuffixRules& rules, const BuilderState& built) {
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
  const BuilderState built = builtState(question);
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
  return howItIsBuilt(buildChain(question));
}

}  // namespace grammar
