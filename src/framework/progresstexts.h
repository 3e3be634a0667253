#pragma once

#include <QString>

// The texts that show a learner where a run stands and what the pictures and signs mean.
namespace framework::progress {

// Exercise 1: "31 of 46 done, 4 to repeat"; the nouns waiting to be asked again after a mistake
// are named only when there are any.
QString nounsLine(int done, int total, int toRepeat);
// Exercise 2: "12 of 29 gaps closed".
QString gapsLine(int closed, int total);
// Exercises 3 and 4: "Phrase 3 of 9".
QString phrasesLine(int current, int total);

// The caption of a possessor picture, person 1 to 6: "te: your", "ők: their".
QString personCaption(int person);
// Exercise 3's first-person sign names the person that the verb takes: "én: I, 1st person".
QString firstPersonSign();

}  // namespace framework::progress
