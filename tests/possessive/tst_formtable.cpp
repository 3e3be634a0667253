#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// The first line where the two texts differ, as "line N: expected ... printed ..."; empty when
// they are the same byte for byte.
QString firstDifference(const QByteArray& expected, const QByteArray& printed) {
  if (expected == printed) return {};
  const QList<QByteArray> expectedLines = expected.split('\n');
  const QList<QByteArray> printedLines = printed.split('\n');
  const auto lineOrEnd = [](const QList<QByteArray>& lines, qsizetype index) {
    return index < lines.size() ? QString::fromUtf8(lines.at(index)) : QStringLiteral("(no line)");
  };
  qsizetype line = 0;
  while (line < expectedLines.size() && line < printedLines.size() &&
         expectedLines.at(line) == printedLines.at(line))
    ++line;
  return QStringLiteral("line %1:\n  golden:  %2\n  printed: %3")
      .arg(line + 1)
      .arg(lineOrEnd(expectedLines, line), lineOrEnd(printedLines, line));
}

}  // namespace

// The table of every expected and accepted answer of exercise 1 that formtable prints, against
// the copy kept beside this test: a change to a noun, a rule or a suffix shows here line by line,
// and the copy is renewed only for a change meant.
class FormTableTest : public QObject {
  Q_OBJECT

 private slots:
  void printedTableIsTheGoldenCopy() {
    QFile golden(QStringLiteral(FORMTABLE_GOLDEN));
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QByteArray expected = golden.readAll();
    QVERIFY(!expected.isEmpty());

    QProcess tool;
    tool.start(QStringLiteral(FORMTABLE_BINARY), {});
    QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
    const QByteArray errors = tool.readAllStandardError();
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, errors.constData());
    QCOMPARE(errors, QByteArray());
    const QString difference = firstDifference(expected, tool.readAllStandardOutput());
    QVERIFY2(difference.isEmpty(),
             qPrintable(difference + QStringLiteral("\nFor a change that is meant: formtable > ") +
                        golden.fileName()));
  }
};

QTEST_GUILESS_MAIN(FormTableTest)
#include "tst_formtable.moc"
