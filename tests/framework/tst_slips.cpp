#include <QtTest>

#include "framework/slips.h"

using framework::Slip;

class TestSlips : public QObject {
  Q_OBJECT

 private slots:
  void namesTheSlip_data();
  void namesTheSlip();
};

void TestSlips::namesTheSlip_data() {
  QTest::addColumn<QString>("accepted");  // accepted answers, split at '|'
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("kind");  // "accent", "capital" or "" for none
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("expected");
  QTest::newRow("accent missing") << "házam"
                                  << "hazam"
                                  << "accent" << 2 << "á";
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
  QTest::newRow("first slip named") << "óráitok"
                                    << "oraitok"
                                    << "accent" << 1 << "ó";
  QTest::newRow("decomposed answer")
      << "hazam" << QString::fromUtf8("ha\u0301zam") << "accent" << 2 << "a";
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
  QTest::newRow("second accepted") << "virágai|virágjai"
                                   << "viragjai"
                                   << "accent" << 4 << "á";
  QTest::newRow("right") << "házam"
                         << "házam"
                         << "" << 0 << "";
  QTest::newRow("right by second") << "virágai|virágjai"
                                   << "virágjai"
                                   << "" << 0 << "";
  QTest::newRow("accent and capital") << "órám"
                                      << "Oram"
                                      << "" << 0 << "";
  QTest::newRow("other letter") << "házam"
                                << "házom"
                                << "" << 0 << "";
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
  if (kind.isEmpty()) {
    QVERIFY(!slip);
    return;
  }
  QVERIFY(slip);
  QCOMPARE(slip->kind == Slip::Kind::accent ? "accent" : "capital", kind);
  QCOMPARE(slip->position, position);
  QCOMPARE(QString(slip->expected), expected);
}

QTEST_APPLESS_MAIN(TestSlips)
#include "tst_slips.moc"
