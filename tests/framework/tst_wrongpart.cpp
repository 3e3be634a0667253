/*
 * Checks wrongPart() by a table of accepted answers, typed text and the stretch to be marked.
 * Start and length count the QString's code units in the text as typed, blanks and combining
 * accents included, so they can be used on that text directly.
 */
#include <QTest>

#include "framework/wrongpart.h"

// Where a wrong answer departs from every accepted answer: that part is selected to the end of
// the text; a text that falls short gets the caret at its end.
class WrongPartTest : public QObject {
  Q_OBJECT

 private slots:
  void wrongPart_data() {
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QStringList dolgom{"dolgom"};
    const QStringList kislany{"A kislánynak", "A kislányuknak"};
    QTest::newRow("departs inside") << dolgom << " dolgam" << 5 << 2;
    QTest::newRow("one letter too many") << dolgom << "dolgomm" << 6 << 1;
    QTest::newRow("wrong from the first letter") << QStringList{"Az apám"} << "az apám" << 0 << 7;
    QTest::newRow("too short") << dolgom << " dolg" << 5 << 0;
    // Blanks at the end are no mistake: the caret goes behind them, at 8, not to the end of the
    // word at 6.
    QTest::newRow("too short, blanks after") << dolgom << " dolgo \t" << 8 << 0;
    QTest::newRow("blanks before are skipped") << QStringList{"Az apám"} << "\t Az apx" << 7 << 1;
    QTest::newRow("inner tab") << dolgom << "dolg\tom" << 4 << 3;
    // The first answer agrees up to position 9, the second up to 11; the longer agreement decides,
    // leaving "at".
    QTest::newRow("longest beginning shared with any answer")
        << kislany << "A kislányukat" << 11 << 2;
    QTest::newRow("beginning of the second answer")
        << QStringList{"apósom", "anyósom"} << "any" << 3 << 0;
    // The accent takes a place of its own, so the wrong a is at 6, not 5.
    QTest::newRow("after a decomposed accent that matches")
        << QStringList{"óráitok"} << "o\u0301ráitak" << 6 << 2;
    // The bare a would match, but the selection must not split it from its accent.
    QTest::newRow("a decomposed letter is selected whole")
        << QStringList{"ab"} << "a\u0301b" << 0 << 3;
    QTest::newRow("a surrogate pair is selected whole")
        << QStringList{"fia"} << u"fi\U0001F600"_qs << 2 << 2;
    QTest::newRow("empty text") << dolgom << "" << 0 << 0;
    QTest::newRow("blanks only") << dolgom << "  " << 2 << 0;
    QTest::newRow("nothing accepted") << QStringList{} << "fia" << 0 << 3;
  }

  void wrongPart() {
    QFETCH(QStringList, accepted);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    const framework::Stretch wrong = framework::wrongPart(accepted, text);
    QCOMPARE(wrong.start, start);
    QCOMPARE(wrong.length, length);
  }
};

QTEST_APPLESS_MAIN(WrongPartTest)
#include "tst_wrongpart.moc"
