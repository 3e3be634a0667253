#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "framework/mistakelog.h"
#include "grammar/formbuilder.h"
#include "grammar/mistakekind.h"
#include "grammar/question.h"

namespace possessive {

// One run of questions, from Start or a practise command to its end. The window builds a run whole
// before it begins and then swaps it in; whether a run is going on is read from here, never from
// the Start button. Numbers start at 0.
struct PossessiveRun {
  bool running = false;            // questions are being asked; Start is spent until the end
  int rightFirstTry = 0;           // questions right at the first try
  int target = 0;                  // value of rightFirstTry at which the run ends
  bool answeredWrongOnce = false;  // the current question has had a wrong answer
  framework::MistakeLog mistakes;  // the wrong answers, by question
  std::set<int> nounsToRepeat;     // nouns right only after a mistake
  std::set<int> askedNouns;        // the nouns asked
  // A practise run and a rule practice run ask these questions, in this order; a question right
  // only after a mistake is asked again at the end. Empty in an ordinary run.
  std::vector<grammar::Question> questionQueue;
  std::size_t queuePosition = 0;  // the question of the queue on screen
  std::set<int> queuedToRepeat;   // queued questions right only after a mistake, not yet again
  // The rule that a rule practice run practises; none in the other runs.
  std::optional<grammar::MistakeKind> practisedRule;
  // The kind of possession of the question on screen.
  grammar::Possession kindAsked = grammar::Possession::none;
};

// The variables of the exercise-1 window: the form builder's, those of the sub-exercise chosen and
// the run's. They outlive its widgets: one instance lives for the whole program (the program owns
// it and hands it to each new window). Numbers start at 0.
struct PossessiveState : grammar::BuilderState {
  bool extended = false;  // the extended ("Plus") variant runs
  // Questions right only after a wrong answer, in the runs of the choice.
  int rightAfterMistake = 0;
  bool aRunEnded = false;  // a run of the choice has ended: Start then reads Restart
  PossessiveRun run;       // the run going on, or the one that ended last
};

}  // namespace possessive
