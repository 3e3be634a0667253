#include <QTest>

#include "framework/answertext.h"

// The blanks that pasted text brings: at the ends they go like spaces, inside they become spaces
// where an exercise collapses spaces; every other character stays as it is.
class AnswerTextTest : public QObject {
  Q_OBJECT

 private slots:
  void blanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("spaced");
    QTest::newRow("spaces") << " Az apám  "
                            << "Az apám"
                            << " Az apám  ";
    QTest::newRow("tab and line feed") << "\tfolyóm\n"
                                       << "folyóm"
                                       << " folyóm ";
    QTest::newRow("carriage return and line feed") << "folyóm\r\n"
                                                   << "folyóm"
                                                   << "folyóm  ";
    QTest::newRow("vertical tab and form feed") << "\v\ffolyóm"
                                                << "folyóm"
                                                << "  folyóm";
    QTest::newRow("no-break spaces")
        << u"\u00A0Az\u00A0apám\u202F"_qs << u"Az\u00A0apám"_qs << " Az apám ";
    QTest::newRow("figure space") << u"fia\u2007"_qs << "fia"
                                  << "fia ";
    QTest::newRow("next line and separators") << u"\u0085fia\u2028\u2029"_qs << "fia"
                                              << " fia  ";
    QTest::newRow("a tab inside stays in the trimmed text") << "dolg\tom"
                                                            << "dolg\tom"
                                                            << "dolg om";
    QTest::newRow("zero-width space is no blank")
        << u"\u200Bfia\u200B"_qs << u"\u200Bfia\u200B"_qs << u"\u200Bfia\u200B"_qs;
    QTest::newRow("ideographic space is no blank")
        << u"\u3000fia"_qs << u"\u3000fia"_qs << u"\u3000fia"_qs;
    QTest::newRow("control character is no blank") << "\x01"
                                                      "fia"
                                                   << "\x01"
                                                      "fia"
                                                   << "\x01"
                                                      "fia";
    QTest::newRow("only blanks") << " \t\n\u00A0"
                                 << ""
                                 << "    ";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
  }

  void blanks() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, spaced);
    QCOMPARE(framework::trimSpaces(text), trimmed);
    QCOMPARE(framework::blanksToSpaces(text), spaced);
  }
};

QTEST_APPLESS_MAIN(AnswerTextTest)
#include "tst_answertext.moc"
