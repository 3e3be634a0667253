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

bool isInvisible(char32_t character) {
  const QChar::Category category = QChar::category(character);
  if (category == QChar::Other_Format) return true;
  // Control characters all lie below U+00A0.
  return category == QChar::Other_Control && !isBlank(QChar(static_cast<char16_t>(character)));
}

QString withoutInvisibles(const QString& text) {
  QString kept;
  bool dropped = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text.at(i);
    // A character beyond the first plane comes as a pair of surrogates.
    const qsizetype length =
        unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    const char32_t character =
        length == 2 ? QChar::surrogateToUcs4(unit, text.at(i + 1)) : unit.unicode();
    if (isInvisible(character)) {
      // The first one dropped: what came before it is kept.
      if (!dropped) kept = text.first(i);
      dropped = true;
    } else if (dropped) {
      kept.append(text.sliced(i, length));
    }
    i += length - 1;
  }
  return dropped ? kept : text;
}

QString trimSpaces(const QString& text) {
  const QString visible = withoutInvisibles(text);
  qsizetype first = 0;
  qsizetype last = visible.size();
  while (first < last && isBlank(visible.at(first))) ++first;
  while (last > first && isBlank(visible.at(last - 1))) --last;
  return visible.sliced(first, last - first);
}

QString blanksToSpaces(const QString& text) {
  QString spaced = withoutInvisibles(text);
  for (QChar& character : spaced)
    if (isBlank(character)) character = u' ';
  return spaced;
}

QString replaceRepeatedlyBySpace(QString text, const QString& search) {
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
  return withoutInvisibles(text).normalized(QString::NormalizationForm_C);
}

}  // namespace framework
