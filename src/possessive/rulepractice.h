#pragma once

#include <QString>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "possessive/mistakes.h"
#include "possessive/question.h"

// Practising a rule rather than an item: after a run, each rule that the learner missed can be
// practised in a short run of new nouns, asked in the cells of the bank where that rule decides
// the form.
namespace possessive {

// The kinds of mistake that name a rule to practise, in the order of MistakeKind. A capital
// letter is no rule of the possessive forms.
inline constexpr std::array<MistakeKind, 7> practisedKinds{
    MistakeKind::otherPerson,  MistakeKind::otherKind, MistakeKind::stem,
    MistakeKind::linkingVowel, MistakeKind::jMarker,   MistakeKind::vowelHarmony,
    MistakeKind::accent,
};

bool isPractisable(MistakeKind kind);

// The rule's name in the list of mistakes: "Linking vowel", "-j-", "Another person"...
QString ruleLabel(MistakeKind kind);

// Whether the rule decides the form that the question asks for: the form that a learner who gets
// that rule wrong writes is no accepted answer and is named by that rule. For another person and
// the other kind, that form is the right form of another person or of the other kind; for an
// accent, the right form with the mark of one long vowel dropped.
bool ruleDecides(MistakeKind kind, const Question& question);

// Questions in a rule practice run.
inline constexpr int rulePracticeLength = 10;

// What the window asks: its kind of possession, and its fixed possessor person or 0 when each
// question draws one.
struct PracticeSetting {
  Possession kind = Possession::plural;
  int person = 0;
};

// A pick from lo to hi with equal chances.
using Pick = std::function<int(int lo, int hi)>;

// The questions of a rule practice run, in the order to ask them: up to rulePracticeLength
// questions of nouns that askedNouns (the nouns of the run just ended) does not hold, each in a
// cell where the rule decides. Nouns in play come before the nouns that a run takes out of play,
// which are drawn only when the others do not fill the run. Each noun is asked once, but for
// another person, where each noun is asked twice in a row for two persons; the kind of
// possession is the setting's, but for the other kind, where singular and plural take turns.
std::vector<Question> chooseRulePractice(MistakeKind kind, const PracticeSetting& setting,
                                         const std::set<int>& askedNouns, const Pick& pick);

// The nouns outside askedNouns that have a cell where the rule decides under the setting (for the
// other kind, in either kind of possession).
std::vector<int> nounsToDrawFrom(MistakeKind kind, const PracticeSetting& setting,
                                 const std::set<int>& askedNouns);

// The sentence shown above the answer box during the run: the rule, with forms of the builder.
// For the other kind it speaks of both kinds of possession whatever kind is given.
QString ruleSentence(MistakeKind kind, Possession kindAsked);

}  // namespace possessive
