/*
 * Checks the exercise texts and the functions that work on them, without opening a window. Most
 * tests are a pair: a data slot fills a table of rows, and the slot of the same name fetches one
 * row and compares. Each test takes its own freshly loaded Lists, so what it changes there cannot
 * reach another one. The entries are numbered 0 to 32 across three runs: 0 to 8 for the verbs, 9
 * to 18 for the family and 19 to 32 for its extended variant.
 */
#include <QTest>
#include <set>

#include "phrases/contentlists.h"

using phrases::List;
using phrases::Lists;
using phrases::RunKind;

// Lets a RunKind be stored in a table column: the rows of recordEntries_data carry one, and QFETCH
// reads it back by its meta type.
Q_DECLARE_METATYPE(RunKind)

class ContentListsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest pairs slots by name: a slot ending in _data runs first and builds the table, then its
  // partner runs once for each row. Renaming one without the other leaves the test without its
  // rows.
  void entriesWithExactSpacing_data();
  void entriesWithExactSpacing();
  void loadingSetsEveryEntryAnew();
  void everyAskedEntryHasAnEndingAndAnAnswer();
  void eachVerbEntryUsesItsVerb();
  void verbMarking_data();
  void verbMarking();
  void answerCheck_data();
  void answerCheck();
  void collapsingSpaces_data();
  void collapsingSpaces();
  void recordEntries_data();
  void recordEntries();
};

namespace {

// Returns by value, so a caller may fill, overwrite or reload its Lists without touching those of
// another caller.
Lists loaded() {
  Lists lists;
  lists.load();
  return lists;
}

// Picks a list by the name in the table. Any name other than the first three ends at solutions, so
// a misspelt column name is compared with the answers instead of being reported. The result refers
// into the argument and is valid only as long as that Lists object.
const List& column(const Lists& lists, const QString& name) {
  if (name == QLatin1String("beginnings")) return lists.beginnings;
  if (name == QLatin1String("endings")) return lists.endings;
  if (name == QLatin1String("cues")) return lists.cues;
  return lists.solutions;
}

}  // namespace

// The entries whose spaces and punctuation are easy to get wrong, and entries that stay empty.
void ContentListsTest::entriesWithExactSpacing_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  // This cue has two spaces before the blanks and the next one has a single space. Both are
  // intended, so neither may be evened out to match the other.
  QTest::newRow("cue with two spaces") << "cues" << 0 << QString("két óra...  _ _ _");
  QTest::newRow("cue with one space") << "cues" << 4 << QString("Mennyi idő... _ _ _");
  QTest::newRow("cue with a word") << "cues" << 8 << QString("néhány nap... ágyban  _ _ _");
  QTest::newRow("beginning with trailing space")
      << "beginnings" << 9 << QString("Az apád a nagyszüleim ");
  QTest::newRow("ending of one space") << "endings" << 16 << QString(" ");
  QTest::newRow("ending with comma") << "endings" << 6 << QString(", azután hazamegyek.");
  QTest::newRow("shared context 13") << "cues" << 13 << QString("A húgomnak két gyereke van;");
  QTest::newRow("shared context 14") << "cues" << 14 << QString("A húgomnak két gyereke van;");
  QTest::newRow("long context") << "cues" << 18
                                << QString(
                                       "Egy kis faluban laknak. Ott lakik az egyik sógorom is,");
  QTest::newRow("answer with capital") << "solutions" << 1 << QString("Három hétig maradok");
  QTest::newRow("extended cue") << "cues" << 31 << QString("titkárnő");
  QTest::newRow("extended answer") << "solutions" << 32 << QString("vendégetek");
  // The expected text is a null QString. Qt treats null and empty strings as equal in a
  // comparison, so the entry passes either way, but a single space in it would fail.
  for (int index : {10, 11, 15, 17, 19, 24})
    QTest::addRow("no context %d", index) << "cues" << index << QString();
  for (int index : {1, 4, 5, 6, 19, 24})
    QTest::addRow("no beginning %d", index) << "beginnings" << index << QString();
}

void ContentListsTest::entriesWithExactSpacing() {
  QFETCH(QString, list);
  QFETCH(int, index);
  QFETCH(QString, text);
  // The temporary from loaded() lives until the end of the whole comparison, which is long enough
  // for the reference from column. Storing that reference in a variable first would leave it
  // dangling.
  QCOMPARE(column(loaded(), list).at(index), text);
}

// Loading overwrites whatever a run left in the lists, and a second load changes nothing.
void ContentListsTest::loadingSetsEveryEntryAnew() {
  const Lists fresh = loaded();
  Lists used = fresh;
  // The filler also goes into entries that are meant to stay empty, such as beginning 1 or cue 10.
  // If load skipped those instead of writing them, the filler would survive and the comparisons
  // below would fail.
  for (List* list : {&used.beginnings, &used.endings, &used.cues, &used.solutions})
    list->fill("left over");
  used.load();
  QCOMPARE(used.beginnings, fresh.beginnings);
  QCOMPARE(used.endings, fresh.endings);
  QCOMPARE(used.cues, fresh.cues);
  QCOMPARE(used.solutions, fresh.solutions);
  used.load();
  QCOMPARE(used.endings, fresh.endings);
}

// Walks each run from its first to its last index, both included. A run empties the ending of an
// entry that has been answered, so a listed entry must start with an ending. Entry 16 passes
// because its ending is one space, which is not empty.
void ContentListsTest::everyAskedEntryHasAnEndingAndAnAnswer() {
  const Lists lists = loaded();
  for (RunKind kind : {RunKind::Verbs, RunKind::Family, RunKind::FamilyExtended}) {
    const phrases::RunRange range = phrases::runRange(kind);
    for (int i = range.first; i <= range.last; ++i) {
      QVERIFY2(!lists.endings.at(i).isEmpty(), qPrintable(QString::number(i)));
      QVERIFY2(!lists.solutions.at(i).isEmpty(), qPrintable(QString::number(i)));
    }
  }
  // The bounds are inclusive: 0 to 8 gives 9 entries, 9 to 18 gives 10 and 19 to 32 gives 14,
  // together the 33 entries.
  QCOMPARE(phrases::runRange(RunKind::Verbs).length(), 9);
  QCOMPARE(phrases::runRange(RunKind::Family).length(), 10);
  QCOMPARE(phrases::runRange(RunKind::FamilyExtended).length(), 14);
}

// The verb that an entry marks is the verb its answer conjugates, and every verb of the row is
// used by some entry.
void ContentListsTest::eachVerbEntryUsesItsVerb() {
  const Lists lists = loaded();
  std::set<int> used;
  for (int i = 0; i <= 8; ++i) {
    // Both flags start as true in every pass, as if the partner entry had been answered already.
    // Otherwise an entry of the tart or marad pair would yield no label, and the check for a value
    // would fail.
    bool tartAnswered = true;
    bool maradAnswered = true;
    const std::optional<int> label = phrases::verbToMark(i, tartAnswered, maradAnswered);
    QVERIFY(label.has_value());
    const QString verb = phrases::verbCaptions().at(*label);
    QVERIFY2(lists.solutions.at(i).contains(verb),
             qPrintable(lists.solutions.at(i) + " / " + verb));
    used.insert(*label);
  }
  // Nine entries must produce verbCount different labels, since entries 0 and 4 share one verb and
  // entries 1 and 8 another. The conversion gives both sides of the comparison the type that
  // size() returns.
  QCOMPARE(used.size(), std::size_t{phrases::verbCount});
}

// Each row lists entries in the order they are answered and the labels that get marked, in the
// order of marking. A verb used by two entries is marked by whichever of them comes second, so
// entry 0 alone marks nothing while 0 and 4 together mark label 5.
void ContentListsTest::verbMarking_data() {
  QTest::addColumn<QList<int>>("answered");
  QTest::addColumn<QList<int>>("marked");
  QTest::newRow("first tart entry") << QList<int>{0} << QList<int>{};
  QTest::newRow("both tart entries") << QList<int>{0, 4} << QList<int>{5};
  QTest::newRow("tart entries reversed") << QList<int>{4, 0} << QList<int>{5};
  QTest::newRow("first marad entry") << QList<int>{8} << QList<int>{};
  QTest::newRow("both marad entries") << QList<int>{8, 1} << QList<int>{2};
  QTest::newRow("one of each pair") << QList<int>{0, 1} << QList<int>{};
  QTest::newRow("hallgat") << QList<int>{2} << QList<int>{1};
  QTest::newRow("néz") << QList<int>{3} << QList<int>{4};
  QTest::newRow("áll") << QList<int>{5} << QList<int>{0};
  QTest::newRow("vár") << QList<int>{6} << QList<int>{6};
  QTest::newRow("működik") << QList<int>{7} << QList<int>{3};
  // Traced: 3 marks 4; 0 and 8 are the first of their pairs and mark nothing; 6 marks 6; 2 marks
  // 1; 4 completes tart and marks 5; 7 marks 3; 1 completes marad and marks 2; 5 marks 0.
  QTest::newRow("whole run") << QList<int>{3, 0, 8, 6, 2, 4, 7, 1, 5}
                             << QList<int>{4, 6, 1, 5, 3, 2, 0};
  QTest::newRow("not an exercise-3 entry") << QList<int>{9, 32} << QList<int>{};
}

void ContentListsTest::verbMarking() {
  QFETCH(QList<int>, answered);
  QFETCH(QList<int>, marked);
  // The flags stand outside the loop because they carry the memory from one answer to the next.
  // Reset inside it, no pair would ever be completed.
  bool tartAnswered = false;
  bool maradAnswered = false;
  QList<int> got;
  for (int index : answered)
    if (const auto label = phrases::verbToMark(index, tartAnswered, maradAnswered))
      got.append(*label);
  QCOMPARE(got, marked);
}

void ContentListsTest::answerCheck_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("right");
  // The right answer given before to the other parent-in-law entry of the pair, if any.
  QTest::addColumn<QString>("pairedBefore");
  // When this column is empty, the row does not check solutionOf.
  QTest::addColumn<QString>("solution");
  QTest::newRow("exact") << 0 << QString("két óráig tart") << true << QString() << QString();
  QTest::newRow("small initial letter")
      << 1 << QString("három hétig maradok") << false << QString() << QString();
  QTest::newRow("accent missing") << 0 << QString("ket óráig tart") << false << QString()
                                  << QString();
  QTest::newRow("another entry's answer")
      << 9 << QString("nagybátyám") << false << QString() << QString();
  QTest::newRow("16 mother-in-law") << 16 << QString("anyósom") << true << QString() << QString();
  QTest::newRow("16 father-in-law") << 16 << QString("apósom") << true << QString() << QString();
  QTest::newRow("17 mother-in-law") << 17 << QString("anyósom") << true << QString() << QString();
  QTest::newRow("17 father-in-law") << 17 << QString("apósom") << true << QString() << QString();
  QTest::newRow("17 other") << 17 << QString("sógorom") << false << QString() << QString();
  // Once entry 16 holds anyósom, entry 17 takes only apósom, and its solution changes with it. The
  // rows below turn the words and the entries round to show that the rule works both ways.
  QTest::newRow("17 after 16 the other word")
      << 17 << QString("apósom") << true << QString("anyósom") << QString("apósom");
  QTest::newRow("17 after 16 the same word")
      << 17 << QString("anyósom") << false << QString("anyósom") << QString("apósom");
  QTest::newRow("17 after 16 the father-in-law")
      << 17 << QString("anyósom") << true << QString("apósom") << QString("anyósom");
  // The earlier answer is stored as o followed by a combining accent, the new one with the single
  // letter ó. They are the same word and must be recognised as such, or the same parent would be
  // accepted twice.
  QTest::newRow("17 after 16 the same word, composed differently")
      << 17 << QString("apósom") << false << QString("apo\u0301som") << QString("anyósom");
  QTest::newRow("16 after 17 the same word")
      << 16 << QString("apósom") << false << QString("apósom") << QString("anyósom");
  QTest::newRow("9 son") << 9 << QString("fia") << true << QString() << QString("fia");
  QTest::newRow("9 child") << 9 << QString("gyereke") << true << QString() << QString("fia");
  QTest::newRow("9 daughter") << 9 << QString("lánya") << false << QString() << QString("fia");
  QTest::newRow("18 sibling") << 18 << QString("testvére") << true << QString() << QString();
  QTest::newRow("18 elder brother") << 18 << QString("bátyja") << true << QString() << QString();
  QTest::newRow("18 younger brother") << 18 << QString("öccse") << true << QString() << QString();
  QTest::newRow("18 sister") << 18 << QString("húga") << false << QString() << QString();
  QTest::newRow("decomposed accents")
      << 10 << QString("nagyba\u0301tya\u0301m") << true << QString() << QString();
  QTest::newRow("extended") << 25 << QString("szükségünk") << true << QString() << QString();
  QTest::newRow("extended other person")
      << 25 << QString("szükségetek") << false << QString() << QString();
  // The last entry is 32, so 33 is the first index past the lists. Out-of-range indexes must give
  // a plain refusal, and acceptedAnswers, which is called for these rows too, must cope with them
  // as well.
  QTest::newRow("index past the lists") << 33 << QString() << false << QString() << QString();
  QTest::newRow("negative index") << -1 << QString() << false << QString() << QString();
}

void ContentListsTest::answerCheck() {
  QFETCH(int, index);
  QFETCH(QString, answer);
  QFETCH(bool, right);
  QFETCH(QString, pairedBefore);
  QFETCH(QString, solution);
  Lists lists = loaded();
  // Stores the earlier answer under the other entry of the pair: for 16 it goes to 17, for any
  // other index to 16. Rows that fill pairedBefore therefore make sense for entries 16 and 17
  // only.
  if (!pairedBefore.isEmpty()) lists.answered.at(index == 16 ? 17 : 16) = pairedBefore;
  QCOMPARE(phrases::isRightAnswer(index, answer, lists), right);
  if (!solution.isEmpty()) QCOMPARE(phrases::solutionOf(index, lists), solution);
  // Whatever is accepted, Solution shows one of the accepted answers.
  if (!phrases::acceptedAnswers(index, lists).isEmpty())
    QCOMPARE(phrases::acceptedAnswers(index, lists).constFirst(),
             phrases::solutionOf(index, lists));
}

void ContentListsTest::collapsingSpaces_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("search");
  QTest::addColumn<QString>("result");
  // Replacing pairs once is not enough here: the five spaces become three, then two, then one.
  QTest::newRow("runs inside") << QString("két  óráig     tart") << QString("  ")
                               << QString("két óráig tart");
  // Spaces at the ends are reduced to one each, not trimmed away.
  QTest::newRow("runs at the ends") << QString("   fia  ") << QString("  ") << QString(" fia ");
  QTest::newRow("nothing to do") << QString("fia") << QString("  ") << QString("fia");
  QTest::newRow("empty text") << QString() << QString("  ") << QString();
  // Each replacement can create a new match: "aaa b" becomes "aa b", then "a b", then " b", where
  // the search text no longer occurs.
  QTest::newRow("search that reappears") << QString("aaa b") << QString("a ") << QString(" b");
  // The replacement would bring these back for ever.
  QTest::newRow("one space") << QString("a  b") << QString(" ") << QString("a  b");
  QTest::newRow("empty search") << QString("a  b") << QString() << QString("a  b");
}

void ContentListsTest::collapsingSpaces() {
  QFETCH(QString, text);
  QFETCH(QString, search);
  QFETCH(QString, result);
  QCOMPARE(phrases::replaceRepeatedlyBySpace(text, search), result);
}

// The expected texts show how the runs are laid out. Verb and extended entries are lines that end
// in a line break, while family entries form one paragraph and bring their own leading space,
// except entry 9, which opens it.
void ContentListsTest::recordEntries_data() {
  QTest::addColumn<RunKind>("kind");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("record");
  QTest::newRow("verb phrase") << RunKind::Verbs << 0 << QString("két óráig tart")
                               << QString("Az előadás két óráig tart.\r\n");
  QTest::newRow("verb phrase without beginning")
      << RunKind::Verbs << 5 << QString("Hány percig áll")
      << QString("Hány percig áll az autóbusz?\r\n");
  QTest::newRow("ending led by a comma")
      << RunKind::Verbs << 6 << QString("Néhány percig még várok")
      << QString("Néhány percig még várok, azután hazamegyek.\r\n");
  // The beginning already ends in a space, so the answer must follow without a second one.
  QTest::newRow("first of the paragraph, beginning with a trailing space")
      << RunKind::Family << 9 << QString("fia")
      << QString("Te az unokatestvérem vagy. Az apád a nagyszüleim fia.");
  QTest::newRow("family without context")
      << RunKind::Family << 10 << QString("nagybátyám") << QString(" Ő az én nagybátyám.");
  QTest::newRow("family comma ending")
      << RunKind::Family << 13 << QString("unokaöcsém")
      << QString(" A húgomnak két gyereke van; a fia az én unokaöcsém,");
  // Entries 13 and 14 have the same cue. It is written with 13 and left out with 14, so the
  // sentence about the two children appears once in the paragraph.
  QTest::newRow("shared context written once")
      << RunKind::Family << 14 << QString("unokahúgom") << QString(" a lánya pedig az unokahúgom.");
  // The ending is a single space and is not written, because the next entry brings its own leading
  // space. Otherwise the paragraph would have two in a row.
  QTest::newRow("ending of one space") << RunKind::Family << 16 << QString("apósom")
                                       << QString(" Én nős vagyok. A feleségem szülei: az apósom");
  QTest::newRow("extended pronoun") << RunKind::FamilyExtended << 19 << QString("Nektek")
                                    << QString("Nektek most van a névnapotok?\r\n");
  QTest::newRow("extended question mark") << RunKind::FamilyExtended << 26 << QString("erkélyetek")
                                          << QString("Nektek is van erkélyetek?\r\n");
  QTest::newRow("extended word ending") << RunKind::FamilyExtended << 28 << QString("munkájuk")
                                        << QString("Nekik érdekes munkájuk van.\r\n");
}

void ContentListsTest::recordEntries() {
  QFETCH(RunKind, kind);
  QFETCH(int, index);
  QFETCH(QString, answer);
  QFETCH(QString, record);
  QCOMPARE(phrases::recordEntry(kind, index, answer, loaded()), record);
}

// No application object is created, since nothing here needs widgets or an event loop. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(ContentListsTest)
#include "tst_contentlists.moc"
