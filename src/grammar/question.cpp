/*
 * Lists the questions, builds their forms and gives each a fixed place in a table. A noun state
 * filled once is the shared starting point: builds work on a copy of it, and noun lookups read it
 * directly. Accepted answers are kept by place, so a repeated question costs no second build.
 */
#include "grammar/question.h"

#include <optional>
#include <vector>

#include "grammar/answertext.h"
#include "grammar/persons.h"

namespace grammar {

namespace {

const BuilderState& emptyState() {
  static const BuilderState state = [] {
    BuilderState filled;
    fillGrammarNouns(filled.nouns);
    return filled;
  }();
  return state;
}

// Possession::none must be refused here, because placeOf would otherwise count it as singular.
bool isQuestion(const Question& question) {
  return question.nounIndex >= 0 && question.nounIndex < grammarNounCount && question.person >= 1 &&
         question.person <= personCount && question.kind != Possession::none;
}

// Takes the first count nouns. The nesting of noun, kind and person matches placeOf, so a
// question's index in the list equals its place.
std::vector<Question> questionsOfNouns(int count) {
  std::vector<Question> questions;
  questions.reserve(static_cast<std::size_t>(count * possessionKinds * personCount));
  for (int noun = 0; noun < count; ++noun)
    for (Possession kind : {Possession::singular, Possession::plural})
      for (int person = 1; person <= personCount; ++person)
        questions.push_back({noun, person, kind});
  return questions;
}

}  // namespace

std::vector<Question> everyQuestion() {
  return questionsOfNouns(nounCount);
}

std::vector<Question> everyGrammarQuestion() {
  return questionsOfNouns(grammarNounCount);
}

BuilderState builtState(const Question& question, const RuleVariation& variation) {
  // A copy, so that one build leaves nothing behind for the next.
  BuilderState s = emptyState();
  s.nounIndex = question.nounIndex;
  s.person = question.person;
  buildAnswer(s, question.kind, variation);
  return s;
}

QStringList acceptedAnswers(const Question& question) {
  // Built the first time they are asked for: a wrong answer needs those of one noun only, so
  // that nobody waits for the whole bank.
  static PerQuestion<QStringList> table;
  const QStringList* forms = table.get(question, [&question] {
    QStringList composedForms = acceptedAnswers(builtState(question), question.kind);
    // Composed here so that forms compare equal to answers that were composed too, whichever way
    // an accent was typed.
    for (QString& form : composedForms) form = composed(form);
    return composedForms;
  });
  return forms ? *forms : QStringList();
}

std::optional<std::size_t> placeOf(const Question& question) {
  if (!isQuestion(question)) return std::nullopt;
  const int kind = question.kind == Possession::plural ? 1 : 0;
  // Noun 2, plural, person 3 gives (2 * 2 + 1) * 6 + 3 - 1 = 32.
  return static_cast<std::size_t>((question.nounIndex * possessionKinds + kind) * personCount +
                                  question.person - 1);
}

std::size_t questionPlaces() {
  return static_cast<std::size_t>(grammarNounCount * possessionKinds * personCount);
}

QString nounOf(const Question& question) {
  return nounAt(emptyState().nouns, question.nounIndex);
}

}  // namespace grammar
