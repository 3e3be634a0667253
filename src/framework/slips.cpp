#include "framework/slips.h"

#include "framework/answertext.h"

namespace framework {

namespace {

// The letter without its accent when it is a vowel (á: a, ő: o, Ű: U); any other letter as it is.
QChar withoutAccent(QChar letter) {
  const QString parts = QString(letter).normalized(QString::NormalizationForm_D);
  const QChar base = parts.at(0);
  return QStringLiteral("aeiouAEIOU").contains(base) ? base : letter;
}

// Where the two texts of equal length first differ while same() holds for every pair of letters.
template <typename Same>
std::optional<int> onlyDifference(const QString& answer, const QString& form, Same same) {
  if (answer.size() != form.size() || answer == form) return std::nullopt;
  std::optional<int> first;
  for (qsizetype i = 0; i < answer.size(); ++i) {
    if (answer.at(i) == form.at(i)) continue;
    if (!same(answer.at(i), form.at(i))) return std::nullopt;
    if (!first) first = static_cast<int>(i);
  }
  return first;
}

// The slip at the index of the answer, with the word around it.
Slip slipAt(Slip::Kind kind, const QString& answer, qsizetype at, QChar expected) {
  Slip slip{kind, static_cast<int>(at) + 1, expected, answer.at(at), {}, 0, 0};
  qsizetype start = at;
  while (start > 0 && !isBlank(answer.at(start - 1))) --start;
  qsizetype end = at;
  while (end < answer.size() && !isBlank(answer.at(end))) ++end;
  slip.word = answer.mid(start, end - start);
  const QString before = answer.mid(start, at - start + 1);
  slip.occurrence = static_cast<int>(before.count(slip.given));
  slip.occurrences = static_cast<int>(slip.word.count(slip.given));
  return slip;
}

}  // namespace

std::optional<Slip> surfaceSlip(const QString& answer, const QStringList& accepted) {
  const QString given = composed(trimSpaces(answer));
  for (const QString& acceptedForm : accepted) {
    const QString form = composed(trimSpaces(acceptedForm));
    if (given == form) return std::nullopt;
  }
  for (const QString& acceptedForm : accepted) {
    const QString form = composed(trimSpaces(acceptedForm));
    const auto sameButAccent = [](QChar a, QChar b) {
      return withoutAccent(a) == withoutAccent(b);
    };
    const auto sameButCase = [](QChar a, QChar b) { return a.toLower() == b.toLower(); };
    if (const auto at = onlyDifference(given, form, sameButAccent))
      return slipAt(Slip::Kind::accent, given, *at, form.at(*at));
    if (const auto at = onlyDifference(given, form, sameButCase))
      return slipAt(Slip::Kind::capital, given, *at, form.at(*at));
  }
  return std::nullopt;
}

}  // namespace framework
