#pragma once

#include <QStringList>

namespace possessive {

// Every expected answer of exercise 1, for proofreading: one tab-separated line for each noun of
// the bank, each kind of possession and each person, in the order index, noun, person, kind
// ("singular" for 1+, "plural" for the other sub-exercises), the form that Solution shows, then
// every answer that the check accepts.
QStringList formTableLines();

}  // namespace possessive
