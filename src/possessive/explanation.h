#pragma once

#include <QString>

#include "framework/feedbacktexts.h"
#include "possessive/question.h"

// "How is it built?": the chain that the rules take from a noun to the form a question asks for.
namespace possessive {

// The parts of the chain: what happens to the stem, the vowels, the linking vowel, j and the
// pieces of the form, apart.
framework::feedback::BuildChain buildChain(const Question& question);

// The chain in plain words, without the joined form.
QString howIsItBuilt(const Question& question);

}  // namespace possessive
