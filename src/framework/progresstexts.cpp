/*
 * Builds the short progress lines and captions of the exercises from the numbers passed in,
 * keeping no state between calls.
 */
#include "framework/progresstexts.h"

#include <array>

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

// Persons count from 1 and the array from 0, so person 2 reads index 1, "te: your". A number
// outside 1 to 6 gives an empty text.
QString personCaption(int person) {
  static const std::array<const char*, 6> captions{"én: my",  "te: your",          "ő: his/her",
                                                   "mi: our", "ti: your (plural)", "ők: their"};
  if (person < 1 || person > 6) return {};
  return QString::fromUtf8(captions.at(static_cast<std::size_t>(person - 1)));
}

QString firstPersonSign() {
  return QStringLiteral("én: I, 1st person");
}

}  // namespace framework::progress
