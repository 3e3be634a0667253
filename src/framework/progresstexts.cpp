#include "framework/progresstexts.h"

namespace framework::progress {

QString nounsLine(int done, int total, int toRepeat) {
  const QString line = QStringLiteral("%1 of %2 done").arg(done).arg(total);
  return toRepeat > 0 ? line + QStringLiteral(", %1 to repeat").arg(toRepeat) : line;
}

QString gapsLine(int closed, int total) {
  return QStringLiteral("%1 of %2 gaps closed").arg(closed).arg(total);
}

QString phrasesLine(int current, int total) {
  return QStringLiteral("Phrase %1 of %2").arg(current).arg(total);
}

QString firstPersonSign() {
  return QStringLiteral("én: I, 1st person");
}

}  // namespace framework::progress
