#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "grammar/formbuilder.h"
#include "grammar/possession.h"

namespace grammar {

// One question of exercise 1: a noun of the bank, the possessor person 1 to 6 and the kind of
// possession asked.
struct Question {
  int nounIndex = 0;
  int person = 1;
  Possession kind = Possession::singular;
};

// Every question of the bank: each noun, kind and person.
std::vector<Question> everyQuestion();
// The same over every noun that the grammar knows: the bank's, then the lexicon's (nounbank.h).
std::vector<Question> everyGrammarQuestion();

// The builder's state after building the question on the whole bank, nouns out of play included;
// the variation changes one rule of the build.
BuilderState builtState(const Question& question, const RuleVariation& variation = {});

// Every answer that the check accepts for the question, in composed form; the one that Solution
// shows comes first. Built the first time a question asks for them; empty for a question outside
// the grammar's nouns.
QStringList acceptedAnswers(const Question& question);

// The noun of the question, whether or not it is in play; the lexicon's nouns too.
QString nounOf(const Question& question);

// A place of its own for each question of the grammar's nouns, from 0 to questionPlaces() - 1;
// none for any other question.
std::optional<std::size_t> placeOf(const Question& question);
std::size_t questionPlaces();

// A value for each question of the grammar's nouns, made the first time it is asked for.
template <class Value>
class PerQuestion {
 public:
  // The question's value, made by make() if it has none yet; nullptr for a question outside the
  // grammar's nouns.
  template <class Make>
  const Value* get(const Question& question, Make make) {
    const std::optional<std::size_t> place = placeOf(question);
    if (!place) return nullptr;
    std::optional<Value>& value = values.at(*place);
    if (!value) value = make();
    return &*value;
  }

 private:
  std::vector<std::optional<Value>> values = std::vector<std::optional<Value>>(questionPlaces());
};

}  // namespace grammar
