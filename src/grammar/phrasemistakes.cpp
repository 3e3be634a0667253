#include "grammar/phrasemistakes.h"

#include <QHash>

#include "grammar/answertext.h"
#include "grammar/feedbacktexts.h"
#include "grammar/rulepractice.h"

namespace grammar {

namespace {

// The first letter of a word without its accent, in small letters: every possessive form of a noun
// the grammar knows begins with the noun's first letter, though a stem may shorten it (út: utam).
QChar initialOf(const QString& word) {
  const QString decomposed = word.normalized(QString::NormalizationForm_D);
  return decomposed.isEmpty() ? QChar() : decomposed.front().toLower();
}

QStringList wordsOf(const QString& text) {
  return composed(trimSpaces(text)).split(u' ', Qt::SkipEmptyParts);
}

// The one word where the answer departs from the expected text, as a pair (expected, answer);
// none unless both have the same words but for exactly one.
std::optional<std::pair<QString, QString>> oneWordApart(const QString& expected,
                                                        const QString& answer) {
  const QStringList expectedWords = wordsOf(expected);
  const QStringList answerWords = wordsOf(answer);
  if (expectedWords.size() != answerWords.size()) return std::nullopt;
  std::optional<std::pair<QString, QString>> apart;
  for (qsizetype i = 0; i < expectedWords.size(); ++i) {
    if (expectedWords.at(i) == answerWords.at(i)) continue;
    if (apart) return std::nullopt;
    apart = std::make_pair(expectedWords.at(i), answerWords.at(i));
  }
  return apart;
}

// A word kind of exercise 1: a form of another person or kind, or a rule of the build.
bool isWordKind(MistakeKind kind) {
  return kind != MistakeKind::none && kind != MistakeKind::capital && kind != MistakeKind::accent;
}

// The answer's word named as exercise 1 names it, for each question whose form the expected word
// is; the kind that comes first wins.
std::optional<PhraseMistake> wordMistake(const QString& expectedWord, const QString& answerWord) {
  std::optional<PhraseMistake> best;
  for (const Question& asked : questionsOfForm(expectedWord)) {
    const Mistake mistake = classifyAnswer(asked, answerWord);
    if (!isWordKind(mistake.kind)) continue;
    if (!best || mistake.kind < best->mistake.kind) best = PhraseMistake{mistake, asked};
  }
  return best;
}

// The question of a noun of the bank whose form the expected answer holds where the answer first
// departs from it; none when the word counts differ or that word is no form of a noun of the bank.
std::optional<Question> bankQuestionApart(const QString& expected, const QString& answer) {
  const QStringList expectedWords = wordsOf(expected);
  const QStringList answerWords = wordsOf(answer);
  if (expectedWords.size() != answerWords.size()) return std::nullopt;
  for (qsizetype i = 0; i < expectedWords.size(); ++i) {
    if (expectedWords.at(i) == answerWords.at(i)) continue;
    for (const Question& question : questionsOfForm(expectedWords.at(i)))
      if (question.nounIndex < nounCount) return question;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

QList<Question> questionsOfForm(const QString& word) {
  // Only the nouns with the word's first letter can have it among their forms; the answers of
  // each such question are built once and kept.
  static QHash<QString, QList<Question>> found;
  const QString form = composed(word);
  if (const auto known = found.constFind(form); known != found.cend()) return *known;
  QList<Question> questions;
  const QChar initial = initialOf(form);
  for (const Question& question : everyGrammarQuestion()) {
    if (initialOf(nounOf(question)) != initial) continue;
    if (acceptedAnswers(question).contains(form)) questions.append(question);
  }
  found.insert(form, questions);
  return questions;
}

PhraseMistake classifyPhraseAnswer(const QStringList& accepted, const QString& answer) {
  std::optional<Question> asked;
  const auto formKinds = [&accepted, &asked](const QString& given) -> std::optional<Mistake> {
    std::optional<PhraseMistake> best;
    for (const QString& form : accepted) {
      const auto apart = oneWordApart(form, given);
      if (!apart) continue;
      const std::optional<PhraseMistake> word = wordMistake(apart->first, apart->second);
      if (word && (!best || word->mistake.kind < best->mistake.kind)) best = word;
    }
    if (!best) return std::nullopt;
    asked = best->asked;
    return best->mistake;
  };
  const Mistake mistake = classifyInOrder(answer, accepted, formKinds);
  if (mistake.kind == MistakeKind::none) return {};
  return {mistake, asked.value_or(Question{})};
}

QString phraseMistakeLine(const PhraseMistake& mistake) {
  return mistakeLine(mistake.asked, mistake.mistake, Asker::sentence);
}

// The gap text and the phrases hold possessive forms of the grammar's nouns: a wrong answer there
// is named as exercise 1 names it, and a rule it missed in a form of a noun of the bank can be
// practised in exercise 1, in the kind of possession of that form.
PhraseAnswerName namePhraseAnswer(const QStringList& accepted, const QString& answer) {
  const PhraseMistake mistake = classifyPhraseAnswer(accepted, answer);
  PhraseAnswerName named{phraseMistakeLine(mistake), std::nullopt};
  const MistakeKind kind = mistake.mistake.kind;
  if (!isPractisable(kind)) return named;
  // An accent slip is found in the whole answer, without the question of a word.
  std::optional<Question> asked;
  if (kind != MistakeKind::accent) asked = mistake.asked;
  for (qsizetype i = 0; !asked && i < accepted.size(); ++i)
    asked = bankQuestionApart(accepted.at(i), answer);
  if (asked && asked->nounIndex < nounCount) named.missed = MissedRule{kind, asked->kind};
  return named;
}

}  // namespace grammar
