#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "framework/feedbacktexts.h"
#include "framework/slips.h"
#include "possessive/question.h"

// What kind of mistake a wrong answer to exercise 1 is, when the program can tell. Every form is
// built by rule, so the program builds the forms that a learner makes by getting one rule wrong
// and compares the answer with them.
namespace possessive {

// The kinds of mistake, in the order in which they are told apart: an answer that fits two kinds
// is named by the one that comes first. Capital letters come first, since no built form has one.
// The right form for another person or for the other kind of possession explains the whole
// answer. The rule kinds follow, in the order of the build: stem, linking vowel, -j-, the
// vowel harmony of the ending. An accent slip comes last, so that a form built with a rule left
// out is named by that rule even where only an accent tells it apart (óram for órám: stem).
enum class MistakeKind {
  none,
  capital,
  otherPerson,
  otherKind,
  stem,
  linkingVowel,
  jMarker,
  vowelHarmony,
  accent,
};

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
  QString answer;                       // the answer without blanks around it, composed
  RuleSlip rule = RuleSlip::none;       // for the rule kinds
  int answerPerson = 0;                 // for otherPerson: the person whose form the answer is
  std::optional<framework::Slip> slip;  // for capital and accent
};

// A wrong form that the rules build for a question when one rule is changed.
struct WrongForm {
  QString form;
  RuleSlip rule = RuleSlip::none;
};

// Every form that one changed rule gives the question, without the accepted answers, the bare
// noun and repeats (a form that two rules give counts for the first, in the order of MistakeKind).
// Nothing for öcs, whose forms are irregular.
std::vector<WrongForm> ruleWrongForms(const Question& question);

// The kind of mistake of a learner's answer; kind none when the answer is right or the program
// cannot tell.
Mistake classifyAnswer(const Question& question, const QString& answer);

// The sentence that names the mistake to the learner; empty for none. The asker is what asks for
// the person and the kind: the picture and the question in exercise 1, the sentence in a gap or
// phrase.
QString mistakeLine(const Question& question, const Mistake& mistake,
                    framework::feedback::Asker asker = framework::feedback::Asker::picture);

// The accepted answers other than the one that Solution shows (bicikliim beside biciklijeim).
QStringList alsoRight(const Question& question);

}  // namespace possessive
