// Prints every expected answer of exercise 1 as tab-separated lines (UTF-8), so that a teacher can
// proofread them all at once; with --explain, how each form is built; with --name, the kind of
// mistake of each answer read on standard input and the line that the learner would read.
#include "possessive/formtable.h"

#include <QTextStream>

namespace {

constexpr const char* usage =
    "Usage: formtable [--explain | --name]\n"
    "  (no option)  every expected and accepted answer of exercise 1\n"
    "  --explain    noun, person, kind and the \"How is it built?\" text of every form\n"
    "  --name       reads lines \"noun TAB person TAB kind TAB answer\" on standard input and\n"
    "               prints each with the kind of mistake and the line the learner reads\n";

// Names the answers of standard input; 1 when some line could not be read.
int nameAnswers(QTextStream& out, QTextStream& err) {
  QTextStream in(stdin);
  in.setEncoding(QStringConverter::Utf8);
  int number = 0;
  bool failed = false;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    ++number;
    if (line.isEmpty()) continue;
    QString error;
    if (const std::optional<QString> named = possessive::namedLine(line, &error)) {
      out << *named << '\n';
    } else {
      err << "formtable: line " << number << ": " << error << '\n';
      failed = true;
    }
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  QTextStream err(stderr);
  err.setEncoding(QStringConverter::Utf8);
  const QString option = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (option == QLatin1String("--help")) {
    out << usage;
    return 0;
  }
  const bool known =
      option.isEmpty() || option == QLatin1String("--explain") || option == QLatin1String("--name");
  if (argc > 2 || !known) {
    err << usage;
    return 2;
  }
  if (option == QLatin1String("--name")) return nameAnswers(out, err);
  const QStringList lines =
      option.isEmpty() ? possessive::formTableLines() : possessive::explanationLines();
  for (const QString& line : lines) out << line << '\n';
  return 0;
}
