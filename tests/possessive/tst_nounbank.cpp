/*
 * Checks the noun table behind the possessive exercises: how it is filled, which rows are in play,
 * how rows are blanked and drawn, and how the four-digit codes group the nouns. A test fills its
 * own local table and then, where it needs the reduced set, calls takeOutExcluded, because filling
 * puts the excluded nouns back in play. The last two tests turn to the grammar's longer table,
 * which starts with the same rows, and look up the forms that other exercises use. Row numbers are
 * written out as literals, so reordering the bank breaks these tests.
 */
#include <QMap>
#include <QSet>
#include <QtTest>

#include "possessive/nounbank.h"
#include "possessive/phrasemistakes.h"
#include "ui/random.h"

using namespace possessive;

// Qt Test runs the private slots in order of declaration; a slot ending in _data supplies the rows
// for the slot of the same name without the ending, which then runs once per row.
class TestNounBank : public QObject {
  Q_OBJECT

 private slots:
  void fillPutsEveryRowInPlay();
  void exclusionLeavesTheRangesInPlay_data();
  void exclusionLeavesTheRangesInPlay();
  void codesReadByTheirLeadingDigits_data();
  void codesReadByTheirLeadingDigits();
  void suffixClassesHaveTheirRowCounts();
  void refillBringsBlankedNounsBack();
  void emptyOrMissingRowsAreOutOfPlay();
  void drawPicksOnlyRowsInPlayOfTheRange();
  void lexiconFollowsTheBankUnchanged();
  void grammarKnowsTheOtherExercisesForms_data();
  void grammarKnowsTheOtherExercisesForms();
};

void TestNounBank::fillPutsEveryRowInPlay() {
  NounTable bank;
  // A default-constructed table has no row in play, not even row 0, until it is filled.
  QVERIFY(!inPlay(bank, 0));
  fillNounBank(bank);
  QCOMPARE(static_cast<int>(bank.size()), nounCount);
  // Ranges include their last row: 0 to 218 is 219 rows, which is nounCount.
  QCOMPARE(countInPlay(bank, 0, extendedLast), nounCount);
  QCOMPARE(nounAt(bank, 0), QStringLiteral("bútor"));
  QCOMPARE(nounAt(bank, 218), QStringLiteral("vörösbor"));
  QSet<QString> distinct;
  for (int index = 0; index < nounCount; ++index) {
    const QString noun = nounAt(bank, index);
    // QString equality compares code units, so a decomposed accent would look the same on screen
    // yet differ from the composed letter.
    QCOMPARE(noun, noun.normalized(QString::NormalizationForm_C));
    QCOMPARE(noun, noun.toLower());
    QCOMPARE(codeAt(bank, index).size(), 4);
    distinct.insert(noun);
  }
  QCOMPARE(distinct.size(), nounCount);
}

void TestNounBank::exclusionLeavesTheRangesInPlay_data() {
  QTest::addColumn<int>("last");
  QTest::addColumn<int>("expected");
  // The 48 rows from 0 to 47 less the two excluded, 27 and 36, leave 46.
  QTest::newRow("standard 0 to 47") << standardLast << 46;
  // Of 219 rows 34 are excluded: two in the standard range and 32 after it.
  QTest::newRow("extended 0 to 218") << extendedLast << 185;
}

void TestNounBank::exclusionLeavesTheRangesInPlay() {
  QFETCH(int, last);
  QFETCH(int, expected);
  NounTable bank;
  fillNounBank(bank);
  takeOutExcluded(bank);
  QCOMPARE(countInPlay(bank, 0, last), expected);
  // kedv and idő are the excluded nouns of the standard range; the codes stay.
  QVERIFY(!inPlay(bank, 27));
  QVERIFY(!inPlay(bank, 36));
  QCOMPARE(codeAt(bank, 36), QStringLiteral("4324"));
  // The exclusions are single rows, not runs: the rows between a pair stay in play.
  QVERIFY(inPlay(bank, 28));
  QVERIFY(inPlay(bank, 61));
  // Rows 60 and 63 are excluded while row 61 between them, checked above, is not.
  QVERIFY(!inPlay(bank, 60));
  QVERIFY(!inPlay(bank, 63));
}

void TestNounBank::codesReadByTheirLeadingDigits_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("noun");
  QTest::addColumn<int>("vowelClass");
  QTest::addColumn<int>("suffixClass");
  QTest::newRow("bútor") << 0 << "bútor" << 1 << 11;
  QTest::newRow("tojás") << 49 << "tojás" << 1 << 11;
  // The first digit of the suffix class is the vowel class itself: 65 belongs to vowel class 6.
  QTest::newRow("fotel") << 81 << "fotel" << 6 << 65;
  QTest::newRow("kar") << 82 << "kar" << 1 << 15;
  QTest::newRow("öcs") << 185 << "öcs" << 5 << 55;
  QTest::newRow("anya") << 164 << "anya" << 1 << 17;
  QTest::newRow("apa") << 171 << "apa" << 1 << 17;
  QTest::newRow("híd") << 97 << "híd" << 2 << 22;
  QTest::newRow("tükör") << 30 << "tükör" << 4 << 41;
  QTest::newRow("vörösbor") << 218 << "vörösbor" << 1 << 11;
}

void TestNounBank::codesReadByTheirLeadingDigits() {
  QFETCH(int, index);
  QFETCH(QString, noun);
  QFETCH(int, vowelClass);
  QFETCH(int, suffixClass);
  NounTable bank;
  fillNounBank(bank);
  QCOMPARE(nounAt(bank, index), noun);
  QCOMPARE(codeAt(bank, index).left(1).toInt(), vowelClass);
  // The two-digit class is a prefix of the code: "1115" reads as vowel class 1 and suffix class
  // 11.
  QCOMPARE(codeAt(bank, index).left(2).toInt(), suffixClass);
}

void TestNounBank::suffixClassesHaveTheirRowCounts() {
  // The counts add up to 219, so a noun added, removed or given another class must be matched
  // here.
  const QMap<int, int> expected{{11, 39}, {12, 25}, {13, 21}, {14, 24}, {15, 1}, {17, 2},
                                {21, 20}, {22, 3},  {31, 47}, {32, 6},  {33, 6}, {34, 3},
                                {41, 5},  {42, 2},  {43, 13}, {55, 1},  {65, 1}};
  NounTable bank;
  fillNounBank(bank);
  QMap<int, int> counted;
  // operator[] starts a new class at zero, so an unexpected prefix adds a key and the map
  // comparison fails.
  for (int index = 0; index < nounCount; ++index) ++counted[codeAt(bank, index).left(2).toInt()];
  QCOMPARE(counted, expected);
}

void TestNounBank::refillBringsBlankedNounsBack() {
  NounTable bank;
  fillNounBank(bank);
  takeOutExcluded(bank);
  for (int index : {0, 3, 47}) blank(bank, index);
  // All three blanked rows were in play, and 47 is the inclusive end of the range: 46 less 3 is
  // 43.
  QCOMPARE(countInPlay(bank, 0, standardLast), 43);
  fillNounBank(bank);
  // The refill brings rows 27 and 36 back as well; without this step the count would be 48, not
  // 46.
  takeOutExcluded(bank);
  QCOMPARE(countInPlay(bank, 0, standardLast), 46);
  QCOMPARE(nounAt(bank, 3), QStringLiteral("dolog"));
  QCOMPARE(codeAt(bank, 3), QStringLiteral("1115"));
}

void TestNounBank::emptyOrMissingRowsAreOutOfPlay() {
  NounTable bank;
  QCOMPARE(countInPlay(bank, 0, extendedLast), 0);
  QVERIFY(!drawInPlay(bank, 0, extendedLast));
  fillNounBank(bank);
  // Blanking a row before the start or past the end must leave the table as it is.
  blank(bank, -1);
  blank(bank, nounCount);
  QCOMPARE(countInPlay(bank, 0, extendedLast), nounCount);
  QVERIFY(nounAt(bank, nounCount).isEmpty());
  QVERIFY(codeAt(bank, -1).isEmpty());
  // A range may reach past both ends of the table; the rows that do not exist are not counted.
  QCOMPARE(countInPlay(bank, -5, nounCount + 5), nounCount);
}

void TestNounBank::drawPicksOnlyRowsInPlayOfTheRange() {
  // The fixed seed makes the draws repeat from run to run, so the coverage check below cannot fail
  // by chance now and then.
  ui::seedRandom(7);
  NounTable bank;
  fillNounBank(bank);
  takeOutExcluded(bank);
  QSet<int> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::optional<int> row = drawInPlay(bank, 0, standardLast);
    // A failed QVERIFY returns from the test, so the optional is not dereferenced below when it is
    // empty.
    QVERIFY(row);
    QVERIFY(*row >= 0 && *row <= standardLast);
    QVERIFY(inPlay(bank, *row));
    seen.insert(*row);
  }
  // Each drawn row was in play, so 46 distinct rows mean that none was left out. With even draws,
  // 2000 tries give each row about 43 chances.
  QCOMPARE(seen.size(), 46);

  // One noun left: it is the only draw; none left: the draw reports it instead of looping.
  for (int index = 0; index <= standardLast; ++index)
    if (index != 44) blank(bank, index);
  QCOMPARE(drawInPlay(bank, 0, standardLast), std::optional<int>(44));
  blank(bank, 44);
  QVERIFY(!drawInPlay(bank, 0, standardLast));
  // The blanking stopped at row 47, so the longer range still has its later nouns to draw.
  QVERIFY(drawInPlay(bank, 0, extendedLast));
}

// The grammar's table is the bank, row for row, and then the lexicon's nouns, none of them a
// bank noun again; exercise 1's own fill stays the 219 rows.
void TestNounBank::lexiconFollowsTheBankUnchanged() {
  NounTable bank;
  fillNounBank(bank);
  NounTable grammar;
  fillGrammarNouns(grammar);
  QCOMPARE(static_cast<int>(bank.size()), nounCount);
  QCOMPARE(static_cast<int>(grammar.size()), grammarNounCount);
  QSet<QString> distinct;
  for (int index = 0; index < grammarNounCount; ++index) {
    if (index < nounCount) {
      QCOMPARE(nounAt(grammar, index), nounAt(bank, index));
      QCOMPARE(codeAt(grammar, index), codeAt(bank, index));
    }
    QCOMPARE(codeAt(grammar, index).size(), 4);
    distinct.insert(nounAt(grammar, index));
  }
  // One repeated noun, within the lexicon or shared with the bank, would leave the set smaller
  // than the table.
  QCOMPARE(distinct.size(), grammarNounCount);
}

// Every possessive form that the gap text and the phrases ask for is the form of a noun that the
// grammar knows, for the person and kind that the sentence asks.
void TestNounBank::grammarKnowsTheOtherExercisesForms_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("noun");
  QTest::addColumn<int>("person");
  QTest::addColumn<bool>("plural");
  // The form serves both as the row's name in the test output and as its data. Persons 1 to 3 are
  // singular possessors and 4 to 6 plural ones; the plural flag is about the things owned, so
  // "lakásuk" is person 6 with plural false.
  const auto row = [](const char* form, const char* noun, int person, bool plural = false) {
    QTest::newRow(form) << QString::fromUtf8(form) << QString::fromUtf8(noun) << person << plural;
  };
  // The gap text.
  row("családom", "család", 1);
  row("apám", "apa", 1);
  row("anyám", "anya", 1);
  row("igazgatónője", "igazgatónő", 3);
  row("testvérem", "testvér", 1);
  row("húgom", "húg", 1);
  row("bátyám", "báty", 1);
  row("dolgom", "dolog", 1);
  row("időm", "idő", 1);
  row("felesége", "feleség", 3);
  row("lakásuk", "lakás", 6);
  row("gyerekük", "gyerek", 6);
  row("lányuk", "lány", 6);
  row("fiuk", "fiú", 6);
  row("gyerekeik", "gyerek", 6, true);
  row("haja", "haj", 3);
  row("szeme", "szem", 3);
  // Exercise 4.
  row("fia", "fiú", 3);
  row("gyereke", "gyerek", 3);
  row("nagybátyám", "nagybátya", 1);
  row("nagynéném", "nagynéni", 1);
  row("unokatestvéreim", "unokatestvér", 1, true);
  row("unokaöcsém", "unokaöcs", 1);
  row("unokahúgom", "unokahúg", 1);
  row("unokái", "unoka", 3, true);
  row("anyósom", "anyós", 1);
  row("apósom", "após", 1);
  row("testvére", "testvér", 3);
  row("bátyja", "báty", 3);
  row("öccse", "öcs", 3);
  row("fivére", "fivér", 3);
  row("szükségünk", "szükség", 4);
  row("erkélyetek", "erkély", 5);
  row("kertjük", "kert", 6);
  row("munkájuk", "munka", 6);
  row("dolgotok", "dolog", 5);
  row("vizsgánk", "vizsga", 4);
  row("titkárnőjük", "titkárnő", 6);
  row("vendégetek", "vendég", 5);
}

void TestNounBank::grammarKnowsTheOtherExercisesForms() {
  QFETCH(QString, form);
  QFETCH(QString, noun);
  QFETCH(int, person);
  QFETCH(bool, plural);
  const QList<Question> questions = questionsOfForm(form);
  const Possession kind = plural ? Possession::plural : Possession::singular;
  // One spelling may answer several questions, so a single match on noun, person and kind is
  // enough; an unknown form gives no match and fails with its name.
  QVERIFY2(std::any_of(questions.begin(), questions.end(),
                       [&](const Question& question) {
                         return nounOf(question) == noun && question.person == person &&
                                question.kind == kind;
                       }),
           qPrintable(form));
}

// The tests work on tables and strings without windows or an event loop, so no application object
// is created.
QTEST_APPLESS_MAIN(TestNounBank)
#include "tst_nounbank.moc"
