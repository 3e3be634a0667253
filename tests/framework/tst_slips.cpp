/*
 * Checks how surfaceSlip() compares an answer with a list of accepted ones, and how slipLine()
 * words the slip it finds for the learner. Each _data function fills a table, and Qt Test calls
 * the slot of the same name once for each row. The first table covers kind, place and expected
 * letter, and also the answers for which no slip may be reported. The second covers the finished
 * sentence, so its rows pass through both functions. A slip here is a difference in accents alone
 * or in capitals alone.
 */
#include <QtTest>

#include "framework/feedbacktexts.h"
#include "framework/slips.h"

using framework::Slip;

class TestSlips : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds a table by the slot's name with _data added, so the two must be renamed
  // together.
  void namesTheSlip_data();
  void namesTheSlip();
  void pointsAtTheWordAndItsLetter_data();
  void pointsAtTheWordAndItsLetter();
};

void TestSlips::namesTheSlip_data() {
  QTest::addColumn<QString>("accepted");  // accepted answers, split at '|'
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("kind");  // "accent", "capital" or "" for none
  // Counted from 1 in the letters of the answer, without its outer blanks; 0 is a filler in rows
  // that expect no slip.
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("expected");
  QTest::newRow("accent missing") << "házam"
                                  << "hazam"
                                  << "accent" << 2 << "á";
  // An accent too many is a slip as well: letter 4 should be the plain a.
  QTest::newRow("accent added") << "házam"
                                << "házám"
                                << "accent" << 4 << "a";
  QTest::newRow("short for long o") << "erkélyünk"
                                    << "erkelyünk"
                                    << "accent" << 4 << "é";
  QTest::newRow("ö for ő") << "időm"
                           << "idöm"
                           << "accent" << 3 << "ő";
  QTest::newRow("tilde for ő") << "időm"
                               << "idõm"
                               << "accent" << 3 << "ő";
  QTest::newRow("u for ű") << "fűm"
                           << "fum"
                           << "accent" << 2 << "ű";
  QTest::newRow("i for í") << "címem"
                           << "cimem"
                           << "accent" << 2 << "í";
  QTest::newRow("capital accent") << "Ádám"
                                  << "Adám"
                                  << "accent" << 1 << "Á";
  // Letters 1 and 3 both lack their accent; only the first is reported.
  QTest::newRow("first slip named") << "óráitok"
                                    << "oraitok"
                                    << "accent" << 1 << "ó";
  // The answer spells á as a plus a combining accent. The two count as one letter, which stands at
  // 2 and should be the plain a.
  QTest::newRow("decomposed answer")
      << "hazam" << QString::fromUtf8("ha\u0301zam") << "accent" << 2 << "a";
  // The wrong a is the fourth character as typed but the second letter of the word.
  QTest::newRow("blanks around") << "házam"
                                 << "  hazam "
                                 << "accent" << 2 << "á";
  QTest::newRow("capital written") << "dolgom"
                                   << "Dolgom"
                                   << "capital" << 1 << "d";
  QTest::newRow("capital left out") << "Az apám"
                                    << "az apám"
                                    << "capital" << 1 << "A";
  QTest::newRow("all capitals") << "kert"
                                << "KERT"
                                << "capital" << 1 << "k";
  // virágai has seven letters and the answer eight, so the slip can only come from comparing with
  // virágjai.
  QTest::newRow("second accepted") << "virágai|virágjai"
                                   << "viragjai"
                                   << "accent" << 4 << "á";
  QTest::newRow("right") << "házam"
                         << "házam"
                         << "" << 0 << "";
  QTest::newRow("right by second") << "virágai|virágjai"
                                   << "virágjai"
                                   << "" << 0 << "";
  // O for ó differs in case and accent at once; such a mixture is neither kind, so nothing is
  // reported.
  QTest::newRow("accent and capital") << "órám"
                                      << "Oram"
                                      << "" << 0 << "";
  QTest::newRow("other letter") << "házam"
                                << "házom"
                                << "" << 0 << "";
  // The missing accent at letter 2 would be a slip by itself, but n for m is a different letter
  // and rules it out.
  QTest::newRow("consonant apart") << "házam"
                                   << "hazan"
                                   << "" << 0 << "";
  QTest::newRow("longer") << "házam"
                          << "házamm"
                          << "" << 0 << "";
  QTest::newRow("empty") << "házam"
                         << ""
                         << "" << 0 << "";
}

void TestSlips::namesTheSlip() {
  QFETCH(QString, accepted);
  QFETCH(QString, answer);
  QFETCH(QString, kind);
  QFETCH(int, position);
  QFETCH(QString, expected);
  const std::optional<Slip> slip = framework::surfaceSlip(answer, accepted.split(u'|'));
  // Rows without a slip end here, so their position and expected letter are not compared.
  if (kind.isEmpty()) {
    QVERIFY(!slip);
    return;
  }
  // QVERIFY leaves the function when it fails, so the optional is read below only if it holds a
  // slip.
  QVERIFY(slip);
  QCOMPARE(slip->kind == Slip::Kind::accent ? "accent" : "capital", kind);
  QCOMPARE(slip->position, position);
  QCOMPARE(QString(slip->expected), expected);
}

// The line names the learner's word and the letter in it, the same in a single word of exercise 1
// as in a gap or a phrase; a letter that the word holds more than once is told by its place.
void TestSlips::pointsAtTheWordAndItsLetter_data() {
  QTest::addColumn<QString>("accepted");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("line");
  QTest::newRow("a single word") << "kertünk"
                                 << "kertunk"
                                 << "Accent in kertunk: u → ü.";
  QTest::newRow("the second of a word's two") << "folyóm"
                                              << "folyom"
                                              << "Accent in folyom: the second o → ó.";
  QTest::newRow("the letter twice") << "házam"
                                    << "hazam"
                                    << "Accent in hazam: the first a → á.";
  QTest::newRow("the second of two") << "Az anyám"
                                     << "Az anyam"
                                     << "Accent in anyam: the second a → á.";
  QTest::newRow("the last word of a phrase") << "Hány percig áll"
                                             << "Hány percig all"
                                             << "Accent in all: a → á.";
  // agyban has two a's and the wrong one is its first; the a of napig, earlier in the phrase, does
  // not add to the count.
  QTest::newRow("not counted across the phrase") << "néhány napig ágyban marad"
                                                 << "néhány napig agyban marad"
                                                 << "Accent in agyban: the first a → á.";
  QTest::newRow("blanks around") << "egy húgom"
                                 << "  egy hugom "
                                 << "Accent in hugom: u → ú.";
  QTest::newRow("capital") << "Az apám"
                           << "az apám"
                           << "Capital letter in az: a → A.";
  QTest::newRow("capital written") << "dolgom"
                                   << "Dolgom"
                                   << "Capital letter in Dolgom: D → d.";
  QTest::newRow("a long word") << "fájdalomcsillapítóm"
                               << "fajdalomcsillapítóm"
                               << "Accent in fajdalomcsillapítóm: the first a → á.";
}

void TestSlips::pointsAtTheWordAndItsLetter() {
  QFETCH(QString, accepted);
  QFETCH(QString, answer);
  QFETCH(QString, line);
  // The accepted text goes in whole as a list of one; this table has no '|' to split at.
  const std::optional<Slip> slip = framework::surfaceSlip(answer, {accepted});
  QVERIFY(slip);
  QCOMPARE(framework::feedback::slipLine(*slip), line);
}

QTEST_APPLESS_MAIN(TestSlips)
#include "tst_slips.moc"
