#include <QTest>

#include "framework/mistakelog.h"

using framework::MistakeLog;

// The learner's own mistakes of a run: grouped by question, most tries first, each wrong answer
// once, and only missed questions counted.
class MistakeLogTest : public QObject {
  Q_OBJECT

 private slots:
  void aRunWithMistakes() {
    MistakeLog log;
    const QString haz = QStringLiteral("ház, te (your), plural possession");
    const QString kert = QStringLiteral("kert, ők (their), plural possession");
    // kert missed once, then ház twice with the same wrong form typed twice, and once more.
    log.wrong(28, kert, QStringLiteral("kertjeik"), QStringLiteral(" kertjük "));
    log.right(28);
    log.right(5);  // a question never missed is no mistake
    log.wrong(16, haz, QStringLiteral("házaid"), QStringLiteral("házad"));
    log.wrong(16, haz, QStringLiteral("házaid"), QStringLiteral("házam"));
    log.wrong(16, haz, QStringLiteral("házaid"), QStringLiteral("házad"));
    log.right(16);

    const std::vector<MistakeLog::Entry> entries = log.mostMissedFirst();
    QCOMPARE(entries.size(), std::size_t{2});
    QCOMPARE(entries.at(0).question, 16);
    QCOMPARE(entries.at(0).tries, 4);
    QCOMPARE(entries.at(0).wrongTyped, QStringList({"házad", "házam"}));
    QCOMPARE(entries.at(1).question, 28);
    QCOMPARE(entries.at(1).tries, 2);
    QCOMPARE(log.missedQuestions(), std::vector<int>({16, 28}));
    QCOMPARE(log.text(), QStringLiteral("ház, te (your), plural possession: házad, házam → házaid, "
                                        "4 tries\nkert, ők (their), plural possession: kertjük → "
                                        "kertjeik, 2 tries"));
  }

  void equalTriesKeepTheOrderOfTheFirstMiss() {
    MistakeLog log;
    log.wrong(3, QStringLiteral("Gap 4"), QStringLiteral("Az anyám"), QStringLiteral("Az anyam"));
    log.wrong(1, QStringLiteral("Gap 2"), QStringLiteral("Az apám"), QString());
    QCOMPARE(log.missedQuestions(), std::vector<int>({3, 1}));
    // An empty answer is shown as such, and one wrong answer is one try.
    QCOMPARE(log.text().split(u'\n').at(1), QStringLiteral("Gap 2: (nothing) → Az apám, 1 try"));
    log.clear();
    QVERIFY(log.isEmpty());
    QCOMPARE(log.text(), QString());
  }
};

QTEST_APPLESS_MAIN(MistakeLogTest)
#include "tst_mistakelog.moc"
