#include "grammar/mistakes.h"

#include <algorithm>

#include "grammar/answertext.h"
#include "grammar/feedbacktexts.h"
#include "grammar/harmony.h"

namespace grammar {

namespace {

using Stem = RuleVariation::Stem;

struct Variant {
  RuleVariation variation;
  RuleSlip rule;
};

// The variations of the build, one rule each, in the order of MistakeKind.
std::vector<Variant> variantsOf(const Question& question, const SuffixRules& rules) {
  std::vector<Variant> variants;
  for (Stem stem : {Stem::notLengthened, Stem::notChanged, Stem::alwaysChanged, Stem::bareNoun}) {
    RuleVariation variation;
    variation.stem = stem;
    const RuleSlip rule = stem == Stem::notLengthened   ? RuleSlip::stemNotLengthened
                          : stem == Stem::alwaysChanged ? RuleSlip::stemChangedWrongly
                                                        : RuleSlip::stemNotChanged;
    variants.push_back({variation, rule});
  }
  RuleVariation flipLinking;
  flipLinking.flipLinkingVowel = true;
  variants.push_back({flipLinking, rules.linkingVowel ? RuleSlip::linkingVowelMissing
                                                      : RuleSlip::linkingVowelExtra});
  if (vowelGroup(rules.vowelClass) == VowelGroup::back) {
    RuleVariation otherBack;
    otherBack.vowelClass = rules.vowelClass == 1 ? 2 : 1;
    variants.push_back({otherBack, RuleSlip::linkingVowelOther});
  }
  RuleVariation flipJ;
  flipJ.flipJ = true;
  const bool takesJ = question.kind == Possession::plural ? rules.jPlural : rules.jSingular;
  variants.push_back({flipJ, takesJ ? RuleSlip::jMissing : RuleSlip::jExtra});
  // Vowel harmony: the vowels of the suffix from another group, and the vowel of -tok, -tek,
  // -tök alone from another class (házatök, tükrötok), even where an accent mark parts them.
  for (int vowelClass = 0; vowelClass <= lastVowelClass; ++vowelClass) {
    if (vowelClass != 0 && vowelGroup(vowelClass) == vowelGroup(rules.vowelClass)) continue;
    for (int endingClass : {0, 1, 3, 4}) {
      if (vowelClass == 0 && endingClass == 0) continue;
      RuleVariation harmony;
      harmony.vowelClass = vowelClass;
      harmony.endingVowelClass = endingClass;
      variants.push_back({harmony, RuleSlip::vowelHarmony});
    }
  }
  return variants;
}

// The person whose accepted answers of the same kind hold the answer, if another than asked.
std::optional<int> otherPersonOf(const Question& question, const QString& answer) {
  for (int person = 1; person <= 6; ++person) {
    if (person == question.person) continue;
    if (isAccepted(answer, acceptedAnswers(Question{question.nounIndex, person, question.kind})))
      return person;
  }
  return std::nullopt;
}

// The harmony line as finely as the asked form tells the endings apart: o, e and ö in the
// linking vowels of én and te and in -tok, -tek, -tök of a singular possession; back and front
// elsewhere. After the plural marker, every front noun takes -tek.
QString harmonyLine(const Question& question, const QString& answer) {
  const BuilderState built = builtState(question);
  const QString noun = nounOf(question);
  const std::optional<SuffixRules> rules = suffixRules(noun, built.suffixClass);
  const bool front = rules && vowelGroup(rules->vowelClass) != VowelGroup::back;
  const bool plural = question.kind == Possession::plural;
  if (plural && front && question.person == 5 && answer.endsWith(QStringLiteral("tök")))
    return pluralTekLine();
  const bool linking = rules && rules->linkingVowel && question.person <= 2;
  const bool threeWay = !plural && (question.person == 5 || linking);
  return vowelHarmonyLine(harmonyNote(noun, built.suffixClass, threeWay));
}

// The answer as the right form of another person or of the other kind, or as a form that one
// changed rule builds; none when no such form is the answer.
std::optional<Mistake> formMistake(const Question& question, const QString& given) {
  Mistake mistake;
  mistake.answer = given;
  if (const std::optional<int> person = otherPersonOf(question, given)) {
    mistake.kind = MistakeKind::otherPerson;
    mistake.answerPerson = *person;
    return mistake;
  }
  const Question other{question.nounIndex, question.person, otherKind(question.kind)};
  if (isAccepted(given, acceptedAnswers(other))) {
    mistake.kind = MistakeKind::otherKind;
    return mistake;
  }
  for (const WrongForm& wrong : ruleWrongForms(question)) {
    if (wrong.form != given) continue;
    mistake.kind = kindOf(wrong.rule);
    mistake.rule = wrong.rule;
    return mistake;
  }
  return std::nullopt;
}

// What ruleWrongForms gives, built anew.
std::vector<WrongForm> buildRuleWrongForms(const Question& question) {
  const BuilderState right = builtState(question);
  const std::optional<SuffixRules> rules = suffixRules(nounOf(question), right.suffixClass);
  if (!rules) return {};
  // The bare noun is what the answer box holds before the learner answers: no rule is at work.
  QStringList seen = acceptedAnswers(right, question.kind);
  seen << nounOf(question);
  std::vector<WrongForm> forms;
  for (const Variant& variant : variantsOf(question, *rules)) {
    const QString form = composed(builtState(question, variant.variation).solution);
    if (isAccepted(form, seen)) continue;
    seen << form;
    forms.push_back({form, variant.rule});
  }
  return forms;
}

}  // namespace

MistakeKind kindOf(RuleSlip rule) {
  switch (rule) {
    case RuleSlip::stemNotLengthened:
    case RuleSlip::stemNotChanged:
    case RuleSlip::stemChangedWrongly:
      return MistakeKind::stem;
    case RuleSlip::linkingVowelMissing:
    case RuleSlip::linkingVowelExtra:
    case RuleSlip::linkingVowelOther:
      return MistakeKind::linkingVowel;
    case RuleSlip::jMissing:
    case RuleSlip::jExtra:
      return MistakeKind::jMarker;
    case RuleSlip::vowelHarmony:
      return MistakeKind::vowelHarmony;
    case RuleSlip::none:
      break;
  }
  return MistakeKind::none;
}

std::vector<WrongForm> ruleWrongForms(const Question& question) {
  // Built the first time a question asks for them: rule practice weighs every cell of the bank
  // against each rule.
  static PerQuestion<std::vector<WrongForm>> table;
  const auto* forms = table.get(question, [&question] { return buildRuleWrongForms(question); });
  return forms ? *forms : buildRuleWrongForms(question);
}

Mistake classifyInOrder(const QString& answer, const QStringList& accepted,
                        const FormKinds& formKinds) {
  Mistake mistake;
  mistake.answer = composed(trimSpaces(answer));
  if (mistake.answer.isEmpty() || isAccepted(mistake.answer, accepted)) return mistake;
  const std::optional<Slip> slip = surfaceSlip(mistake.answer, accepted);
  if (slip && slip->kind == MistakeKind::capital) {
    mistake.kind = MistakeKind::capital;
    mistake.slip = slip;
    return mistake;
  }
  if (const std::optional<Mistake> found = formKinds(mistake.answer)) return *found;
  if (slip) {
    mistake.kind = MistakeKind::accent;
    mistake.slip = slip;
  }
  return mistake;
}

Mistake classifyAnswer(const Question& question, const QString& answer) {
  return classifyInOrder(answer, acceptedAnswers(question), [&question](const QString& given) {
    return formMistake(question, given);
  });
}

QString mistakeLine(const Question& question, const Mistake& mistake, Asker asker) {
  const QString noun = nounOf(question);
  const bool plural = question.kind == Possession::plural;
  switch (mistake.kind) {
    case MistakeKind::none:
      return {};
    case MistakeKind::capital:
    case MistakeKind::accent:
      return mistake.slip ? slipLine(*mistake.slip) : QString();
    case MistakeKind::otherPerson:
      return otherPersonLine(mistake.answer, mistake.answerPerson, question.person, asker);
    case MistakeKind::otherKind:
      return otherKindLine(mistake.answer, question.kind == Possession::singular, asker);
    case MistakeKind::stem:
    case MistakeKind::linkingVowel:
    case MistakeKind::jMarker:
    case MistakeKind::vowelHarmony:
      break;
  }
  switch (mistake.rule) {
    case RuleSlip::stemNotLengthened:
      return stemNotLengthenedLine(noun);
    case RuleSlip::stemNotChanged:
      return stemNotChangedLine(noun);
    case RuleSlip::stemChangedWrongly:
      return stemChangedWronglyLine(noun);
    case RuleSlip::linkingVowelMissing:
      return plural ? pluralLinkingVowelMissingLine(noun) : linkingVowelMissingLine(noun);
    case RuleSlip::linkingVowelExtra:
      return plural ? pluralLinkingVowelExtraLine(noun) : linkingVowelExtraLine(noun);
    case RuleSlip::linkingVowelOther:
      return linkingVowelOtherLine(noun);
    case RuleSlip::jMissing:
      return jMissingLine(noun);
    case RuleSlip::jExtra:
      return jExtraLine(noun);
    case RuleSlip::vowelHarmony:
      return harmonyLine(question, mistake.answer);
    case RuleSlip::none:
      break;
  }
  return {};
}

QStringList alsoRight(const Question& question) {
  return acceptedAnswers(question).mid(1);
}

}  // namespace grammar
