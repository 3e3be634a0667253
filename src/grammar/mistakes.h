#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "grammar/feedbacktexts.h"
#include "grammar/mistakekind.h"
#include "grammar/question.h"
#include "grammar/slips.h"

// What kind of mistake a wrong answer to exercise 1 is, when the program can tell. Every form is
// built by rule, so the program builds the forms that a learner makes by getting one rule wrong
// and compares the answer with them.
namespace grammar {

// The rule of the build that a wrong form gets wrong, and how.
enum class RuleSlip {
  none,
  stemNotLengthened,    // óra: óram (órám)
  stemNotChanged,       // dolog: dologom (dolgom)
  stemChangedWrongly,   // út: utja (útja)
  linkingVowelMissing,  // ház: házm (házam), házim (házaim)
  linkingVowelExtra,    // autó: autóom (autóm), autóaim (autóim)
  linkingVowelOther,    // ház: házom (házam); o and a after back vowels
  jMissing,             // bank: banka (bankja)
  jExtra,               // ház: házja (háza), autó: autójaim (autóim)
  vowelHarmony,         // ház: házem (házam), kert: kertöm (kertem); front and back, e and ö
};

MistakeKind kindOf(RuleSlip rule);

struct Mistake {
  MistakeKind kind = MistakeKind::none;
  QString answer;                  // the answer without blanks around it, composed
  RuleSlip rule = RuleSlip::none;  // for the rule kinds
  int answerPerson = 0;            // for otherPerson: the person whose form the answer is
  std::optional<Slip> slip;        // for capital and accent
};

// A wrong form that the rules build for a question when one rule is changed.
struct WrongForm {
  QString form;
  RuleSlip rule = RuleSlip::none;
};

// Every form that one changed rule gives the question, without the accepted answers, the bare
// noun and repeats (a form that two rules give counts for the first, in the order of MistakeKind).
// Nothing for öcs, whose forms are irregular. Built the first time a question of the grammar's
// nouns asks for them.
std::vector<WrongForm> ruleWrongForms(const Question& question);

// Names the answer, composed and without blanks around it, by the forms of the builder: another
// person, the other kind, a rule; none when no such form is the answer.
using FormKinds = std::function<std::optional<Mistake>(const QString& given)>;

// Tells the kinds of mistake apart in their one order (MistakeKind): nothing for an empty or
// accepted answer, then a capital slip, then what formKinds finds, an accent slip last.
Mistake classifyInOrder(const QString& answer, const QStringList& accepted,
                        const FormKinds& formKinds);

// The kind of mistake of a learner's answer; kind none when the answer is right or the program
// cannot tell.
Mistake classifyAnswer(const Question& question, const QString& answer);

// The sentence that names the mistake to the learner; empty for none. The asker is what asks for
// the person and the kind: the picture and the question in exercise 1, the sentence in a gap or
// phrase.
QString mistakeLine(const Question& question, const Mistake& mistake, Asker asker = Asker::picture);

// The accepted answers other than the one that Solution shows (bicikliim beside biciklijeim).
QStringList alsoRight(const Question& question);

}  // namespace grammar
