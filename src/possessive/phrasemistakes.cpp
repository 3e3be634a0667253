#include "possessive/phrasemistakes.h"

#include <QHash>

#include "framework/answertext.h"
#include "framework/feedbacktexts.h"

namespace possessive {

namespace {

// The first letter of a word without its accent, in small letters: every possessive form of a noun
// the grammar knows begins with the noun's first letter, though a stem may shorten it (út: utam).
QChar initialOf(const QString& word) {
  const QString decomposed = word.normalized(QString::NormalizationForm_D);
  return decomposed.isEmpty() ? QChar() : decomposed.front().toLower();
}

QStringList wordsOf(const QString& text) {
  return framework::composed(framework::trimSpaces(text)).split(u' ', Qt::SkipEmptyParts);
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

}  // namespace

QList<Question> questionsOfForm(const QString& word) {
  // Only the nouns with the word's first letter can have it among their forms; the answers of
  // each such question are built once and kept.
  static QHash<QString, QList<Question>> found;
  const QString form = framework::composed(word);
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
  const QString given = framework::composed(framework::trimSpaces(answer));
  for (const QString& form : accepted)
    if (framework::composed(framework::trimSpaces(form)) == given) return {};
  PhraseMistake surface;
  surface.mistake.answer = given;
  surface.mistake.slip = framework::surfaceSlip(given, accepted);
  const bool capital =
      surface.mistake.slip && surface.mistake.slip->kind == framework::Slip::Kind::capital;
  if (capital) {
    surface.mistake.kind = MistakeKind::capital;
    return surface;
  }
  std::optional<PhraseMistake> best;
  for (const QString& form : accepted) {
    const auto apart = oneWordApart(form, given);
    if (!apart) continue;
    const std::optional<PhraseMistake> word = wordMistake(apart->first, apart->second);
    if (word && (!best || word->mistake.kind < best->mistake.kind)) best = word;
  }
  if (best) return *best;
  if (surface.mistake.slip) surface.mistake.kind = MistakeKind::accent;
  return surface.mistake.kind == MistakeKind::none ? PhraseMistake{} : surface;
}

QString phraseMistakeLine(const PhraseMistake& mistake) {
  return mistakeLine(mistake.asked, mistake.mistake, framework::feedback::Asker::sentence);
}

}  // namespace possessive
