/*
 * Finds out what went wrong in an answer by building the forms that a learner with one wrong rule
 * would write and looking for the answer among them. classifyAnswer tries the possible causes in a
 * fixed order and stops at the first that fits, so that order decides how an ambiguous answer is
 * named. ruleWrongForms supplies its rule-based candidates by running the builder once for each
 * variation from variantsOf. mistakeLine then turns the resulting Mistake into the line that the
 * learner reads.
 */
#include "possessive/mistakes.h"

#include <algorithm>

#include "framework/answertext.h"
#include "framework/feedbacktexts.h"
#include "possessive/harmony.h"

namespace possessive {

namespace {

using Stem = RuleVariation::Stem;

// One way to build the form wrongly, with the slip that it stands for.
struct Variant {
  RuleVariation variation;
  RuleSlip rule;
};

// Composes only the forms of the list, so the caller must pass a form that is already composed.
bool holds(const QStringList& forms, const QString& form) {
  return std::any_of(forms.begin(), forms.end(),
                     [&form](const QString& f) { return framework::composed(f) == form; });
}

// The variations of the build, one rule each, in the order of MistakeKind.
std::vector<Variant> variantsOf(const Question& question, const SuffixRules& rules) {
  std::vector<Variant> variants;
  // For anya in person 3 of the singular possession these give the stems any, anyá, any and anya.
  // The first and third equal the right stem, and ruleWrongForms drops the forms they make.
  for (Stem stem : {Stem::notLengthened, Stem::notChanged, Stem::alwaysChanged, Stem::bareNoun}) {
    RuleVariation variation;
    variation.stem = stem;
    const RuleSlip rule = stem == Stem::notLengthened   ? RuleSlip::stemNotLengthened
                          : stem == Stem::alwaysChanged ? RuleSlip::stemChangedWrongly
                                                        : RuleSlip::stemNotChanged;
    variants.push_back({variation, rule});
  }
  // The slip names what the flipped form shows: a noun that takes a linking vowel loses it, and
  // any other noun gains one.
  RuleVariation flipLinking;
  flipLinking.flipLinkingVowel = true;
  variants.push_back({flipLinking, rules.linkingVowel ? RuleSlip::linkingVowelMissing
                                                      : RuleSlip::linkingVowelExtra});
  // A swap within the back group counts as a wrong linking vowel and not as broken harmony; the
  // loop below skips classes of the noun's own group for the same reason.
  if (vowelGroup(rules.vowelClass) == VowelGroup::back) {
    RuleVariation otherBack;
    otherBack.vowelClass = rules.vowelClass == 1 ? 2 : 1;
    variants.push_back({otherBack, RuleSlip::linkingVowelOther});
  }
  RuleVariation flipJ;
  flipJ.flipJ = true;
  // The rules keep j apart for the two kinds, so the same noun may miss a j in one and have one
  // too many in the other.
  const bool takesJ = question.kind == Possession::plural ? rules.jPlural : rules.jSingular;
  variants.push_back({flipJ, takesJ ? RuleSlip::jMissing : RuleSlip::jExtra});
  // Vowel harmony: the vowels of the suffix from another group, and the vowel of -tok, -tek,
  // -tök alone from another class (házatök, tükrötok), even where an accent mark parts them.
  for (int vowelClass = 0; vowelClass <= lastVowelClass; ++vowelClass) {
    if (vowelClass != 0 && vowelGroup(vowelClass) == vowelGroup(rules.vowelClass)) continue;
    for (int endingClass : {0, 1, 3, 4}) {
      // With both classes at 0 nothing would vary and the right form would come out.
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
  // Gives the lowest such person when several fit.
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

// The harmony line as finely as the asked form tells the endings apart: o, e and ö in the
// linking vowels of én and te and in -tok, -tek, -tök of a singular possession; back and front
// elsewhere. After the plural marker, every front noun takes -tek.
QString harmonyLine(const Question& question, const QString& answer) {
  const PossessiveState built = builtState(question);
  const QString noun = nounOf(question);
  const std::optional<SuffixRules> rules = suffixRules(noun, built.suffixClass);
  // A noun whose class has no rules counts as not front and as having no linking vowel.
  const bool front = rules && vowelGroup(rules->vowelClass) != VowelGroup::back;
  const bool plural = question.kind == Possession::plural;
  if (plural && front && question.person == 5 && answer.endsWith(QStringLiteral("tök")))
    return framework::feedback::pluralTekLine();
  const bool linking = rules && rules->linkingVowel && question.person <= 2;
  // Three groups are told apart only where the ending itself shows o, e or ö; elsewhere a finer
  // explanation would name a difference that the learner cannot see in the form.
  const bool threeWay = !plural && (question.person == 5 || linking);
  return framework::feedback::vowelHarmonyLine(harmonyNote(noun, built.suffixClass, threeWay));
}

}  // namespace

// Without a default branch, compilers can warn when a new RuleSlip is not sorted into a kind here.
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
  // Irregular nouns such as öcs have no rules to vary, so they get no rule-based mistakes.
  if (!rules) return {};
  // The bare noun is what the answer box holds before the learner answers: no rule is at work.
  QStringList seen = acceptedAnswers(right, exerciseCodeOf(question.kind));
  seen << nounOf(question);
  std::vector<WrongForm> forms;
  // A variation that does not touch this noun rebuilds a right form and is dropped, and a form
  // made twice keeps its first slip. For óra, notLengthened and bareNoun build the same form,
  // which stays stemNotLengthened.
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
  // Composed once here, because holds and the comparison with the wrong forms below rely on it.
  mistake.answer = framework::composed(framework::trimSpaces(answer));
  const QStringList accepted = acceptedAnswers(question);
  if (mistake.answer.isEmpty() || holds(accepted, mistake.answer)) return mistake;
  // Worked out early but used in two places. A capital is named at once, while an accent has to
  // wait until the end: óram for órám differs only by an accent, yet the better name is the stem
  // that was not lengthened.
  const std::optional<framework::Slip> slip = framework::surfaceSlip(mistake.answer, accepted);
  if (slip && slip->kind == framework::Slip::Kind::capital) {
    mistake.kind = MistakeKind::capital;
    mistake.slip = slip;
    return mistake;
  }
  // Comes before the rules, so a form that is right for another person is named as such even if a
  // wrong rule would also produce it.
  if (const std::optional<int> person = otherPersonOf(question, mistake.answer)) {
    mistake.kind = MistakeKind::otherPerson;
    mistake.answerPerson = *person;
    return mistake;
  }
  // Keeps the asked person, so a form that is wrong in both person and kind is not caught here.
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
  // Reached when no person, kind or rule explains the answer. Without a slip either, the mistake
  // is returned with its answer alone.
  if (slip) {
    mistake.kind = MistakeKind::accent;
    mistake.slip = slip;
  }
  return mistake;
}

// The first switch settles the kinds that need no rule. The four rule kinds leave it by break, and
// the second switch picks the line by the exact slip, since one kind covers several.
QString mistakeLine(const Question& question, const Mistake& mistake,
                    framework::feedback::Asker asker) {
  namespace feedback = framework::feedback;
  const QString noun = nounOf(question);
  const bool plural = question.kind == Possession::plural;
  switch (mistake.kind) {
    case MistakeKind::none:
      return {};
    case MistakeKind::capital:
    case MistakeKind::accent:
      return mistake.slip ? feedback::slipLine(*mistake.slip) : QString();
    case MistakeKind::otherPerson:
      return feedback::otherPersonLine(mistake.answer, mistake.answerPerson, question.person,
                                       asker);
    case MistakeKind::otherKind:
      // The flag is true when a singular possession was asked for, which means that the answer is
      // a right plural one.
      return feedback::otherKindLine(mistake.answer, question.kind == Possession::singular, asker);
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
      return plural ? feedback::pluralLinkingVowelMissingLine(noun)
                    : feedback::linkingVowelMissingLine(noun);
    case RuleSlip::linkingVowelExtra:
      return plural ? feedback::pluralLinkingVowelExtraLine(noun)
                    : feedback::linkingVowelExtraLine(noun);
    case RuleSlip::linkingVowelOther:
      return feedback::linkingVowelOtherLine(noun);
    case RuleSlip::jMissing:
      return feedback::jMissingLine(noun);
    case RuleSlip::jExtra:
      return feedback::jExtraLine(noun);
    case RuleSlip::vowelHarmony:
      return harmonyLine(question, mistake.answer);
    case RuleSlip::none:
      break;
  }
  return {};
}

// Leaves out the first accepted form; the list is empty when the question has a single right form.
QStringList alsoRight(const Question& question) {
  return acceptedAnswers(question).mid(1);
}

}  // namespace possessive
