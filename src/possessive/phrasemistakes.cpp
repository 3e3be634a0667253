#include "possessive/phrasemistakes.h"

#include <QHash>

#include "framework/answertext.h"
#include "framework/feedbacktexts.h"

namespace possessive {

namespace {

// The first letter of a word without its accent, in small letters: every possessive form of a noun
// of the bank begins with the noun's first letter, though a stem may shorten it (út: utam).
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

// The form of another person (first) or of the other kind of the same noun.
PhraseMistake otherForm(const QString& expectedWord, const QString& answerWord) {
  const QList<Question> asked = questionsOfForm(expectedWord);
  const QList<Question> answered = questionsOfForm(answerWord);
  for (PhraseMistake::Kind kind :
       {PhraseMistake::Kind::otherPerson, PhraseMistake::Kind::otherKind}) {
    for (const Question& a : asked) {
      for (const Question& b : answered) {
        if (a.nounIndex != b.nounIndex) continue;
        const bool fits = kind == PhraseMistake::Kind::otherPerson
                              ? a.kind == b.kind && a.person != b.person
                              : a.kind != b.kind && a.person == b.person;
        if (fits) return PhraseMistake{kind, std::nullopt, answerWord, a, b};
      }
    }
  }
  return {};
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
  for (const Question& question : everyQuestion()) {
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
  const std::optional<framework::Slip> slip = framework::surfaceSlip(given, accepted);
  if (slip && slip->kind == framework::Slip::Kind::capital)
    return PhraseMistake{PhraseMistake::Kind::capital, slip, {}, {}, {}};
  for (const QString& form : accepted) {
    const auto apart = oneWordApart(form, given);
    if (!apart) continue;
    const PhraseMistake other = otherForm(apart->first, apart->second);
    if (other.kind != PhraseMistake::Kind::none) return other;
  }
  if (slip) return PhraseMistake{PhraseMistake::Kind::accent, slip, {}, {}, {}};
  return {};
}

QString phraseMistakeLine(const PhraseMistake& mistake) {
  namespace feedback = framework::feedback;
  switch (mistake.kind) {
    case PhraseMistake::Kind::none:
      return {};
    case PhraseMistake::Kind::capital:
    case PhraseMistake::Kind::accent:
      return mistake.slip ? feedback::slipLine(*mistake.slip) : QString();
    case PhraseMistake::Kind::otherPerson:
      return feedback::otherPersonLine(mistake.answerWord, mistake.answered.person,
                                       mistake.asked.person, feedback::Asker::sentence);
    case PhraseMistake::Kind::otherKind:
      return feedback::otherKindLine(mistake.answerWord,
                                     mistake.answered.kind == Possession::plural,
                                     feedback::Asker::sentence);
  }
  return {};
}

}  // namespace possessive
