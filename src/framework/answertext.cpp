#include "framework/answertext.h"

#include <algorithm>

namespace framework {

QString trimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == u' ') ++first;
  while (last > first && text.at(last - 1) == u' ') --last;
  return text.sliced(first, last - first);
}

QString sp(QString text, const QString& search) {
  if (search.isEmpty() || search == QStringLiteral(" ")) return text;
  // Each replacement shortens the text or removes one occurrence of a one-character search, so the
  // text's length bounds the rounds. A new occurrence can only overlap the replaced place, so the
  // next search starts just before it.
  qsizetype from = 0;
  for (qsizetype round = text.size(); round >= 0; --round) {
    const qsizetype at = text.indexOf(search, from);
    if (at < 0) break;
    text.replace(at, search.size(), QStringLiteral(" "));
    from = std::max<qsizetype>(0, at - search.size() + 1);
  }
  return text;
}

QString composed(const QString& text) {
  return text.normalized(QString::NormalizationForm_C);
}

}  // namespace framework
