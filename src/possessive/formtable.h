#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "possessive/mistakes.h"

// The expected answers, the "How is it built?" texts and the naming of mistakes of exercise 1, as
// tab-separated lines (the tool formtable prints them), so that a teacher can check a form, or a
// class's typical mistakes, from outside the program.
namespace possessive {

// Every expected answer of exercise 1, for proofreading: one tab-separated line for each noun of
// the bank, each kind of possession and each person, in the order index, noun, person, kind
// ("singular" for 1+, "plural" for the other sub-exercises), the form that Solution shows, then
// every answer that the check accepts.
QStringList formTableLines();

// "How is it built?" for every noun of the bank, each kind and each person, in the order of
// formTableLines: one line of noun, person (1 to 6), kind ("singular" or "plural") and the text.
QStringList explanationLines();

// The name of a kind of mistake in the lines of namedLine: none, capital, otherPerson, otherKind,
// stem, linkingVowel, jMarker, vowelHarmony or accent.
QString mistakeKindName(MistakeKind kind);

// A line "noun TAB person TAB kind TAB answer" with two more fields: the kind of mistake of the
// answer and the line that the learner reads (empty for none). The noun is one of the bank or of
// the lexicon (nounbank.h); everything after the third tab is the answer. None, and error says
// why, when the line names no such noun, no person from 1 to 6 or no kind.
std::optional<QString> namedLine(const QString& line, QString* error);

}  // namespace possessive
