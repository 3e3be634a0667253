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

bool isQuestion(const Question& question) {
  return question.nounIndex >= 0 && question.nounIndex < grammarNounCount && question.person >= 1 &&
         question.person <= personCount && question.kind != Possession::none;
}

std::size_t slotOf(const Question& question) {
  const int kind = question.kind == Possession::plural ? 1 : 0;
  return static_cast<std::size_t>((question.nounIndex * possessionKinds + kind) * personCount +
                                  question.person - 1);
}

// The accepted answers of a question of the bank in composed form, built the first time they are
// asked for: a wrong answer needs those of one noun only, so that nobody waits for the whole bank.
const QStringList& acceptedForms(const Question& question) {
  static std::vector<std::optional<QStringList>> table(
      static_cast<std::size_t>(grammarNounCount * possessionKinds * personCount));
  std::optional<QStringList>& slot = table.at(slotOf(question));
  if (!slot) {
    QStringList forms = acceptedAnswers(builtState(question), question.kind);
    for (QString& form : forms) form = composed(form);
    slot = forms;
  }
  return *slot;
}

}  // namespace

namespace {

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
  BuilderState s = emptyState();
  s.nounIndex = question.nounIndex;
  s.person = question.person;
  buildAnswer(s, question.kind, variation);
  return s;
}

QStringList acceptedAnswers(const Question& question) {
  return isQuestion(question) ? acceptedForms(question) : QStringList();
}

QString nounOf(const Question& question) {
  return nounAt(emptyState().nouns, question.nounIndex);
}

}  // namespace grammar
