#include "framework/answertext.h"

#include <algorithm>

namespace framework {

bool isBlank(QChar character) {
  switch (character.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':   // line feed
    case u'\v':   // line tabulation
    case u'\f':   // form feed
    case u'\r':   // carriage return
    case 0x0085:  // next line
    case 0x00A0:  // no-break space
    case 0x2007:  // figure space, a no-break space
    case 0x202F:  // narrow no-break space
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
      return true;
    default:
      return false;
  }
}

QString trimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && isBlank(text.at(first))) ++first;
  while (last > first && isBlank(text.at(last - 1))) --last;
  return text.sliced(first, last - first);
}

QString blanksToSpaces(QString text) {
  for (QChar& character : text)
    if (isBlank(character)) character = u' ';
  return text;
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
