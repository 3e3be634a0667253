// Prints every expected answer of exercise 1 as tab-separated lines (UTF-8), so that a teacher can
// proofread them all at once.
#include "possessive/formtable.h"

#include <QTextStream>

int main() {
  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  for (const QString& line : possessive::formTableLines()) out << line << '\n';
  return 0;
}
