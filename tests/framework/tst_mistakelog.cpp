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

  // Each wrong answer that names a rule counts for it; the rules come by their numbers.
  void rulesMissedAreCounted() {
    MistakeLog log;
    const QString haz = QStringLiteral("ház, én (my), plural possession");
    log.wrong(16, haz, QStringLiteral("házaim"), QStringLiteral("házim"), 5);
    log.wrong(16, haz, QStringLiteral("házaim"), QStringLiteral("házeim"), 7);
    log.wrong(28, QStringLiteral("kert"), QStringLiteral("kertjeim"), QStringLiteral("kertim"), 5);
    log.wrong(30, QStringLiteral("tükör"), QStringLiteral("tükreim"), QStringLiteral("xyz"));
    log.right(16);
    const std::vector<MistakeLog::RuleCount> counts = log.ruleCounts();
    QCOMPARE(counts.size(), std::size_t{2});
    QCOMPARE(counts.at(0).rule, 5);
    QCOMPARE(counts.at(0).count, 2);
    QCOMPARE(counts.at(1).rule, 7);
    QCOMPARE(counts.at(1).count, 1);
    // The list of questions is the same as without rules.
    QCOMPARE(log.missedQuestions(), std::vector<int>({16, 28, 30}));
    log.clear();
    QVERIFY(log.ruleCounts().empty());
  }
};

QTEST_APPLESS_MAIN(MistakeLogTest)
#include "tst_mistakelog.moc"
