#pragma once

#include <QString>

#include "grammar/feedbacktexts.h"
#include "grammar/question.h"

// "How is it built?": the chain that the rules take from a noun to the form a question asks for.
namespace grammar {

// The parts of the chain: what happens to the stem, the vowels, the linking vowel, j and the
// pieces of the form, apart.
BuildChain buildChain(const Question& question);

// The chain in plain words, without the joined form.
QString howIsItBuilt(const Question& question);

}  // namespace grammar
