#include "possessive/mistakes.h"

#include <algorithm>

#include "framework/answertext.h"
#include "framework/feedbacktexts.h"

namespace possessive {

namespace {

using Stem = RuleVariation::Stem;

struct Variant {
  RuleVariation variation;
  RuleSlip rule;
};

bool holds(const QStringList& forms, const QString& form) {
  return std::any_of(forms.begin(), forms.end(),
                     [&form](const QString& f) { return framework::composed(f) == form; });
}

// The variations of the build, one rule each, in the order of MistakeKind.
std::vector<Variant> variantsOf(const Question& question, const SuffixRules& rules) {
  std::vector<Variant> variants;
  for (Stem stem : {Stem::notLengthened, Stem::notChanged, Stem::alwaysChanged}) {
    RuleVariation variation;
    variation.stem = stem;
    const RuleSlip rule = stem == Stem::notLengthened ? RuleSlip::stemNotLengthened
                          : stem == Stem::notChanged  ? RuleSlip::stemNotChanged
                                                      : RuleSlip::stemChangedWrongly;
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
  for (int vowelClass = firstVowelClass; vowelClass <= lastVowelClass; ++vowelClass) {
    if (vowelGroup(vowelClass) == vowelGroup(rules.vowelClass)) continue;
    RuleVariation harmony;
    harmony.vowelClass = vowelClass;
    variants.push_back({harmony, RuleSlip::vowelHarmony});
    RuleVariation endingOnly;
    endingOnly.endingVowelClass = vowelClass;
    variants.push_back({endingOnly, RuleSlip::vowelHarmony});
  }
  return variants;
}

// The person whose accepted answers of the same kind hold the answer, if another than asked.
std::optional<int> otherPersonOf(const Question& question, const QString& answer) {
  for (int person = 1; person <= 6; ++person) {
    if (person == question.person) continue;
    if (holds(acceptedAnswers(Question{question.nounIndex, person, question.kind}), answer))
      return person;
  }
  return std::nullopt;
}

Possession otherKind(Possession kind) {
  return kind == Possession::plural ? Possession::singular : Possession::plural;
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
  const PossessiveState right = builtState(question);
  const std::optional<SuffixRules> rules = suffixRules(nounOf(question), right.suffixClass);
  if (!rules) return {};
  // The bare noun is what the answer box holds before the learner answers: no rule is at work.
  QStringList seen = acceptedAnswers(right, exerciseCodeOf(question.kind));
  seen << nounOf(question);
  std::vector<WrongForm> forms;
  for (const Variant& variant : variantsOf(question, *rules)) {
    const QString form = framework::composed(builtState(question, variant.variation).solution);
    if (holds(seen, form)) continue;
    seen << form;
    forms.push_back({form, variant.rule});
  }
  return forms;
}

Mistake classifyAnswer(const Question& question, const QString& answer) {
  Mistake mistake;
  mistake.answer = framework::composed(framework::trimSpaces(answer));
  const QStringList accepted = acceptedAnswers(question);
  if (mistake.answer.isEmpty() || holds(accepted, mistake.answer)) return mistake;
  const std::optional<framework::Slip> slip = framework::surfaceSlip(mistake.answer, accepted);
  if (slip && slip->kind == framework::Slip::Kind::capital) {
    mistake.kind = MistakeKind::capital;
    mistake.slip = slip;
    return mistake;
  }
  if (const std::optional<int> person = otherPersonOf(question, mistake.answer)) {
    mistake.kind = MistakeKind::otherPerson;
    mistake.answerPerson = *person;
    return mistake;
  }
  const Question other{question.nounIndex, question.person, otherKind(question.kind)};
  if (holds(acceptedAnswers(other), mistake.answer)) {
    mistake.kind = MistakeKind::otherKind;
    return mistake;
  }
  for (const WrongForm& wrong : ruleWrongForms(question)) {
    if (wrong.form != mistake.answer) continue;
    mistake.kind = kindOf(wrong.rule);
    mistake.rule = wrong.rule;
    return mistake;
  }
  if (slip) {
    mistake.kind = MistakeKind::accent;
    mistake.slip = slip;
  }
  return mistake;
}

QString mistakeLine(const Question& question, const Mistake& mistake) {
  namespace feedback = framework::feedback;
  const QString noun = nounOf(question);
  switch (mistake.kind) {
    case MistakeKind::none:
      return {};
    case MistakeKind::capital:
    case MistakeKind::accent:
      return mistake.slip ? feedback::slipLine(*mistake.slip) : QString();
    case MistakeKind::otherPerson:
      return feedback::otherPersonLine(mistake.answer, mistake.answerPerson, question.person,
                                       feedback::Asker::picture);
    case MistakeKind::otherKind:
      return feedback::otherKindLine(mistake.answer, question.kind == Possession::singular,
                                     feedback::Asker::picture);
    case MistakeKind::stem:
    case MistakeKind::linkingVowel:
    case MistakeKind::jMarker:
    case MistakeKind::vowelHarmony:
      break;
  }
  switch (mistake.rule) {
    case RuleSlip::stemNotLengthened:
      return feedback::stemNotLengthenedLine(noun);
    case RuleSlip::stemNotChanged:
      return feedback::stemNotChangedLine(noun);
    case RuleSlip::stemChangedWrongly:
      return feedback::stemChangedWronglyLine(noun);
    case RuleSlip::linkingVowelMissing:
      return feedback::linkingVowelMissingLine(noun);
    case RuleSlip::linkingVowelExtra:
      return feedback::linkingVowelExtraLine(noun);
    case RuleSlip::linkingVowelOther:
      return feedback::linkingVowelOtherLine(noun);
    case RuleSlip::jMissing:
      return feedback::jMissingLine(noun);
    case RuleSlip::jExtra:
      return feedback::jExtraLine(noun);
    case RuleSlip::vowelHarmony:
      return feedback::vowelHarmonyLine(noun);
    case RuleSlip::none:
      break;
  }
  return {};
}

QStringList alsoRight(const Question& question) {
  return acceptedAnswers(question).mid(1);
}

}  // namespace possessive
