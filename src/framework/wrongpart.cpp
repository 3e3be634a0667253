#include "framework/wrongpart.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "grammar/answertext.h"
#include "ui/answerbox.h"

namespace framework {

namespace {

bool beginsSome(const QStringList& accepted, const QString& text) {
  const QString part = grammar::composed(text);
  return std::any_of(accepted.begin(), accepted.end(), [&part](const QString& answer) {
    return grammar::composed(answer).startsWith(part);
  });
}

// The last place at or before position where a letter with its accents begins.
qsizetype letterStart(const QString& text, qsizetype position) {
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  letters.setPosition(position);
  if (letters.isAtBoundary()) return position;
  return std::max<qsizetype>(0, letters.toPreviousBoundary());
}

}  // namespace

Stretch wrongPart(const QStringList& accepted, const QString& text) {
  qsizetype offset = 0;
  while (offset < text.size() && grammar::isBlank(text.at(offset))) ++offset;
  const QString answer = text.sliced(offset);
  if (beginsSome(accepted, grammar::trimSpaces(answer))) return {text.size(), 0};
  // The longest beginning of the answer that some accepted answer shares. A composed letter may
  // match only once its accent has come, so every length is tried, not just up to the first miss.
  qsizetype shared = answer.size();
  while (shared > 0 && !beginsSome(accepted, answer.first(shared))) --shared;
  const qsizetype start = letterStart(text, offset + shared);
  return {start, text.size() - start};
}

void selectWrongPart(ui::AnswerBox* box, const QStringList& accepted) {
  if (!box) return;
  const Stretch wrong = wrongPart(accepted, box->text());
  box->holdSelection(static_cast<int>(wrong.start), static_cast<int>(wrong.length));
}

}  // namespace framework
